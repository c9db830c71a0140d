/*
 * Lets the player pick a hero against an enemy and leads from there into the fight. The steps are
 * linked by update codes: a button, dialog or reply posts one, and handleUpdate() starts the next
 * step. An ordinary start passes the hero, truce or bag, and health checks, then asks the server,
 * plays the clash and enters the fight; the tutorial's plunder goes straight from the hero check
 * to its own request. The chosen hero is held as an id in the shared view state, and
 * startArrived() must have filled fight_ before the clash begins.
 */
#include "screens/campaign/face_off/select_hero_layer.h"

#include "data/game_info.h"
#include "engine/base/random.h"
#include "net/game_state.h"
#include "net/schedule.h"
#include "screens/campaign/face_off/bag_dialogs.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/heroes/select_hero_view_state.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/confirm_dialog.h"

namespace tolvar {
namespace {

using engine::Array;
using engine::Dictionary;

constexpr char kSection[] = "selectHeroLayer";
// The number of texts in the language section, numbered from 0: "npcPrologue_0" to
// "npcPrologue_4", and likewise 0 to 6 for the other fights.
constexpr int kNpcPrologues = 5;
constexpr int kFightPrologues = 7;
// Free bag places a tower fight asks for before it starts without a question; the other fights ask
// for one.
constexpr int kTowerLootPlaces = 3;

constexpr int kTutorialCell = 5;
constexpr int kTutorialSoldiers = 200;
constexpr int kTutorialEnemySoldiers = 10;

// Dialogs, the busy sign and the toast lie above the portraits and plates, which ClashView puts at
// 5 on this same screen.
enum Z { kMenuZ = 2, kDialogZ = 6, kBusyZ, kToastZ };
enum Tag {
  kCancelTag = 0,
  kEditTag = 4,
  kChooseTag,
  kNpcStartTag,
  kTowerStartTag,
  kOccupyTag,
  kPlunderTag,
  kRecoverTag,
  kPickerTag = 23,
  kDialogTag = 31,
  kToastTag,
  kBusyTag,
  kMenuTag,
  kTruceDialogTag,
};
enum Update {
  kEditDataArrived = 1,
  kStartAccepted,
  kBagChecked,
  kHealthChecked,
  kTruceWaived,
  kHeroScreenClosed,
  kRecovered,
  kChanceBought,
  // Shares the view state's code for a picked hero, so a pick and a reloaded hero list end in the
  // same case. It must differ from the codes above, or the switch in handleUpdate() does not
  // compile.
  kHeroChanged = SelectHeroLayerViewState::kHeroPicked,
};

// The null first key leaves out the text for a state other than 1 to 3.
constexpr FastRecovery::Keys kSoldierRecoveryKeys{nullptr, "tip3", "tip4", "tip5"};
constexpr FastRecovery::Keys kHeroRecoveryKeys{nullptr, "tip6", "tip7", "tip8"};

SelectHeroLayerViewState& viewState() { return *SelectHeroLayerViewState::shareViewState(); }

Array* tutorialArmy(int soldiers) {
  // The braces zero the other cells, so they become phalanxes with code 0 and no soldiers.
  HeroFormation formation{};
  formation[kTutorialCell] = {soldierCode(SoldierType::Infantry, 1), soldiers};
  return phalanxesOf(0, formation);
}

}  // namespace

SelectHeroLayer::SelectHeroLayer(HeroState* enemyHero, FriendState* enemy, Dictionary* heroes, FightType type,
                                 const OccupyState* occupation, int towerLevel)
    : layout_("SelectHeroLayerUIConfig.xml", kSection),
      enemyHero_(enemyHero),
      enemy_(enemy),
      heroes_(heroes ? heroes : Dictionary::create()),
      type_(type),
      towerLevel_(towerLevel) {
  useViewState(&viewState());
  // Clears the choice left by an earlier face-off, so that changeHeroInfo() below falls back to
  // the preferred hero.
  viewState().setHeroUuid(0);

  addShade();
  layout_.addAll(this, {"pBG", "pBG2", "sprBGHead"});
  // Comes before the fight buttons, which are added to menu_.
  addMenu();
  if (isAgainstPlayer()) {
    addAttackButtons(occupation);
  } else {
    layout_.button(menu_, "menuItemStartBattle", {this, &SelectHeroLayer::startPressed}, "pBMFontStartBattle",
                   "buttonTip2", {.tag = type == FightType::Npc ? kNpcStartTag : kTowerStartTag});
  }
  // A tower fight shows no food cost, so its view is built without the food label.
  view_.build(layout_, this, describeEnemy(), type != FightType::SkyLevel);
  if (type == FightType::SkyLevel) layout_.label(this, "pSkyLevelTitle", towerTitle(), {1});
  addToast({kToastZ, kToastTag});
  addBusyIndicator({kBusyZ, kBusyTag});
  // Needs the finished view, since it writes the hero into the labels that build() made.
  changeHeroInfo();
  makeModal();
  tutorial::advance(step::kAttack, step::kPlunder, this);
}

std::string SelectHeroLayer::towerTitle() const {
  return layout_.text("tip10") + std::to_string(towerLevel_) + layout_.text("tip11");
}

ClashView::Enemy SelectHeroLayer::describeEnemy() const {
  ClashView::Enemy enemy;
  if (enemyHero_) {
    enemy.heroName = enemyHero_->getName();
    enemy.picture = enemyHero_->getPicture();
    enemy.soldierCount = std::to_string(enemyHero_->getSoldierCount());
  }
  enemy.nickname = type_ == FightType::Player && enemy_ ? enemy_->getNickname() : enemy.heroName;
  if (type_ == FightType::SkyLevel) {
    enemy.nickname = towerTitle();
    // For a level without an entry, the title still serves as nickname and the rest stays as set
    // from the enemy hero.
    if (const SkyLevelInfo* level = GameInfo::sharedInfo()->getSkyLevelInfo(towerLevel_)) {
      const HeroInfo* keeper = GameInfo::sharedInfo()->getHeroInfo(level->getHeroId());
      enemy.heroName = orEmpty(keeper, &HeroInfo::getName);
      enemy.picture = orEmpty(keeper, &HeroInfo::getPicture);
      enemy.soldierCount = std::to_string(level->getSoldierCount());
    }
  }
  const long random = engine::nextRandom();
  // A random 12 gives "npcPrologue_2" against an NPC, as 12 % 5 is 2, and "fightPrologue_5"
  // elsewhere, as 12 % 7 is 5.
  enemy.words = layout_.text(type_ == FightType::Npc ? "npcPrologue_" + std::to_string(random % kNpcPrologues)
                                                     : "fightPrologue_" + std::to_string(random % kFightPrologues));
  return enemy;
}

void SelectHeroLayer::addMenu() {
  const auto edit = [this] {
    // The route is checked before loading, so no requests go out for a screen that cannot open.
    // heroes_ is never null here, so the hero list is not loaded again.
    if (routes().heroScreen.available()) editing_.load(*this, kEditDataArrived, heroes_);
  };
  const auto choose = [this] {
    addTo(this, routes().heroPicker(heroes_, kPickForFight, nullptr, 0), {kDialogZ, kPickerTag});
  };
  menu_ = layout_.menu(this, "pMenu", {kMenuZ, kMenuTag});
  layout_.button(menu_, "menuItemCancel", [this] { close(); }, {.tag = kCancelTag});
  layout_.button(menu_, "menuItemEdit", edit, "pBMFontEdit", "buttonTip1", {.tag = kEditTag});
  layout_.button(menu_, "pSelectHeroMenuItem", choose, "pBMFontSelectHero", "buttonTip3", {.tag = kChooseTag});
  layout_.button(menu_, "pRestorationMenuItem", {this, &SelectHeroLayer::recover}, "pBMFontRestoration", "buttonTip6",
                 {.tag = kRecoverTag});
}

void SelectHeroLayer::addAttackButtons(const OccupyState* occupation) {
  const int held = orEmpty(occupation, &OccupyState::getOccupyNum);
  const int most = orEmpty(occupation, &OccupyState::getOccupyNumMax);
  layout_.label(layout_.add(this, "sprOccupyBG"), "pBMFontOccupy", ratioText(held, most));
  auto* occupy = layout_.button(menu_, "pOccupyMenuItem", [this] { attack(FightType::Player); },
                                "pBMFontOccupyByButton", "buttonTip4", {.tag = kOccupyTag});
  // Without an occupation both numbers come out equal, which disables the button as a full count
  // does: 3 of 3 is refused, 2 of 3 is allowed. A friend cannot be occupied either, but the
  // plunder button has no such check.
  if (held >= most || (enemy_ && enemy_->getIsFriend())) setButtonEnabled(occupy, false);
  layout_.button(menu_, "pPlunderMenuItem", [this] { attack(FightType::PlayerOther); }, "pBMFontPlunder", "buttonTip5",
                 {.tag = kPlunderTag});
}

// Looked up by id each time, so a new hero list can replace heroes_ without leaving an old pointer
// behind.
HeroState* SelectHeroLayer::chosenHero() const { return heroes_->get<HeroState>(viewState().getHeroUuid()); }

HeroState* SelectHeroLayer::requireHero() {
  HeroState* hero = chosenHero();
  if (!hero) showTip(kSection, "tip9");
  return hero;
}

void SelectHeroLayer::changeHeroInfo() {
  // A choice that is still in the list is kept. Otherwise the preferred hero takes its place, and
  // if no hero is free the player's side is emptied.
  if (!chosenHero()) viewState().setHeroUuid(orEmpty(preferredHero(heroes_), &HeroState::getUuid));
  view_.showHero(chosenHero());
}

void SelectHeroLayer::update(float dt) {
  // True in one frame only, so the fight is entered once; returning skips the rest of the update,
  // as enterFight() may have closed this screen.
  if (view_.advance(dt)) return enterFight();
  // Reached after an NPC fight, for which this screen stayed behind hidden; the other fights have
  // closed it by then.
  if (fight_ && fight_->getIsFinished()) {
    if (fight_->getResult() == FightParams::kWon) postToCity(city_code::kCheckClock);
    return close();
  }
  Screen::update(dt);
}

void SelectHeroLayer::handleUpdate(int code) {
  switch (code) {
    case kEditDataArrived:
      return openHeroScreen();
    case kStartAccepted:
      // With the menu gone, no button can start a second request while the clash runs.
      menu_->setVisible(false);
      return view_.startClash(layout_);
    case kBagChecked:
      return checkHealth();
    case kChanceBought:
      // Has to be cleared before the fall through, or requestStart() would buy another chance
      // instead of starting the fight.
      isFightAgain_ = false;
      [[fallthrough]];
    case kHealthChecked:
      return requestStart();
    case kTruceWaived:
      return checkBag();
    case kHeroScreenClosed:
      return reloadHeroes();
    case kRecovered:
      // The fall through then redraws the player's side after the recovery.
      showTip(recovery_.tip(kSection, kSoldierRecoveryKeys, kHeroRecoveryKeys));
      [[fallthrough]];
    case kHeroChanged:
      return changeHeroInfo();
  }
}

void SelectHeroLayer::openHeroScreen() {
  // It must come out above whichever screen this one was opened on.
  const Node* top = this;
  while (top->getParent() != runningScene()) top = top->getParent();
  const int z = std::max(top->getZOrder(), kOverScreenZ);
  // Closes only when the hero screen did open and this one sits directly on the scene. As part of
  // another screen it stays and reloads its heroes later.
  if (editing_.open(z, {this, &SelectHeroLayer::heroScreenClosed}) && top == this) close();
}

void SelectHeroLayer::heroScreenClosed() {
  // The hero screen can report back after this one has closed; without a parent there is nothing
  // left to refresh.
  if (getParent()) postUpdate(kHeroScreenClosed);
}

void SelectHeroLayer::reloadHeroes() {
  awaitReply(GameState::shareState()->doLoadInfoPlayerHeroList(this, [this](int result, Dictionary* heroes) {
    // A reply without a list leaves the old heroes in place, and the result is still posted.
    if (heroes) heroes_ = heroes;
    postReply(result, kHeroChanged);
  }));
}

void SelectHeroLayer::recover() {
  if (const HeroState* hero = requireHero()) recovery_.request(*this, kRecovered, *hero);
}

void SelectHeroLayer::startPressed() {
  if (requireHero()) type_ == FightType::Npc ? checkBag() : checkTowerBag();
}

void SelectHeroLayer::attack(FightType type) {
  if (!requireHero()) return;
  // The pressed button settles the type here, because the request, the fight's parameters and
  // enterFight() read it later.
  type_ = type;
  if (type == FightType::PlayerOther && tutorial::isRunning()) return requestTutorialFight();
  // Only a truce with time left needs the player's consent; the answer then carries on at
  // checkBag() through kTruceWaived.
  if (Schedule::shareSchedule()->getTruceTime() <= 0) return checkBag();
  confirm(layout_.text("tip"), kTruceWaived, {kDialogZ, kTruceDialogTag});
}

void SelectHeroLayer::checkBag() {
  if (GameState::shareState()->getPlayerPackageRemainCount() > 0) return postUpdate(kBagChecked);
  // The dialog's callback posts the same code as a bag with room, so both ways go on to the health
  // check.
  addTo(this, PackageFullDialog::create([this] { postUpdate(kBagChecked); }), {kDialogZ, kDialogTag});
}

void SelectHeroLayer::checkTowerBag() {
  // Three free places pass, two bring up the dialog. Cancelling removes just the dialog and the
  // start ends there.
  if (GameState::shareState()->getPlayerPackageRemainCount() >= kTowerLootPlaces) return postUpdate(kBagChecked);
  const auto cancelled = [](Node* dialog) { dialog->removeFromParent(); };
  const auto confirmed = [this](Node* dialog) {
    dialog->removeFromParent();
    postUpdate(kBagChecked);
  };
  addTo(this, SkyLevelPackageDialog::create(cancelled, confirmed), {kDialogZ, kDialogTag});
}

void SelectHeroLayer::checkHealth() {
  const HeroState* hero = requireHero();
  if (!hero) return;
  // Asks first when health is below 60 percent: 60 of 100 gives 600 >= 600 and starts, 59 gives
  // 590 and asks. Multiplying in long long avoids both rounding and an int overflow.
  if (10LL * hero->getHp() >= 6LL * hero->getHpMax()) return requestStart();
  const auto confirmed = withButtonSound([this] {
    removeChildByTag(kDialogTag);
    postUpdate(kHealthChecked);
  });
  addTo(this,
        ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, layout_.text("startBattleDialogContent"), confirmed,
                              engine::HAlign::Center, layout_.text("startBattleDialogTitle")),
        {kDialogZ, kDialogTag});
}

void SelectHeroLayer::requestStart() {
  GameState* state = GameState::shareState();
  const int playerId = state->getPlayerId();
  const int heroId = viewState().getHeroUuid();
  // Fits the replies that carry neither fight id nor effect to startArrived(), passing 0 for both.
  const auto arrivedWithoutId = [this](int result, PlayerState* player, Dictionary* statuses, HeroState* hero,
                                       HeroState* enemyHero, Array* phalanxes, Array* enemyPhalanxes, int heroComboRate,
                                       int soldierComboRate) {
    startArrived(result, player, statuses, hero, enemyHero, phalanxes, enemyPhalanxes, 0, 0, heroComboRate,
                 soldierComboRate);
  };
  if (isAgainstPlayer() && enemy_) {
    awaitReply(
        state->doStartBattle(heroId, enemy_->getUuid(), type_, isRevenge_, this, &SelectHeroLayer::startArrived));
  } else if (type_ == FightType::Npc) {
    awaitReply(state->doFightWithNpc(playerId, heroId, this, arrivedWithoutId));
  } else if (type_ == FightType::SkyLevel && isFightAgain_) {
    // A repeated tower fight first buys a chance. That reply returns here with isFightAgain_
    // cleared, and the next branch then starts the challenge.
    awaitReply(state->doAddCurrentLevelChallengeChance(playerId, this, replyWith(kChanceBought)));
  } else if (type_ == FightType::SkyLevel) {
    awaitReply(state->doChallengeStart(playerId, towerLevel_, heroId, this, arrivedWithoutId));
  }
}

void SelectHeroLayer::startArrived(int result, PlayerState* player, Dictionary* statuses, HeroState* hero,
                                   HeroState* enemyHero, Array* phalanxes, Array* enemyPhalanxes, int fightId,
                                   int effect, int heroComboRate, int soldierComboRate) {
  // A reply that claims success but lacks a hero is turned into a failure, because the lines below
  // read the enemy hero and the fight needs both.
  if (result == result::kGameOk && (!hero || !enemyHero)) result = result::kFailed;
  if (result == result::kGameOk) {
    const std::string& enemyName = isAgainstPlayer() && enemy_ ? enemy_->getNickname() : enemyHero->getName();
    fight_ = engine::makeRetained<FightParams>();
    fight_->initWithParams(type_, player, statuses, hero, nullptr, phalanxes, enemyName, enemyHero, nullptr,
                           enemyPhalanxes, heroComboRate, soldierComboRate);
    fight_->setFightUuid(fightId);
    fight_->setEffect(effect);
    if (type_ == FightType::SkyLevel) fight_->setSkyLevel(towerLevel_);
  }
  // Posted last, so that fight_ is complete when the clash starts. On a failure the code below the
  // check is skipped and fight_ is left as it was.
  postReply(result, kStartAccepted);
}

// The server knows nothing of this fight, and the armies are such that it cannot be lost. As the armies are the drill's
// own and not the player's, so is the hero's health: a wound from an earlier fight does not fell him at the first blow,
// and as nothing of the drill is recorded, his own record keeps the wound.
void SelectHeroLayer::requestTutorialFight() {
  awaitReply(GameState::shareState()->doLoadInfoPlayer(this, [this](int result, PlayerState* player) {
    const std::vector<HeroState*> free = freeHeroes(heroes_);
    // The first free hero fights here, even if another is chosen. He is copied so that the listed
    // hero is not changed, and with no free hero the null makes startArrived() report a failure.
    HeroState* hero = free.empty() ? nullptr : engine::make<HeroState>(*free.front());
    if (hero) hero->setHp(hero->getHpMax());
    startArrived(result, player, Dictionary::create(), hero, enemyHero_, tutorialArmy(kTutorialSoldiers),
                 tutorialArmy(kTutorialEnemySoldiers), 0, 0, 0, 0);
    // fight_ is null if the reply was turned down. Setting the flag after the reply is posted is
    // early enough, as enterFight() reads it only after the clash.
    if (fight_) fight_->setIsShowTutorial(true);
  }));
}

void SelectHeroLayer::enterFight() {
  playStartSound();
  slot().clear();
  const bool isTutorial = fight_->getIsShowTutorial();
  // The drill's hero was not the player's choice, so he does not replace the one remembered as the
  // last fighter.
  if (!isTutorial) rememberFightingHero(fight_->getMyHeroState()->getUuid());
  if (isTutorial && tutorial::follow(step::kPlunder, step::kLeaveMap, getParent())) {
    NewPlayerModel3Object::sharedNewPlayerModel3Object()->SaveSpecialStepToServer(step::kLeaveMap);
  }
  engine::Scene* scene = routes().fightScene(fight_);
  if (!scene) return close();
  engine::Director& director = engine::Director::shared();
  // A pushed scene leaves the current one underneath to come back to; a tutorial fight is pushed
  // even when the screen was set to replace the scene.
  isReplaceScene_ && !isTutorial ? director.replaceScene(scene) : director.pushScene(scene);
  // The city must hear of a victory over the army at its gate, so this screen waits for that fight's end.
  if (type_ != FightType::Npc) return close();
  // Hidden and not removed, so that update() can later see the fight finished, tell the city of a
  // victory and close.
  setVisible(false);
}

}  // namespace tolvar
