/*
 * Holds the parts that the face-off screens share: picking a hero, building armies from
 * formations, and two helpers that send requests on behalf of a screen. The hero who fought last
 * is stored in the user preferences as the text of his 64-bit id and looked up again among the
 * free heroes. FastRecovery and HeroEditing keep the data of their replies in members and report
 * to the screen under the code it gave, so tip() and open() belong in the handling of that code.
 */
#include "screens/campaign/face_off/face_off.h"

#include "data/language_mgr.h"
#include "data/rules/army_rules.h"
#include "data/soldier_state.h"
#include "data/uuid_mapping_table.h"
#include "engine/actions/actions.h"
#include "net/game_state.h"
#include "platform/audio_manager.h"
#include "platform/user_preferences.h"
#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/kit/frame_loop.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

constexpr char kHeroPreference[] = "battleHeroUuid";

// Used both for storing and for comparing the last hero; the two must keep the same form of the
// id, or he is never found again.
std::string serverIdText(int heroId) {
  return std::to_string(UuidMappingTable::sharedMappingTable()->toUuid64(heroId));
}

// States 1 to 3 pick their own key; 0, 4 or a negative state picks the first. A null key gives an
// empty text instead of a lookup.
std::string recoveryPart(const std::string& section, const FastRecovery::Keys& keys, int state) {
  const char* key = keys[state > 0 && state < std::ssize(keys) ? state : 0];
  return key ? languageText(section, key) : std::string();
}

}  // namespace

std::vector<HeroState*> freeHeroes(const engine::Dictionary* heroes) {
  if (!heroes) return {};
  std::vector<HeroState*> free = heroes->all<HeroState>();
  std::erase_if(free, [](const HeroState* hero) { return hero->getState() != hero_state::kFree; });
  return free;
}

HeroState* preferredHero(const engine::Dictionary* heroes) {
  const std::string last = kvo::UserPreferences::getString(kHeroPreference);
  const std::vector<HeroState*> free = freeHeroes(heroes);
  for (HeroState* hero : free) {
    // A hero who fought last but is busy now is not in the list, so the loop finds no match and
    // the first free hero is taken.
    if (serverIdText(hero->getUuid()) == last) return hero;
  }
  return free.empty() ? nullptr : free.front();
}

void rememberFightingHero(int heroId) { kvo::UserPreferences::putString(kHeroPreference, serverIdText(heroId)); }

std::string foodCostText(const HeroState& hero) {
  return std::to_string(rules::fightFoodCost(hero.getSoldierCount(), hero.getLv()));
}

HeroFormation formationOf(const NPCState& defence) {
  HeroFormation formation;
  for (std::size_t cell = 0; cell < formation.size(); ++cell) {
    // Both lists of the defence are read by cell number, so each needs an entry for every cell of
    // the formation.
    formation[cell] = {defence.getSoldierCodes()[cell], defence.getSoldierCounts()[cell]};
  }
  return formation;
}

engine::Array* phalanxesOf(int heroId, const HeroFormation& formation) {
  auto* phalanxes = engine::Array::create();
  // Empty cells are not skipped, so a phalanx's place in the array is still its cell number.
  for (const auto& [code, count] : formation) {
    auto* phalanx = engine::make<SoldierPhalanxState>();
    // Dividing by 10 drops the code's last digit, so 23 gives 2 for the type, while the rank is
    // worked out from the whole code.
    phalanx->initWithParams(heroId, BattleModel3Object::getSoldierType(code / 10), soldierRankOfCode(code), count);
    phalanxes->add(phalanx);
  }
  return phalanxes;
}

void addVersusSign(const Layout& layout, engine::Node* screen) {
  std::vector<std::string> frames;
  // Frame 3 is listed twice, so it stays up for two steps of the loop.
  for (const int number : {6, 5, 4, 3, 3, 2, 1}) frames.push_back("u_01_419_0" + std::to_string(number) + ".png");
  loopFrames(layout.sprite(screen, "sprVsAnimationDown", {1}), frames, 0.03f);
}

void playStartSound() { kvo::AudioManager::sharedAudioManager()->playSE("music/StartButton"); }

void FastRecovery::request(Screen& screen, int code, const HeroState& hero) {
  screen_ = &screen;
  code_ = code;
  // The reply lands in this object, which must therefore live until then; the screen and code are
  // set beforehand because the callback posts with them.
  const auto arrived = [this](int result, int soldierResult, int heroResult) {
    FastRecoverCallback(result, soldierResult, heroResult);
  };
  GameState* state = GameState::shareState();
  screen.awaitReply(state->doFastRecover(state->getPlayerId(), hero.getUuid(), &screen, arrived));
}

void FastRecovery::FastRecoverCallback(int result, int soldierResult, int heroResult) {
  // Both states are stored before the reply is posted, since the screen's handler builds its tip
  // from them.
  soldierState_ = soldierResult;
  heroState_ = heroResult;
  screen_->postReply(result, code_);
}

std::string FastRecovery::tip(const std::string& section, const Keys& soldierKeys, const Keys& heroKeys) const {
  return recoveryPart(section, soldierKeys, soldierState_) + "," + recoveryPart(section, heroKeys, heroState_);
}

void HeroEditing::load(Screen& screen, int code, engine::Dictionary* heroes) {
  heroes_ = heroes;
  // The count must match the parts handed out below: three loads when the heroes are given, four
  // when they are not.
  screen.joinReplies(replies_, heroes ? 3 : 4, code);
  // Turns a member function into one part of the join; the generic reply type lets the one helper
  // serve loads with different data.
  const auto keepWith = [this](auto keep) {
    return replies_.part([this, keep](auto* reply) { (this->*keep)(reply); });
  };
  GameState* state = GameState::shareState();
  // The chain stops at the first request that returns false, and the later ones are then not sent.
  // Given heroes make the first term true without a request.
  screen.awaitReply(
      (heroes || state->doLoadInfoPlayerHeroList(&screen, keepWith(&HeroEditing::loadInfoPlayerHeroListCallback))) &&
      state->doLoadInfoPlayerSoldierList(&screen, keepWith(&HeroEditing::loadInfoPlayerSoldierList)) &&
      state->doLoadInfoPlayer(&screen, keepWith(&HeroEditing::loadInfoPlayerCallback)) &&
      state->doLoadInfoPlayerPhalanx(&screen, keepWith(&HeroEditing::loadInfoPlayerPhalanxCallback)));
}

// For soldier state 3 and hero state 1 this joins the texts of "FastRecoverSoldierAll" and
// "FastRecoverGeneralAll" with a comma.
std::string FastRecovery::preFightTip() const {
  static constexpr Keys kSoldierKeys{"FastRecoverSoldierDefault", "FastRecoverSoldierApart", "FastRecoverSoldierFailed",
                                     "FastRecoverSoldierAll"};
  static constexpr Keys kHeroKeys{"FastRecoverGeneralDefault", "FastRecoverGeneralAll",
                                  "FastRecoverGeneralNoEnoughMoney", "FastRecoverGeneralNoHospital"};
  return tip("PreFightingLayer", kSoldierKeys, kHeroKeys);
}

engine::Node* HeroEditing::open(int z, engine::Callback<engine::Object*> closed) const {
  // The face-off may leave the scene while the hero screen is up.
  const auto exit = [closed, kept = engine::Retained(closed.target())](engine::Object* sender) { closed(sender); };
  return addTo(runningScene(), routes().heroScreen(heroes_, soldiers_, player_, formations_, exit), {z});
}

}  // namespace tolvar
