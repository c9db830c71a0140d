/*
 * Unfolds a panel of feature buttons and leads to what each one opens. A press either posts a code
 * to the city and closes the panel, or runs a loader that requests the data a screen needs. The
 * reply callbacks put the data into members, a single code is posted when the awaited replies are
 * in, and handleUpdate builds the screen from those members and closes the panel. The settings
 * take two rounds, first a login for a token and then the list of bindings.
 */
#include "screens/city/function_layer.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/hero_state.h"
#include "data/language_mgr.h"
#include "data/player_state.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/city/city_parts.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/models/relogin.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using namespace engine;

constexpr const char* kSection = "FunctionLayer";
enum Tag { kTagClose = 10, kTagMenu, kTagToast, kTagBusy, kTagCampaign = 499 };
enum ZOrder { kToastZ = 100, kBusyZ = 300000 };
// kLoginFailed and kHeroesSessionLost stand for failures, which handleUpdate answers itself
// instead of opening a screen.
enum Update {
  kHeroesLoaded = 1,
  kCampaignLoaded = 2,
  kArenaLoaded = 3,
  kBagLoaded = 5,
  kMapLoaded = 6,
  kBindingsLoaded = 9,
  kAchievementsLoaded = 10,
  kLoggedIn = 11,
  kConquestLoaded = 12,
  kLoginFailed = 14,
  kHeroesSessionLost = 15,
};

/// Each is followed by the step that points at one of the panel's buttons.
constexpr int kOpeningSteps[] = {step::kMarketOpenPanel,   step::kFarmOpenPanel,   step::kTavernOpenPanel,
                                 step::kBarracksOpenPanel, step::kHeroesOpenPanel, step::kCampaignOpenPanel,
                                 step::kHospitalOpenPanel, step::kMapOpenPanel,    step::kAchievementsOpenPanel};
// The panel grows from this scale in init and shrinks back to it in menuCloseCallback.
constexpr float kFoldedScale = 0.01f;
/// The close button stands among the others, after the settings.
constexpr std::size_t kClosePlace = 8;
constexpr int kCampaignBattles = 1;

GameState& server() { return *GameState::shareState(); }
// 0 while there is no player state, which locks each function whose open level is above 0.
int playerLevel() { return server().getPlayerState() ? server().getPlayerState()->getLv() : 0; }

void addRewardHint(const Layout& layout, Node* button) {
  Node* hint = layout.caption(button, "haveNotRewardAchievement", "Num");
  hint->setRotation(30);
  std::vector<Action*> pulse;
  for (const float scale : {0.5f, 1.0f, 2.0f, 1.0f, 0.5f, 1.0f}) pulse.push_back(ScaleTo::create(0.15f, scale));
  pulse.push_back(Delay::create(0.8f));
  hint->runAction(RepeatForever::create(Sequence::create(pulse)));
}

}  // namespace

// A row holds the layout entry, the function whose level locks the button, the tutorial steps
// during which it may be pressed, and then either a city code or a loader. Rows with a loader have
// 0 as their city code, which press does not reach, because it tries the loader first.
const std::vector<FunctionLayer::Button>& FunctionLayer::buttons() {
  using namespace step;
  // The table must outlive the panel's buttons, whose handlers keep references to its rows; being
  // static, it does.
  static const std::vector<Button> buttons{
      {"mitHero", kFunctionHeroes, {kOpenHeroes}, 0, &FunctionLayer::loadHeroes},
      {"mitBattle", kFunctionCampaign, {kOpenCampaign}, 0, &FunctionLayer::loadCampaign},
      {"mitRankingBattle", kFunctionArena, {}, 0, &FunctionLayer::loadArena},
      {"mitBag", kFunctionBag, {}, 0, &FunctionLayer::loadBag},
      {"mitMap", kFunctionMap, {kOpenMap}, 0, &FunctionLayer::loadMap},
      {"mitInformation", kFunctionMessages, {}, city_code::kOpenMail},
      {"mitEditing", {}, {}, city_code::kEditBuildings},
      {"mitSetting", {}, {}, 0, &FunctionLayer::logInForSettings},
      {"mitBuild",
       kFunctionBuild,
       {kMarketOpenPicker, kFarmOpenPicker, kTavernOpenPicker, kBarracksOpenPicker, kHospitalOpenPicker},
       city_code::kOpenConstruction},
      {"mitFriend", kFunctionFriends, {}, city_code::kOpenFriends},
      {"mitRanking", kFunctionRanking, {}, city_code::kOpenRanking},
      {"mitEquipment", kFunctionEquipment, {}, city_code::kOpenEquipment},
      {"mitAchievement", kFunctionAchievements, {kOpenAchievements}, 0, &FunctionLayer::loadAchievements},
      {"mitAskTripodMap", kFunctionConquest, {}, 0, &FunctionLayer::loadConquest},
      {"mitFamousHers", kFunctionFamousHeroes, {}, city_code::kOpenFamousHeroes},
  };
  return buttons;
}

// The rows without a function, mitEditing and mitSetting, get 0 and so are open from the start.
int FunctionLayer::openLevelOf(const Button& button) {
  return button.function ? beforeGameModel().GetFunctionOpenLevel(*button.function) : 0;
}

bool FunctionLayer::init() {
  const Layout layout("FunctionLayerUIConfig.xml", kSection);
  layout.addAll(this, {"scale9SpriteBg", "sprTitle", "sprLine1", "sprLine2", "sprLine3"});
  Menu* menu = layout.menu(this, "menu", {.tag = kTagMenu});
  const std::vector<Button>& all = buttons();
  for (std::size_t index = 0; index < all.size(); ++index) {
    // Index 8 is mitBuild, so the close button is created between mitSetting and mitBuild. A row
    // inserted earlier in the table shifts that place, and a table of 8 rows or fewer would leave
    // the panel without its close button.
    if (index == kClosePlace)
      layout.button(menu, "mitClose", {this, &FunctionLayer::menuCloseCallback}, {.tag = kTagClose});
    addButton(layout, menu, all[index]);
  }

  setAnchorPoint({0, 0});
  // The panel starts small at this point, then grows and slides to the origin at the same time
  // within 0.3 s. With the anchor at its lower left corner, it ends up unshifted.
  setPosition(695, 73);
  setScale(kFoldedScale);
  runAction(Spawn::create(ScaleTo::create(0.3f, 1), MoveTo::create(0.3f, {0, 0})));
  addToast({kToastZ, kTagToast});
  addBusyIndicator({kBusyZ, kTagBusy});
  makeModal();
  // Done once the buttons are in place, since the step that follows points at one of them.
  for (const int opening : kOpeningSteps) tutorial::advance(opening, opening + 1, this);
  return true;
}

void FunctionLayer::addButton(const Layout& layout, Menu* menu, const Button& button) {
  // Captures the row by reference, which is sound only because buttons() returns a static table.
  const auto pressed = [this, &button](Object* sender) { press(button, static_cast<MenuItem*>(sender)); };
  MenuItem* item = layout.button(menu, button.entry, pressed);
  // A locked function shows its button pressed.
  if (playerLevel() < openLevelOf(button)) item->selected();
  if (button.function == kFunctionAchievements && beforeGameModel().getIsNeedToShowTipOnFunctionLayer()) {
    addRewardHint(layout, item);
  }
}

// The order of the checks matters: the tutorial's restriction comes before the level tip, and both
// come before any loading. For example, at level 7 a function that opens at 10 is locked, since 7
// < 10, and outside the tutorial the tip names level 10.
void FunctionLayer::press(const Button& button, MenuItem* item) {
  const bool locked = playerLevel() < openLevelOf(button);
  // Restores the pressed look ahead of the early returns, so that a locked button keeps it
  // whichever way the press ends.
  if (locked) item->selected();
  // While the tutorial runs, a button answers only if its row lists the current step. One with an
  // empty list, such as mitBag, then does nothing and shows no tip.
  if (tutorial::isRunning() && std::ranges::none_of(button.tutorialSteps, tutorial::isAt)) return;
  if (locked) return showTip(formatText(languageText(kSection, "OpenLvLimit"), {openLevelOf(button)}));
  // The panel stays open here, because the replies come back to its own methods; it closes when
  // handleUpdate opens the screen.
  if (button.load) return (this->*button.load)();
  postToCity(button.cityCode);
  close();
}

void FunctionLayer::menuCloseCallback(Object* sender) {
  // Hiding the button keeps it from being pressed a second time during the closing animation.
  static_cast<Node*>(sender)->setVisible(false);
  // Ends an opening animation that may still be running, which would otherwise go on setting
  // position and scale against the closing one.
  stopAllActions();
  // The move and the shrinking run together for 0.2 s, and only then does the call remove the
  // panel.
  runAction(Sequence::create(Spawn::create(MoveTo::create(0.2f, {750, 20}), ScaleTo::create(0.2f, kFoldedScale)),
                             Call::create([this](Node* panel) { moveDoneFunction(panel); })));
}

void FunctionLayer::moveDoneFunction(Node* panel) { panel->removeFromParent(); }

// Buttons that this panel does not show.
void FunctionLayer::menuShopCallback(Object*) {
  playButtonSound();
  postToCity(city_code::kOpenShop);
  close();
}
void FunctionLayer::menu91PlatformCallback(Object*) {}
void FunctionLayer::menu18183BBSCallback(Object*) {}
void FunctionLayer::menuUserFeedbackCallback(Object*) {}

// Puts the binding screen on the running scene and, unlike menuShopCallback, leaves the panel
// open.
void FunctionLayer::menuMutiInviteCallback(Object* /*sender*/) {
  if (routes().platformBinding.available()) addTo(Director::shared().getRunningScene(), routes().platformBinding());
}

void FunctionLayer::loadHeroes() {
  // Without a screen to open there is no point in asking the server. The other loaders begin with
  // the same kind of test on their own route.
  if (!routes().heroScreen.available()) return;
  // The hero screen opens on what the caches hold when a reply fails; only a lost session stops it.
  heroes_ = server().getMapPlayerHeroList();
  soldierCounts_ = server().getMapSoldierCount();
  player_ = server().getPlayerState();
  // The counter is set up before the first request goes out, since a reply may arrive on a worker
  // at once. The 4 must match the number of requests below: with a smaller number the code would
  // be posted before all of the data is in, and with a larger one it would not be posted at all.
  replies_.begin(4, [this](int result) {
    postReply(result, result == result::kGameOk ? kHeroesLoaded : kHeroesSessionLost, true);
  });
  // The chain stops at the first request that reports false, so the later ones are not sent, and
  // awaitReply receives that outcome.
  awaitReply(
      server().doLoadInfoPlayerHeroList(this, arrivingWhateverResult(&FunctionLayer::loadInfoPlayerHeroList)) &&
      server().doLoadInfoPlayerSoldierList(this, arrivingWhateverResult(&FunctionLayer::loadInfoPlayerSoldierList)) &&
      server().doLoadInfoPlayer(this, arrivingWhateverResult(&FunctionLayer::loadInfoPlayerCallback)) &&
      server().doLoadInfoPlayerPhalanx(this, arrivingWhateverResult(&FunctionLayer::loadInfoPlayerPhalanxCallback)));
}

void FunctionLayer::loadInfoPlayerHeroList(int result, Dictionary* heroes) {
  // A failed reply leaves the cached list that loadHeroes put here. The soldier and player
  // callbacks below do the same with theirs.
  if (result == result::kGameOk) heroes_ = heroes;
}

void FunctionLayer::loadInfoPlayerSoldierList(int result, SoldierCounts* counts) {
  if (result == result::kGameOk) soldierCounts_ = counts;
}

void FunctionLayer::loadInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) player_ = player;
}

void FunctionLayer::loadInfoPlayerPhalanxCallback(int result, PhalanxMap* phalanxes) {
  if (result == result::kGameOk) phalanxes_ = phalanxes;
}

void FunctionLayer::loadCampaign() {
  if (!routes().campaign.available()) return;
  // The three requests are wrapped by joining and not by arrivingWhateverResult, and no cached
  // values are put in place first, so a failure is not passed over as it is for the hero screen.
  joinReplies(replies_, 3, kCampaignLoaded);
  awaitReply(
      server().doLoadInfoPlayerHeroList(this, joining(replies_, this, &FunctionLayer::Battle_loadInfoPlayerHeroList)) &&
      server().doLoadInfoPlayer(this, joining(replies_, this, &FunctionLayer::Battle_loadInfoPlayerCallback)) &&
      server().doGetBattleInfo(server().getPlayerId(), kCampaignBattles, this,
                               joining(replies_, this, &FunctionLayer::GetBattleInfo)));
}

void FunctionLayer::Battle_loadInfoPlayerHeroList(int result, Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
}

void FunctionLayer::Battle_loadInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) player_ = player;
}

void FunctionLayer::GetBattleInfo(int result, Dictionary* battles) {
  if (result == result::kGameOk) battles_ = battles;
}

void FunctionLayer::loadArena() {
  if (!routes().arena.available()) return;
  joinReplies(replies_, 1, kArenaLoaded);
  awaitReply(server().doGetRankBattle(server().getPlayerId(), this,
                                      joining(replies_, this, &FunctionLayer::GetRankBattleCallback)));
}

void FunctionLayer::GetRankBattleCallback(int result, Dictionary* standing, Array* left, Array* right,
                                          HeroState* hero) {
  // The four parts belong to one reply, so a failure changes none of them and the arena cannot get
  // a mixture of old and new.
  if (result != result::kGameOk) return;
  standing_ = standing;
  leftRivals_ = left;
  rightRivals_ = right;
  arenaHero_ = hero;
}

void FunctionLayer::loadBag() {
  if (!routes().bag.available()) return;
  joinReplies(replies_, 2, kBagLoaded);
  awaitReply(server().doLoadInfoPlayerItemList(
                 this, joining(replies_, this, &FunctionLayer::loadInfoPlayerItemListCallback)) &&
             server().doLoadInfoPlayer(this, joining(replies_, this, &FunctionLayer::LoadInfoPlayerCallback)));
}

void FunctionLayer::loadInfoPlayerItemListCallback(int result, Dictionary* items, Dictionary* equipment,
                                                   Dictionary* treasures) {
  // Items, equipment and treasures come in one reply and are replaced together or not at all.
  if (result != result::kGameOk) return;
  items_ = items;
  equipment_ = equipment;
  treasures_ = treasures;
}

// Differs from loadInfoPlayerCallback only in the case of its first letter: this one serves the
// bag, the other the hero screen.
void FunctionLayer::LoadInfoPlayerCallback(int result, PlayerState* player) {
  if (result == result::kGameOk) player_ = player;
}

void FunctionLayer::loadMap() {
  if (!routes().worldMapScene.available()) return;
  joinReplies(replies_, 1, kMapLoaded);
  awaitReply(server().doLoadWorldMap(this, joining(replies_, this, &FunctionLayer::loadWorldMapCallback)));
}

void FunctionLayer::loadWorldMapCallback(int result, Array* world) {
  if (result == result::kGameOk) world_ = world;
}

void FunctionLayer::loadAchievements() {
  if (!routes().achievements.available()) return;
  const int playerId = server().getPlayerId();
  joinReplies(replies_, 2, kAchievementsLoaded);
  awaitReply(server().doGetAchievementCompleteList(
                 playerId, this, joining(replies_, this, &FunctionLayer::GetAchievementCompleteListCallback)) &&
             server().doGetAchievementCountList(
                 playerId, this, joining(replies_, this, &FunctionLayer::GetAchievementCountListCallback)));
}

void FunctionLayer::GetAchievementCompleteListCallback(int result, Dictionary* completed) {
  if (result == result::kGameOk) achievements_ = completed;
}

void FunctionLayer::GetAchievementCountListCallback(int result, Array* counters) {
  if (result == result::kGameOk) counters_ = counters;
}

void FunctionLayer::loadConquest() {
  if (!routes().conquestScene.available()) return;
  // As for the hero screen, a failed hero list leaves the cached one; the states must arrive.
  heroes_ = server().getMapPlayerHeroList();
  // Both requests count towards the 2, although they are wrapped differently: a failed hero list
  // still counts as arrived.
  joinReplies(replies_, 2, kConquestLoaded);
  awaitReply(server().doGetAllStateInfo(server().getPlayerId(), this,
                                        joining(replies_, this, &FunctionLayer::GetAllStateInfoCallback)) &&
             server().doLoadInfoPlayerHeroList(
                 this, arrivingWhateverResult(&FunctionLayer::loadInfoPlayerHeroListInAskTripod)));
}

void FunctionLayer::GetAllStateInfoCallback(int result, Dictionary* states) {
  if (result == result::kGameOk) states_ = states;
}

// On failure heroes_ keeps the cached list that loadConquest assigned before sending.
void FunctionLayer::loadInfoPlayerHeroListInAskTripod(int result, Dictionary* heroes) {
  if (result == result::kGameOk) heroes_ = heroes;
}

// The list of bound platforms needs a fresh token of the account service.
void FunctionLayer::logInForSettings() {
  if (!routes().settings.available() || !canRelogin()) return;
  // Starts the first round. LoginCallback stores the token and posts kLoggedIn, handleUpdate
  // answers that with loadBindings, and the list's arrival posts kBindingsLoaded, which opens the
  // settings.
  awaitReply(relogin(this, &FunctionLayer::LoginCallback));
}

void FunctionLayer::LoginCallback(int result, const std::string& token) {
  // Stored before the post, because loadBindings reads it as soon as kLoggedIn is handled. After a
  // failure the value goes unread, since kLoginFailed does not lead to loadBindings.
  token_ = token;
  postServiceReply(result, kLoggedIn);
}

// A channel's login and the renewal of its token, which no button of this panel starts.
void FunctionLayer::ThirdPartLoginCallback(int result, const std::string& token, const std::string&, const std::string&,
                                           const std::string&, const std::string&) {
  LoginCallback(result, token);
}

void FunctionLayer::ThirdPartRefreshTokenCallback(int result, const std::string& token, const std::string& accessToken,
                                                  const std::string& refreshToken) {
  // Only a successful renewal replaces the channel's tokens; a failed one leaves the earlier pair
  // in the model. Either way the result then takes the same path as an ordinary login.
  if (result == result::kServiceOk) {
    beforeGameModel().setThirdPartAccessToken(accessToken);
    beforeGameModel().setThirdPartRefreshToken(refreshToken);
  }
  LoginCallback(result, token);
}

// Needs token_ from a successful login, so it is called only in answer to kLoggedIn.
void FunctionLayer::loadBindings() {
  awaitReply(server().doGetBindingDomainList(token_, this, &FunctionLayer::GetBindingDomainList));
}

// The list handed over is the request layer's, or after a failure one that dies with the request, so the panel keeps
// a copy of its own for the settings to take theirs from.
void FunctionLayer::GetBindingDomainList(int result, DomainMap* bindings) {
  // A null list becomes an empty map. The copy is made before the post, so that it is complete
  // when kBindingsLoaded is handled.
  bindings_ = bindings ? *bindings : DomainMap{};
  postServiceReply(result, kBindingsLoaded);
}

// Login and binding replies report success as kServiceOk, not as the kGameOk that the loaders'
// callbacks test for. Any other result becomes kLoginFailed, whichever of the two rounds it came
// from.
void FunctionLayer::postServiceReply(int result, int code) {
  postReply(result, result == result::kServiceOk ? code : kLoginFailed, true);
}

void FunctionLayer::handleUpdate(int code) {
  switch (code) {
    case kHeroesLoaded:
      return open(routes().heroScreen(heroes_, soldierCounts_, player_, phalanxes_, nullptr));
    case kCampaignLoaded:
      return open(routes().campaign(heroes_, player_, battles_), {.tag = kTagCampaign});
    case kArenaLoaded:
      return open(routes().arena(standing_, leftRivals_, rightRivals_, arenaHero_));
    case kBagLoaded:
      return open(routes().bag(items_, equipment_, treasures_, player_, false));
    case kMapLoaded:
      return push(routes().worldMapScene(world_));
    case kBindingsLoaded:
      // Hands over the address of a member, and open closes this panel right afterwards, so the
      // settings have to copy the map while they are being built.
      return open(routes().settings(&bindings_));
    case kAchievementsLoaded:
      return open(routes().achievements(achievements_, counters_));
    case kLoggedIn:
      // Begins the second round with the panel still open, as the next reply comes back to it too.
      return loadBindings();
    case kConquestLoaded:
      return push(routes().conquestScene(states_, heroes_));
    case kHeroesSessionLost:
      return returnToTitle();
    case kLoginFailed:
      // The text is chosen by the result of the failed reply. The panel stays open, so the player
      // can press the button again.
      return showTip(GameInfo::sharedInfo()->getServersTip("LoginServersErrorTip", lastResult()));
  }
}

// The screen is added to the running scene and not to the panel, so it remains when the panel
// closes.
void FunctionLayer::open(Node* screen, tolvar::Place place) {
  addTo(Director::shared().getRunningScene(), screen, place);
  close();
}

void FunctionLayer::push(Scene* scene) {
  // A route may give no scene; then nothing is pushed, but the panel closes all the same.
  if (scene) Director::shared().pushScene(scene);
  close();
}

}  // namespace tolvar
