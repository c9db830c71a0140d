/*
 * Lets the player send one hero against the defender of the model's current city. init() checks
 * the model and builds the view; the chosen hero is looked up in the model each time, so the
 * picker and the editor pass their changes through it. Requests report back as codes, which
 * handleUpdate() turns into the next step. Start goes through a hit point check and a bag check,
 * then waits for two replies before enterFight() pushes the fight scene. Once update() sees that
 * fight marked as finished, fightEnded() reports the result and closes the layer.
 */
#include "screens/campaign/road/pre_fighting_layer.h"

#include <numeric>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "data/rules/army_rules.h"
#include "engine/widgets/bitmap_label.h"
#include "net/game_state.h"
#include "screens/campaign/road/cross_level_layer.h"
#include "screens/campaign/road/pre_fighting_selected_hero_layer.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using engine::Node;

constexpr char kLayoutFile[] = "PreFightingLayerUIConfig.xml";
constexpr char kSection[] = "PreFightingLayer";
constexpr int kLowHpSet = 1;
constexpr int kFullBagSet = 2;
constexpr int kMenuZ = 10;
constexpr int kTopZ = 100;
constexpr int kNobody = -1;

// The numbering has gaps: pictures take 0 to 8, texts 19 to 27 and the menu 37 to 42. A new tag
// shifts those after it up to the next explicit value.
enum Tag {
  kFoodIconTag,
  kHeroIconTag,
  kHeroFrameTag,
  kHeroNamePlateTag,
  kHeroInfoPlateTag,
  kEnemyIconTag,
  kEnemyHeroNamePlateTag,
  kEnemyNicknamePlateTag,
  kEnemyInfoPlateTag,
  kTitleTag = 19,
  kFoodTag,
  kHeroNameTag,
  kNicknameTag,
  kSoldierCountTag,
  kEnemyHeroNameTag,
  kEnemyNicknameTag,
  kEnemySoldierCountTag,
  kEnemyWordsTag,
  kRecoverTag = 37,
  kEditTag,
  kChooseTag,
  kCancelTag,
  kStartTag,
  kMenuTag,
  kBusyTag = 44,
  kToastTag,
  kDialogTag,
};
enum Update { kEditDataArrived = 1, kHeroesReloaded, kStartAccepted, kRecovered };

// Null when there is no city for the model's id. init() refuses to build the layer then, which is
// why enterFight() dereferences the result directly.
const BattleCityInfo* chosenCity() {
  return GameInfo::sharedInfo()->getBattleCityInfo(battleModel().getCurBattleCityID());
}

// The model's choice may be left from an earlier visit.
HeroState* chosenHero() {
  // A hero that is gone or no longer free counts as no choice, so callers need to test only for
  // null.
  HeroState* hero = battleModel().hero(battleModel().getSelectedUuid());
  return hero && hero->getState() == hero_state::kFree ? hero : nullptr;
}

bool hasSeveralHeroes() { return battleModel().getHeroListKey().size() >= 2; }

// Made without a parent, because showDialog() hands the title to the dialog.
Node* dialogTitle(int set, const std::string& key) {
  return Layout(kLayoutFile, kSection, set).caption(nullptr, "titleBMF", key);
}

Node* fullBagTitleAfterLowHp() {
  Node* title = engine::BitmapLabel::create(languageText(kSection, "NoEnoughSpaceTitle"), "font/NewWord1.fnt", 200);
  title->setScale(0.85f);
  title->setAnchorPoint({});
  title->setPosition(350, 310);
  return title;
}

engine::MenuCallback closingDialog(std::function<void()> then = {}) {
  return [then] {
    playStartSound();
    // Removal comes before then, because then may open another dialog under the same tag: OK on
    // the hit point warning leads on to checkBag().
    runningScene()->removeChildByTag(kDialogTag);
    if (then) then();
  };
}

}  // namespace

bool PreFightingLayer::init() {
  BattleModel3Object& model = battleModel();
  const BattleCityInfo* city = chosenCity();
  // The steps below dereference the defending hero and the defence, so a model without them has to
  // stop here.
  if (!city || !model.getNPCHeroState() || !model.getNPCState()) return false;
  // Must precede addTexts(), which reads the selection back through chosenHero(). Without a
  // preferred hero the earlier selection stays.
  if (const HeroState* hero = preferredHero(model.getHeroList())) model.setSelectedUuid(hero->getUuid());

  const Layout layout(kLayoutFile, kSection);
  addPictures(layout);
  addVersusSign(layout, this);
  addTexts(layout, *city);
  addMenu(layout);
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  makeModal();
  tutorial::advance(step::kPickCity, step::kAboutFighting, this);
  return true;
}

// The frames and portraits come first, so that every text lies above them.
void PreFightingLayer::addPictures(const Layout& layout) {
  layout.addAll(this, {"scale9SpriteBg", "scale9SpriteInside", "TitleSprite"});
  layout.sprite(this, "NeedFoodSprite", {.tag = kFoodIconTag});
  // The frame named here serves only until showHero() sets the hero's picture or hides the sprite.
  heroIcon_ = layout.icon(this, "MyHeroIconSprite", "u_06_00.png", {.tag = kHeroIconTag});
  layout.add(this, "MyHeroIconFrameSprite", {.tag = kHeroFrameTag});
  layout.add(this, "MyHeroNameBGSprite", {.tag = kHeroNamePlateTag});
  layout.add(this, "MyHeroInfoBGSprite", {.tag = kHeroInfoPlateTag});
  layout.icon(this, "ProtectHeroIconSprite", battleModel().getNPCHeroState()->getPicture(), {.tag = kEnemyIconTag});
  layout.add(this, "ProtectHeroNameBGSprite", {.tag = kEnemyHeroNamePlateTag});
  layout.add(this, "ProtectNameBGSprite", {.tag = kEnemyNicknamePlateTag});
  layout.add(this, "ProtectInfoBGSprite", {.tag = kEnemyInfoPlateTag});
  layout.add(this, "ProtectWordBGSprite");
}

void PreFightingLayer::addTexts(const Layout& layout, const BattleCityInfo& city) {
  const NPCState& defence = *battleModel().getNPCState();
  layout.label(this, "TitleLabel", city.getCityName(), {.tag = kTitleTag});
  // The remaining fights appear only once the best grade has reached the passing grade, and only
  // if the city limits its fights.
  if (defence.getHighestEvaluate() >= rules::kPassingGrade &&
      defence.getAllowFightingNum() != NPCState::kUnlimitedFights) {
    layout.caption(this, "BattleCountRemainTextLabel", "BattleCountRemain");
    layout.label(this, "BattleCountRemainLabel", std::to_string(defence.getFightCountRemain()));
    layout.label(this, "BattleTotalCountLabel", "/ " + std::to_string(defence.getAllowFightingNum()));
  }

  heroName_ = layout.label(this, "MyHeroNameLabel", {}, {.tag = kHeroNameTag});
  const PlayerState* player = hasSeveralHeroes() ? battleModel().getPlayerState() : nullptr;
  layout.label(this, "MyNickNameLabel", player ? player->getNickname() : "", {.tag = kNicknameTag});
  layout.caption(this, "MyHeroSoldierCountTextBMF", "SoldierCount");
  soldierCount_ = layout.label(this, "MyHeroSoldierCountLabel", {}, {.tag = kSoldierCountTag});

  layout.label(this, "ProtectHeroNameLabel", city.getProtectHeroName(), {.tag = kEnemyHeroNameTag});
  layout.label(this, "ProtectNickNameLabel", city.getNPCNickName(), {.tag = kEnemyNicknameTag});
  layout.caption(this, "ProtectHeroSoldierCountTextBMF", "SoldierCount");
  // The start value 0LL makes the sum run in long long; a plain 0 would add in int.
  const auto soldiers = std::accumulate(defence.getSoldierCounts().begin(), defence.getSoldierCounts().end(), 0LL);
  layout.label(this, "ProtectHeroSoldierCountLabel", std::to_string(soldiers), {.tag = kEnemySoldierCountTag});

  layout.caption(this, "NeedFoodBMF", "NeedFood");
  food_ = layout.label(this, "NeedFoodLabel", {}, {.tag = kFoodTag});
  layout.label(this, "ProtectHeroSayLabel", city.getEnterCityText(), {.tag = kEnemyWordsTag});

  const HeroState* hero = chosenHero();
  showHero(hasSeveralHeroes() ? hero : nullptr);
  // Must follow showHero(), which writes "0" as the food when it gets null. With a single hero the
  // portrait stays hidden, yet the cost for that hero still shows here.
  food_->setString(hero ? foodCostText(*hero) : "");
}

void PreFightingLayer::addMenu(const Layout& layout) {
  menu_ = addTo(this, engine::Menu::createAtOrigin(), {kMenuZ, kMenuTag});
  // Editing takes two steps: load() fetches the data, and handleUpdate() opens the editor on
  // kEditDataArrived. Nothing is requested while there is no hero screen to open.
  const auto edit = [this] {
    if (routes().heroScreen.available()) editing_.load(*this, kEditDataArrived);
  };
  // The picker lies on the running scene, above this layer, and answers through the model's update
  // flag instead of a callback.
  const auto choose = [] { addTo(runningScene(), PreFightingSelectedHeroLayer::create(), {kOverScreenZ}); };
  layout.button(menu_, "misFastRecoverMenuItem", {this, &PreFightingLayer::recover}, "FastRecoverBMF", "Recover",
                {.tag = kRecoverTag});
  layout.button(menu_, "misEditMenuItem", edit, "EditBMF", "Edit", {.tag = kEditTag});
  layout.button(menu_, "misSelectedHeroMenuItem", choose, "SelectedHeroBMF", "SelectedHero", {.tag = kChooseTag});
  layout.button(menu_, "misCancelMenuItem", {this, &PreFightingLayer::leave}, {.tag = kCancelTag});
  Node* start = layout.item(menu_, "misStartMenuItem", {this, &PreFightingLayer::startPressed}, {.tag = kStartTag});
  centered(layout.caption(start, "StartBMF", "StartBattle"));
}

void PreFightingLayer::showHero(const HeroState* hero) {
  heroIcon_->setVisible(hero != nullptr);
  if (hero) heroIcon_->setFrameName(hero->getPicture());
  heroName_->setString(orEmpty(hero, &HeroState::getName));
  soldierCount_->setString(hero ? std::to_string(hero->getSoldierCount()) : "");
  food_->setString(hero ? foodCostText(*hero) : "0");
}

void PreFightingLayer::update(float dt) {
  Screen::update(dt);
  // Ending the fight closes this layer, so the hero is not refreshed afterwards.
  if (fight_ && fight_->getIsFinished()) return fightEnded();
  if (!battleModel().getIsNeedToUpdateHeroShowMsg()) return;
  // Cleared as it is taken, so one pick causes one refresh.
  battleModel().setIsNeedToUpdateHeroShowMsg(false);
  showHero(chosenHero());
}

void PreFightingLayer::handleUpdate(int code) {
  switch (code) {
    case kEditDataArrived:
      editing_.open(kOverScreenZ, {this, &PreFightingLayer::reloadHeroes});
      break;
    case kHeroesReloaded:
      return applyReloadedHeroes();
    case kStartAccepted:
      return enterFight();
    case kRecovered:
      showHero(chosenHero());
      showTip(recovery_.preFightTip());
      return postToCity(city_code::kReloadPlayer);
  }
}

void PreFightingLayer::recover() {
  const HeroState* hero = chosenHero();
  if (!hero) return tellNoHero();
  recovery_.request(*this, kRecovered, *hero);
}

void PreFightingLayer::reloadHeroes() {
  GameState* state = GameState::shareState();
  // One code stands for both replies, since applyReloadedHeroes() writes heroes_ and player_ to
  // the model together. The join is set up before its parts are made.
  joinReplies(replies_, 2, kHeroesReloaded);
  // The second request goes out only if the first one did, and awaitReply() gets false if either
  // could not start.
  awaitReply(state->doLoadInfoPlayerHeroList(this, replies_.part([this](Dictionary* heroes) { heroes_ = heroes; })) &&
             state->doLoadInfoPlayer(this, replies_.part([this](PlayerState* player) { player_ = player; })));
}

void PreFightingLayer::applyReloadedHeroes() {
  BattleModel3Object& model = battleModel();
  model.setHeroList(heroes_);
  model.setPlayerState(player_);
  const std::vector<HeroState*> free = freeHeroes(heroes_);
  if (free.empty()) return;
  // The earlier choice may have stopped being free during editing. The first free hero then takes
  // its place, provided the player has at least two heroes.
  if (!chosenHero() && hasSeveralHeroes()) model.setSelectedUuid(free.front()->getUuid());
  showHero(chosenHero());
}

// Gives the map its menu back before closing. Cancel, turning back at the bag warning and a lost
// fight all end here.
void PreFightingLayer::leave() {
  CrossLevelLayer::enableMenuOfShownMap();
  close();
}

void PreFightingLayer::startPressed() {
  playStartSound();
  const HeroState* hero = chosenHero();
  if (!hero) return tellNoHero();
  // Passes above 60 per cent of full hit points, in whole numbers: 61 of 100 gives 610 > 600 and
  // goes on to the bag, while 60 of 100 gives 600 > 600, which fails and brings up the warning.
  // The LL factors keep the products out of int.
  if (10LL * hero->getHp() > 6LL * hero->getHpMax()) return checkBag(dialogTitle(kFullBagSet, "NoEnoughSpaceTitle"));
  showDialog(dialogTitle(kLowHpSet, "NoEnoughHp"), "HpIsTooLow",
             closingDialog([this] { checkBag(fullBagTitleAfterLowHp()); }), closingDialog());
}

// The last check before the request. One free place is enough; with a full bag, OK starts the
// fight all the same and Cancel leaves the layer.
void PreFightingLayer::checkBag(Node* title) {
  if (GameState::shareState()->getPlayerPackageRemainCount() > 0) return requestStart();
  Node* dialog = showDialog(title, "NoEnoughSpaceContent", closingDialog([this] { requestStart(); }),
                            closingDialog([this] { leave(); }));
  // The buttons here choose between fighting and going back to the city, so their captions are
  // replaced. An entry that the dialog lacks is passed over.
  for (const auto& [entry, key] : {std::pair("OKLabel", "GotoFight"), std::pair("CancelLabel", "BackCity")}) {
    if (auto* caption = dialog->findByName<engine::Label>(entry)) caption->setString(languageText(kSection, key));
  }
}

void PreFightingLayer::tellNoHero() { showDialog(nullptr, "NotAvailableHero", closingDialog(), nullptr); }

Node* PreFightingLayer::showDialog(Node* title, const std::string& key, engine::MenuCallback ok,
                                   engine::MenuCallback cancel) {
  // An empty cancel callback is what selects the dialog with a single button.
  const auto variant = cancel ? CustomDialogVariant::OkAndCancel : CustomDialogVariant::OkOnly;
  return addTo(runningScene(), CustomDialog::create(title, languageText(kSection, key), ok, cancel, variant),
               {kOverScreenZ, kDialogTag});
}

void PreFightingLayer::requestStart() {
  const int heroId = battleModel().getSelectedUuid();
  joinReplies(replies_, 2, kStartAccepted);
  const auto keepFormation = replies_.part([this, heroId](const PhalanxMap* formations) {
    // A hero without a stored formation gets an empty one; at() is reached only for an id that the
    // map contains.
    formation_ = formations->contains(heroId) ? formations->at(heroId) : HeroFormation{};
  });
  const auto keepStart = replies_.part([this](Dictionary* statuses, int heroComboRate, int soldierComboRate) {
    BattleFightStart(statuses, heroComboRate, soldierComboRate);
  });
  GameState* state = GameState::shareState();
  // The formation is asked for first, so no fight is started on the server if that request cannot
  // go out.
  awaitReply(
      state->doLoadInfoPlayerPhalanx(this, keepFormation) &&
      state->doBattleFightStart(state->getPlayerId(), battleModel().getCurBattleCityID(), heroId, this, keepStart));
}

// Only stores the answer. The scene opens in enterFight(), when the formation has arrived as well.
void PreFightingLayer::BattleFightStart(Dictionary* statuses, int heroComboRate, int soldierComboRate) {
  statuses_ = statuses;
  heroComboRate_ = heroComboRate;
  soldierComboRate_ = soldierComboRate;
}

void PreFightingLayer::enterFight() {
  const BattleModel3Object& model = battleModel();
  const BattleCityInfo& city = *chosenCity();
  HeroState* hero = chosenHero();
  // The replies come some time after Start was pressed, so the choice is tested again.
  if (!hero) return tellNoHero();
  rememberFightingHero(hero->getUuid());

  auto* fight = engine::make<FightParams>();
  fight->initWithParams(FightType::Battle, GameState::shareState()->getPlayerState(), statuses_, hero, nullptr,
                        phalanxesOf(hero->getUuid(), formation_), city.getNPCNickName(), model.getNPCHeroState(),
                        nullptr, phalanxesOf(kNobody, formationOf(*model.getNPCState())), heroComboRate_,
                        soldierComboRate_);
  fight->setCityId(model.getCurBattleCityID());
  fight->setWinWords(city.getGameVictorText());
  fight->setFailWords(city.getGameFailedText());
  fight->setBattleTmx("tmx/" + city.getBattleTmx());
  fight->setEnemyHeroName(city.getProtectHeroName());
  fight->setIsShowTutorial(tutorial::isRunning());

  engine::Scene* scene = routes().fightScene(fight);
  // Returns before fight_ is set and the menu disabled, so Start can be pressed again.
  if (!scene) return;
  fight_ = fight;
  engine::Director::shared().pushScene(scene);
  // Nothing enables this menu again, because fightEnded() closes the layer whether the fight was
  // won or lost.
  menu_->setEnabled(false);
}

void PreFightingLayer::fightEnded() {
  const bool won = fight_->getResult() == FightParams::kWon;
  // Lowering the mark keeps update() from ending the same fight twice.
  fight_->setIsFinished(false);
  battleModel().setIsBattleFinish(true);
  battleModel().setIsWin(won);
  // After a win the map enables itself, with the victory dialogue.
  won ? close() : leave();
}

}  // namespace tolvar
