/*
 * Decides after a login where the tutorial goes on, as a state machine of numeric codes. The saved
 * step picks the first code or request; each reply hands a code to answer, update passes it to act
 * in a later frame, and act sends the next request or looks the code up in kResumes. A row there
 * may save a checkpoint, and then start sets the step and loads the step table. checkCode_ carries
 * the decision from replies to frames, and login_ ties each reply to the login that asked.
 */
#include "screens/common/tutorial/new_player_model.h"

#include <algorithm>

#include "data/building_state.h"
#include "data/campaign_state.h"
#include "data/ids.h"
#include "data/player_state.h"
#include "engine/base/scheduler.h"
#include "platform/ini_file.h"

namespace tolvar {
namespace {

using engine::Dictionary;

constexpr int kIdle = 0;
constexpr int kFirstBattle = 10001;
constexpr int kCampaignBattles = 1;
constexpr int kUpgradedPalace = 2;

// The codes of the chain, named for what they do next.
enum Code : int {
  // The numbers between these are end codes with a row in kResumes. For the market, 10 asks, 11
  // starts its steps, 12 skips them, and 13 goes back after a failed careful check. The heroes'
  // stage has one check more, 23.
  kStartWelcome = 3,
  kCheckPalace = 6,
  kCheckMarket = 10,
  kCheckFarm = 14,
  kCheckTavern = 18,
  kCheckHeroes = 22,
  kCheckHeroCard = 23,
  kCheckBarracks = 27,
  kCheckPhalanxes = 31,
  kCheckBattle = 35,
  kCheckGold = 39,
  kCheckHospital = 43,
  kCheckAchievements = 51,
};

constexpr int kNoSave = 0;
// The codes that end the chain: a checkpoint to save first, if any, and the step from which the tutorial goes on.
struct Resume {
  int code;
  int save;
  int start;
};
// Saving can move the stored step either way. 12 saves the market's own checkpoint, 15, and goes
// on to the farm at 30. 13 puts the stored step back to 4, so that a later login no longer takes
// the market as done, and starts at 10.
constexpr Resume kResumes[] = {
    {3, kNoSave, step::kWelcome},
    {7, kNoSave, step::kTapPalace},
    {8, step::kConfirmUpgrade, step::kMarketOpenPanel},
    {9, step::kWelcome, step::kTapPalace},
    {11, kNoSave, step::kMarketOpenPanel},
    {12, step::kMarketConfirm, step::kFarmOpenPanel},
    {13, step::kConfirmUpgrade, step::kMarketOpenPanel},
    {15, kNoSave, step::kFarmOpenPanel},
    {16, step::kFarmConfirm, step::kTavernOpenPanel},
    {17, step::kMarketConfirm, step::kFarmOpenPanel},
    {19, kNoSave, step::kTavernOpenPanel},
    {20, step::kTavernConfirm, step::kTapTavern},
    {21, step::kFarmConfirm, step::kTavernOpenPanel},
    {24, kNoSave, step::kTapTavern},
    {25, step::kCloseTavern, step::kBarracksOpenPanel},
    {26, step::kTavernConfirm, step::kTapTavern},
    {28, kNoSave, step::kBarracksOpenPanel},
    {29, step::kBarracksConfirm, step::kHeroesOpenPanel},
    {30, step::kCloseTavern, step::kBarracksOpenPanel},
    {32, kNoSave, step::kHeroesOpenPanel},
    {33, step::kCloseHeroes, step::kAboutCampaign},
    {34, step::kBarracksConfirm, step::kHeroesOpenPanel},
    {36, kNoSave, step::kAboutCampaign},
    {37, step::kBackToCity, step::kAboutShop},
    {38, step::kCloseHeroes, step::kAboutCampaign},
    {40, kNoSave, step::kAboutShop},
    {41, step::kCloseShop, step::kHospitalOpenPanel},
    {42, step::kBackToCity, step::kAboutShop},
    {44, kNoSave, step::kHospitalOpenPanel},
    {45, step::kHospitalConfirm, step::kAboutMap},
    {46, step::kCloseShop, step::kHospitalOpenPanel},
    {47, kNoSave, step::kAboutMap},
    {52, kNoSave, step::kAboutAchievements},
    {53, step::kFarewell, step::kOver},
};

// A missing list counts as not having the building.
bool hasBuilding(const Dictionary* buildings, int id, int fromLevel = 0) {
  return buildings && std::ranges::any_of(buildings->all<BuildingState>(), [&](const BuildingState* building) {
           return building->getId() == id && building->getLv() >= fromLevel;
         });
}

// False also when no palace is listed, so the careful check goes back only for a palace that is
// there and too low.
bool hasPalaceBelowLevel2(const Dictionary* buildings) {
  return hasBuilding(buildings, building_id::kPalace) && !hasBuilding(buildings, building_id::kPalace, kUpgradedPalace);
}

// A missing list counts as too few, which leads the player to the tavern.
bool hasFewerThanTwo(const Dictionary* heroes) { return !heroes || heroes->count() < 2; }

bool hasTwoArmies(const PhalanxMap* formations) {
  // A formation counts when at least one cell has both a code and a count other than 0. Two filled
  // cells in one formation still make one army, so the answer stays false.
  return formations && std::ranges::count_if(*formations, [](const auto& formation) {
                         return std::ranges::any_of(formation.second, [](const auto& cell) {
                           const auto& [code, count] = cell;
                           return code != 0 && count != 0;
                         });
                       }) > 1;
}

/// 1 while the first battle has not been won, which is also the case when the reply does not list it.
int firstBattleFirstTime(const Dictionary* battles) {
  const auto* battle = battles ? battles->get<BattleState>(kFirstBattle) : nullptr;
  return battle ? battle->getFirstTime() : 1;
}

// Missing player data reads as 0 gold, which both gold checks take as gold spent.
int goldOf(const PlayerState* player) { return player ? player->getGold() : 0; }

}  // namespace

NewPlayerModel3Object* NewPlayerModel3Object::sharedNewPlayerModel3Object() {
  // Made at the first call and never deleted, so the scheduler and the request callbacks can hold
  // a plain pointer to it.
  static auto* const instance = new NewPlayerModel3Object;
  return instance;
}

NewPlayerModel3Object::NewPlayerModel3Object() : sceneStack_(engine::makeRetained<engine::Array>()) {
  engine::Scheduler::shared().scheduleUpdate(this);
}

const std::vector<int>& NewPlayerModel3Object::getSaveStep() const {
  // Must stay in ascending order, because SaveSpecialStepToServer finds steps by binary search.
  static const std::vector<int> checkpoints{
      step::kWelcome,         step::kConfirmUpgrade,  step::kMarketConfirm, step::kFarmConfirm, step::kTavernConfirm,
      step::kCloseTavern,     step::kBarracksConfirm, step::kCloseHeroes,   step::kBackToCity,  step::kCloseShop,
      step::kHospitalConfirm, step::kLeaveMap,        step::kFarewell};
  return checkpoints;
}

void NewPlayerModel3Object::SaveSpecialStepToServer(int step) {
  if (!std::ranges::binary_search(getSaveStep(), step)) return;
  GameState* state = GameState::shareState();
  state->doSetTutorialProcess(state->getPlayerId(), step, nullptr, nullptr);
  // The tutorial goes off at once, without waiting for the server's answer.
  if (step == step::kFarewell) running_ = false;
}

void NewPlayerModel3Object::CaculateOK() {
  // A start step of 206 keeps the tutorial on; 207, or kOver at 1000, turns it off and leaves the
  // table unread.
  running_ = startStep_ < step::kFarewell;
  if (!running_) return;
  kvo::KVOIniFile file;
  file.initWithFileName("ini/NewPlayerInfo.ini");
  for (const std::string& section : file.getSectionList()) {
    const auto info = engine::makeRetained<NewPlayerInfo>(file, section);
    steps_.set(info->getId(), info);
  }
}

void NewPlayerModel3Object::setLoginNewPlayerStep(int savedStep) {
  // Raised before anything else, so replies still on their way for the previous login no longer
  // match.
  ++login_;
  loginStep_ = savedStep;
  curInfoId_ = 0;
  running_ = allowGoToNext_ = false;
  existHeroCard_ = true;
  // A code left over from the previous login must not be acted on in the next frame.
  checkCode_ = kIdle;
  // Set before the first request, because a request that does not start clears it again. With 207
  // or more saved, no check is sent and the tutorial stays off.
  resuming_ = savedStep < step::kFarewell;
  if (resuming_) _CaculateRealyNewPlayerStep();
}

// The first bound above the saved step picks the check, so the bounds must stay in ascending
// order. With 35 saved, 35 < 55 sends the careful farm check: a farm gives 18, which asks about
// the tavern, and none gives 17, which returns to step 30.
void NewPlayerModel3Object::_CaculateRealyNewPlayerStep() {
  const int saved = loginStep_;
  if (saved < step::kWelcome) return answer(result::kGameOk, kStartWelcome);
  // The welcome has no goal to verify, so the chain begins with the plain palace check.
  if (saved < step::kConfirmUpgrade) return answer(result::kGameOk, kCheckPalace);
  if (saved < step::kMarketConfirm) return checkBuildings(&NewPlayerModel3Object::CarefulCheckUpgradeCallback);
  if (saved < step::kFarmConfirm) return checkBuildings(&NewPlayerModel3Object::CarefulCheckShopCallback);
  if (saved < step::kTavernConfirm) return checkBuildings(&NewPlayerModel3Object::CarefulCheckFarmCallback);
  if (saved < step::kCloseTavern) return checkBuildings(&NewPlayerModel3Object::CarefulCheckTavernCallback);
  if (saved < step::kBarracksConfirm) return checkHeroes(&NewPlayerModel3Object::CarefulLoadInfoPlayerHeroListCallback);
  if (saved < step::kCloseHeroes) return checkBuildings(&NewPlayerModel3Object::CarefulCheckBarracksCallback);
  if (saved < step::kBackToCity) return checkPhalanxes(&NewPlayerModel3Object::CarefulCheckPhalanxCallback);
  if (saved < step::kCloseShop) return checkBattles(&NewPlayerModel3Object::CarefulCheckBattleCallback);
  if (saved < step::kHospitalConfirm) return checkPlayer(&NewPlayerModel3Object::CarefulCheckNewPlayerGift);
  if (saved < step::kLeaveMap) return checkBuildings(&NewPlayerModel3Object::CarefulCheckHospitalCallback);
  // The map stage has no check either, so from 188 on only the achievements are asked for.
  answer(result::kGameOk, kCheckAchievements);
}

void NewPlayerModel3Object::update(float) {
  // Reading and clearing are one atomic step. With two, a code set by a reply in between would be
  // wiped out unseen.
  if (const int code = checkCode_.exchange(kIdle); code != kIdle) act(code);
}

void NewPlayerModel3Object::act(int code) {
  switch (code) {
    case kCheckPalace:
      return checkBuildings(&NewPlayerModel3Object::UpgradeCallback);
    case kCheckMarket:
      return checkBuildings(&NewPlayerModel3Object::ShopCallback);
    case kCheckFarm:
      return checkBuildings(&NewPlayerModel3Object::FarmCallback);
    case kCheckTavern:
      return checkBuildings(&NewPlayerModel3Object::TavernCallback);
    case kCheckHeroes:
      return checkHeroes(&NewPlayerModel3Object::LoadInfoPlayerHeroListCallback);
    case kCheckHeroCard:
      return checkTreasures();
    case kCheckBarracks:
      return checkBuildings(&NewPlayerModel3Object::BarracksCallback);
    case kCheckPhalanxes:
      return checkPhalanxes(&NewPlayerModel3Object::PhalanxCallback);
    case kCheckBattle:
      return checkBattles(&NewPlayerModel3Object::BattleCallback);
    case kCheckGold:
      return checkPlayer(&NewPlayerModel3Object::NewPlayerGift);
    case kCheckHospital:
      return checkBuildings(&NewPlayerModel3Object::HospitalCallback);
    case kCheckAchievements:
      return checkAchievements();
    default:
      break;
  }
  const auto* resume = std::ranges::find(kResumes, code, &Resume::code);
  // A code with neither a case above nor a row changes nothing and leaves resuming_ set, so a new
  // code needs one of the two.
  if (resume == std::end(kResumes)) return;
  if (resume->save != kNoSave) SaveSpecialStepToServer(resume->save);
  start(resume->start);
}

template <class... Data>
auto NewPlayerModel3Object::forThisLogin(Reply<Data...> reply) {
  // The login count is copied when the request is sent and compared when the reply comes. A reply
  // asked for under login 1 is dropped once login_ is 2.
  return [this, reply, login = login_](int result, Data*... data) {
    if (login == login_) (this->*reply)(result, data...);
  };
}

void NewPlayerModel3Object::checkBuildings(Reply<Dictionary> reply) {
  // When the request does not start, no reply can be counted on to clear the flag, and the city
  // would go on waiting. The other checks do the same.
  if (!GameState::shareState()->doLoadInfoPlayerBuilding(nullptr, forThisLogin(reply))) resuming_ = false;
}

void NewPlayerModel3Object::checkHeroes(Reply<Dictionary> reply) {
  if (!GameState::shareState()->doLoadInfoPlayerHeroList(nullptr, forThisLogin(reply))) resuming_ = false;
}

void NewPlayerModel3Object::checkPhalanxes(Reply<PhalanxMap> reply) {
  if (!GameState::shareState()->doLoadInfoPlayerPhalanx(nullptr, forThisLogin(reply))) resuming_ = false;
}

void NewPlayerModel3Object::checkBattles(Reply<Dictionary> reply) {
  GameState* state = GameState::shareState();
  if (!state->doGetBattleInfo(state->getPlayerId(), kCampaignBattles, nullptr, forThisLogin(reply))) resuming_ = false;
}

void NewPlayerModel3Object::checkPlayer(Reply<PlayerState> reply) {
  if (!GameState::shareState()->doLoadInfoPlayer(nullptr, forThisLogin(reply))) resuming_ = false;
}

// Sent only for code 23, after the plain hero check found fewer than two heroes. Its reply settles
// existHeroCard_.
void NewPlayerModel3Object::checkTreasures() {
  Reply<Dictionary, Dictionary, Dictionary> reply = &NewPlayerModel3Object::LoadInfoPlayerItemCallback;
  if (!GameState::shareState()->doLoadInfoPlayerItemList(nullptr, forThisLogin(reply))) resuming_ = false;
}

void NewPlayerModel3Object::checkAchievements() {
  GameState* state = GameState::shareState();
  Reply<Dictionary> reply = &NewPlayerModel3Object::GetAchievementCompleteListCallback;
  if (!state->doGetAchievementCompleteList(state->getPlayerId(), nullptr, forThisLogin(reply))) resuming_ = false;
}

void NewPlayerModel3Object::answer(int result, int code) {
  // Set before the code: the other way round, a frame could run start in between, and its false
  // would be overwritten. On failure the code is ignored, so most replies can judge their data
  // without testing the result first.
  resuming_ = result == result::kGameOk;
  if (resuming_) checkCode_ = code;
}

void NewPlayerModel3Object::start(int step) {
  // Must come before CaculateOK, which switches the tutorial by this value.
  startStep_ = step;
  resuming_ = false;
  CaculateOK();
}

void NewPlayerModel3Object::UpgradeCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kPalace, kUpgradedPalace) ? 8 : 7);
}

void NewPlayerModel3Object::CarefulCheckUpgradeCallback(int result, Dictionary* buildings) {
  // A palace at level 1 gives 9 and returns to its steps; at level 2 it gives 10, the market
  // check.
  answer(result, hasPalaceBelowLevel2(buildings) ? 9 : 10);
}

void NewPlayerModel3Object::ShopCallback(int result, Dictionary* buildings) {
  // Unlike the other replies, this one writes startStep_ itself, so a failed one has to leave
  // before that.
  if (result != result::kGameOk) return answer(result, kIdle);
  const bool built = hasBuilding(buildings, building_id::kMarket);
  startStep_ = built ? step::kFarmOpenPanel : step::kMarketOpenPanel;
  answer(result, built ? 12 : 11);
}

void NewPlayerModel3Object::CarefulCheckShopCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kMarket) ? 14 : 13);
}

void NewPlayerModel3Object::FarmCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kFarm) ? 16 : 15);
}

void NewPlayerModel3Object::CarefulCheckFarmCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kFarm) ? 18 : 17);
}

void NewPlayerModel3Object::TavernCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kTavern) ? 20 : 19);
}

void NewPlayerModel3Object::CarefulCheckTavernCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kTavern) ? 22 : 21);
}

void NewPlayerModel3Object::LoadInfoPlayerHeroListCallback(int result, Dictionary* heroes) {
  answer(result, hasFewerThanTwo(heroes) ? 23 : 25);
}

void NewPlayerModel3Object::CarefulLoadInfoPlayerHeroListCallback(int result, Dictionary* heroes) {
  answer(result, hasFewerThanTwo(heroes) ? 26 : 27);
}

void NewPlayerModel3Object::LoadInfoPlayerItemCallback(int result, Dictionary*, Dictionary*, Dictionary* treasures) {
  // Only a successful reply without treasures clears the flag; a failed one says nothing about
  // them. It is written before answer sets the code, so the frame that starts the step sees it.
  if (result == result::kGameOk && (!treasures || treasures->empty())) existHeroCard_ = false;
  answer(result, 24);
}

void NewPlayerModel3Object::BarracksCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kInfantryBarracks) ? 29 : 28);
}

void NewPlayerModel3Object::CarefulCheckBarracksCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kInfantryBarracks) ? 31 : 30);
}

void NewPlayerModel3Object::PhalanxCallback(int result, PhalanxMap* formations) {
  answer(result, hasTwoArmies(formations) ? 33 : 32);
}

void NewPlayerModel3Object::CarefulCheckPhalanxCallback(int result, PhalanxMap* formations) {
  answer(result, hasTwoArmies(formations) ? 35 : 34);
}

void NewPlayerModel3Object::BattleCallback(int result, Dictionary* battles) {
  // 0 means that the battle was won and gives 37, on to the shop. A battle missing from the reply
  // reads as 1 and gives 36, the campaign's start.
  answer(result, firstBattleFirstTime(battles) == 0 ? 37 : 36);
}

void NewPlayerModel3Object::CarefulCheckBattleCallback(int result, Dictionary* battles) {
  answer(result, firstBattleFirstTime(battles) == 1 ? 38 : 39);
}

void NewPlayerModel3Object::NewPlayerGift(int result, PlayerState* player) {
  // Having no gold left is the shop stage's goal: 0 gives 41 and goes on to the hospital, while 5
  // gives 40 and starts the shop's steps.
  answer(result, goldOf(player) <= 0 ? 41 : 40);
}

void NewPlayerModel3Object::CarefulCheckNewPlayerGift(int result, PlayerState* player) {
  answer(result, goldOf(player) > 0 ? 42 : 43);
}

void NewPlayerModel3Object::HospitalCallback(int result, Dictionary* buildings) {
  answer(result, hasBuilding(buildings, building_id::kHospital) ? 45 : 44);
}

void NewPlayerModel3Object::CarefulCheckHospitalCallback(int result, Dictionary* buildings) {
  // 47 starts the map stage at 180 without a further request.
  answer(result, hasBuilding(buildings, building_id::kHospital) ? 47 : 46);
}

void NewPlayerModel3Object::GetAchievementCompleteListCallback(int result, Dictionary* completed) {
  // 53 saves the farewell and starts at kOver, which turns the tutorial off. A missing or empty
  // list gives 52, and the achievements' steps start at 200.
  answer(result, completed && !completed->empty() ? 53 : 52);
}

}  // namespace tolvar
