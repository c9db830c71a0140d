/*
 * Presents the campaign's battles as cards in a sliding list and opens the map of the one chosen.
 * The constructor fills the shared `battleModel()`, from which the cards read their state. A tab
 * press records the choice in `selectedTab_`, and `update` then changes the list to match. A
 * tapped card starts a request; its reply waits in `cities_` and `progress_` until `handleUpdate`
 * writes it to the model, puts a `CrossLevelLayer` on the running scene and closes this screen.
 */
#include "screens/campaign/road/battle_layer.h"

#include "data/game_info.h"
#include "engine/actions/timed_actions.h"
#include "engine/graphics/texture_cache.h"
#include "net/game_state.h"
#include "platform/user_preferences.h"
#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/road/cross_level_layer.h"
#include "screens/campaign/road/map_rules.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/kit/slide_list.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/tutorial.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

using engine::Node;

constexpr char kLayoutFile[] = "BattleLayerUIConfig.xml";
constexpr char kSection[] = "BattleLayer";
constexpr int kCardSet = 1;
constexpr int kRows = 2;
constexpr int kColumns = 2;
constexpr engine::Point kCardOffset{15, 20};
constexpr int kComplete = 100;
constexpr int kTopZ = 100;

// The tabs take `kFirstTabTag + tab`, 12 to 16, so `kCloseTag` at 17 is the first free value after
// them. Another tab would need these moved.
enum Tag {
  kLockTag = 2,
  kCentreTag = 4,
  kLeftArrowTag,
  kRightArrowTag,
  kNameTag,
  kProgressCaptionTag,
  kProgressTag,
  kLevelCaptionTag,
  kLevelTag,
  kFirstTabTag,
  kCloseTag = 17,
  kMenuTag,
  kListTag,
  kTowerTag,
  kBusyTag,
  kToastTag,
};
enum Update { kCitiesArrived = 1 };

// Indexed by `Tab`, as is `kTabCallbacks` in `addMenu`; both must keep the order of that enum. The
// second entry is the tower's tab.
constexpr const char* kTabEntries[] = {"misBattleHistoryMenuItem", "misShuZhuanMenuItem", "misWeiZhuanMenuItem",
                                       "misWuZhuanMenuItem", "misWaiZhuanMenuItem"};

// Needs the player's state to be open and both table rows to exist. A battle that is open but has
// no `BattleViewInfo` is therefore drawn locked and does not answer a tap.
bool isOpen(int battleId) {
  const GameInfo* tables = GameInfo::sharedInfo();
  const BattleState* state = battleModel().battleState(battleId);
  return state && state->getOpen() && tables->getBattleInfo(battleId) && tables->getBattleViewInfo(battleId);
}

int battleCount(int tab) {
  return orEmpty(GameInfo::sharedInfo()->getFiveBattleInfo(chapterIdOfTab(tab)), &FiveBattleInfo::getBattleNum);
}

Node* createCard(const Layout& layout, int battleId) {
  const BattleInfo* info = GameInfo::sharedInfo()->getBattleInfo(battleId);
  const BattleState* state = battleModel().battleState(battleId);
  const int progress = orEmpty(state, &BattleState::getBattleProgress);

  // Each landscape has its own card.
  Node* card =
      layout.icon(nullptr, "FlagAndFrameSprite", "battle_card_" + std::to_string(battleBackground(battleId)) + ".png");
  // A tap on the card opens its map.
  if (isOpen(battleId)) engine::TextureCache::shared().decodeAhead(battleBackdropFile(battleId));
  layout.label(card, "ContentLabel", orEmpty(info, &BattleInfo::getBattleName), {.tag = kNameTag});
  if (isOpen(battleId)) {
    layout.caption(card, "FinishTextLabel", "CompleteDegree", {.tag = kProgressCaptionTag});
    layout.label(card, "FinishNumLabel", std::to_string(progress) + "%", {.tag = kProgressTag});
  } else {
    card->setColor(engine::kGray);
    layout.sprite(card, "LockSprite", {.tag = kLockTag});
    layout.caption(card, "LevelTextLabel", "King", {.tag = kLevelCaptionTag});
    // The level in the player's state takes precedence; the table's value serves when there is no
    // state for the battle.
    const int level = state ? state->getOpenLockLevel() : orEmpty(info, &BattleInfo::getOpenLockLevel);
    layout.label(card, "levelNumLabel", std::to_string(level) + layout.text("LevelOpenLock"), {.tag = kLevelTag});
  }
  if (progress >= kComplete) layout.sprite(card, "FlagSprite");
  return card;
}

void blink(Node* arrow) {
  // A hidden arrow is left out because blinking switches visibility and could bring it into view.
  if (arrow->isVisible()) arrow->runAction(engine::Blink::create(1.0f, 2));
}

}  // namespace

BattleLayer::BattleLayer(engine::Dictionary* heroes, PlayerState* player, engine::Dictionary* battles) {
  BattleModel3Object& model = battleModel();
  // The model must be filled before `createBattleLayer`, whose cards look up their battle state in
  // it.
  model.setHeroList(heroes);
  model.setPlayerState(player);
  model.setBattleStateDict(battles);
  model.setCurFiveCityIndex(kHistoryTab);
  // With no stored preference the default of 1 counts as needing the introduction.
  model.setIsNeedIntroduce(kvo::UserPreferences::getInt32(kIntroducePreference, 1) != 0);

  addShade();
  const Layout layout(kLayoutFile, kSection);
  layout.add(this, "scale9SpriteBg");
  centre_ = layout.add(this, "scale9SpriteCenter", {.tag = kCentreTag});
  leftArrow_ = layout.sprite(this, "sprLeft", {.tag = kLeftArrowTag});
  rightArrow_ = layout.sprite(this, "sprRight", {.tag = kRightArrowTag});
  // Ends in `showArrows`, so both arrows must exist by now; their pointers have no initial value.
  createBattleLayer();
  addMenu(layout);
  addToast({kTopZ, kToastTag});
  addBusyIndicator({kTopZ, kBusyTag});
  tutorial::follow(step::kOpenCampaign, step::kPickBattle, this);
  makeModal();
}

void BattleLayer::addMenu(const Layout& layout) {
  auto* menu = addTo(this, engine::Menu::createAtOrigin(), {.tag = kMenuTag});
  using TabCallback = void (BattleLayer::*)();
  static constexpr std::array<TabCallback, kTabCount> kTabCallbacks{
      &BattleLayer::menuBattleHistoryMenuItemCallback, &BattleLayer::menuShuZhuanMenuItemCallback,
      &BattleLayer::menuWeiZhuanMenuItemCallback, &BattleLayer::menuWuZhuanMenuItemCallback,
      &BattleLayer::menuWaiZhuanMenuItemCallback};
  for (int tab = 0; tab < kTabCount; ++tab) {
    tabs_[tab] = layout.button(menu, kTabEntries[tab], {this, kTabCallbacks[tab]}, {.tag = kFirstTabTag + tab});
  }
  // Holds until `update` sets the visibility from `getIsNeedSkyTab()`.
  tabs_[kTowerTab]->setVisible(true);
  layout.button(menu, "miscloseMenuItem", [this] { close(); }, {.tag = kCloseTag});
}

void BattleLayer::selectTab(int tab) {
  // Also keeps a second tower from being added when its tab is pressed again.
  if (tab == selectedTab_) return;
  if (tab != kTowerTab) {
    removeChildByTag(kTowerTag);
  } else if (!addTo(this, routes().tower(), {.tag = kTowerTag})) {
    // Without a tower to add, `selectedTab_` keeps its value and the current tab stays in force.
    return;
  }
  selectedTab_ = tab;
  centre_->setVisible(tab != kTowerTab);
}

void BattleLayer::createBattleLayer() {
  const Layout layout(kLayoutFile, kSection, kCardSet);
  const int count = battleCount(shownTab_);
  list_ = addTo(this, createSlideList(layout, kRows, kColumns, count, false), {.tag = kListTag});
  list_->setDelegate(this);
  for (int index = 0; index < count; ++index) {
    // Battle ids follow the chapter's id: if that were 200, the first card would be 201 and the
    // fourth 204. The id becomes the card's tag, which `selected2` reads back.
    const int battleId = chapterIdOfTab(shownTab_) + index + 1;
    Node* card = addTo(list_->getLayerForChild(), createCard(layout, battleId), {.tag = battleId});
    card->setPosition(list_->cellPosition(index) + kCardOffset);
    list_->setContainerWidth(card->getContentSize().width);
    list_->setContainerHeight(card->getContentSize().height);
  }
  showArrows(false, true);
}

// Builds the list anew and puts it back at the scroll offset kept in the model. The offset is
// cleared once read, so a later rebuild starts from the left end unless a new one has been stored.
void BattleLayer::reCreateBattleLayer() {
  removeList();
  createBattleLayer();
  const engine::Point offset = battleModel().getSlideLayerPos();
  battleModel().setSlideLayerPos({});
  list_->getLayerForChild()->setPosition(offset);
  // Where the last card now lies on the x axis: a cell at 900 with an offset of -300 gives 900 +
  // 15 - 300 = 615. The right arrow shows while that is at or beyond the visible edge.
  const float lastCard = list_->cellPosition(battleCount(shownTab_) - 1).x + kCardOffset.x + offset.x;
  showArrows(offset.x < 0, lastCard >= list_->getVisibleRect().maxX());
}

void BattleLayer::removeList() {
  removeChildByTag(kListTag);
  // The pointer would otherwise outlast the removed list; `handleUpdate` tests it before reading
  // the scroll position.
  list_ = nullptr;
  showArrows(false, false);
}

void BattleLayer::showArrows(bool left, bool right) {
  // One page holds 2 x 2 cards, so four battles never show an arrow and five may.
  const bool scrolls = battleCount(shownTab_) > kRows * kColumns;
  // Stopped before the visibility is set, or a blink still running could change it again.
  for (Node* arrow : {leftArrow_, rightArrow_}) arrow->stopAllActions();
  leftArrow_->setVisible(scrolls && left);
  rightArrow_->setVisible(scrolls && right);
}

// The list is at its left end, so the right arrow alone is shown and blinks to point to the
// remaining cards.
void BattleLayer::hasMoveLeft() {
  showArrows(false, true);
  blink(rightArrow_);
}

void BattleLayer::hasMoveRight() {
  showArrows(true, false);
  blink(leftArrow_);
}

void BattleLayer::update(float dt) {
  BattleModel3Object& model = battleModel();
  if (model.getHasUpdateBattleStateDict()) {
    model.setHasUpdateBattleStateDict(false);
    reCreateBattleLayer();
  }
  if (shownTab_ != selectedTab_) {
    shownTab_ = selectedTab_;
    model.setCurFiveCityIndex(shownTab_);
    removeList();
    // The history tab alone has a card list. For the other four `list_` stays null and the arrows
    // stay hidden.
    if (shownTab_ == kHistoryTab) createBattleLayer();
  }
  // Restores the highlight whenever the selected tab has lost it, clearing all tabs first so that
  // one remains lit.
  if (!tabs_[selectedTab_]->isSelected()) {
    for (engine::MenuItem* tab : tabs_) tab->unselected();
    tabs_[selectedTab_]->selected();
  }
  tabs_[kTowerTab]->setVisible(model.getIsNeedSkyTab());
  Screen::update(dt);
}

void BattleLayer::selected2(engine::Object* card) {
  playButtonSound();
  // The model learns of the battle only with its cities: the last battle's map may still lie beneath this screen.
  chosenBattle_ = tagOf(card);
  // A closed battle gives the button sound but sends no request.
  if (!isOpen(chosenBattle_)) return;
  GameState* state = GameState::shareState();
  awaitReply(state->doGetBattleCitiesEvaluate(state->getPlayerId(), chosenBattle_, this,
                                              &BattleLayer::GetBattleCitiesEvaluate));
}

// Holds the reply in members, as `postReply` passes on just the result and a code.
void BattleLayer::GetBattleCitiesEvaluate(int result, engine::Dictionary* cities, int progress) {
  cities_ = cities;
  progress_ = progress;
  postReply(result, kCitiesArrived);
}

void BattleLayer::handleUpdate(int) {
  BattleModel3Object& model = battleModel();
  model.setCurBattleID(chosenBattle_);
  model.setBattleCityStateDict(cities_);
  model.setBattleProgress(progress_);
  // This check and the next take no arguments and go by what the model holds, so battle, cities
  // and progress must be set before them.
  model.setIsFinishAllBattleCity(model.CheckIsFinishAllBattleCity());
  model.setIsPassLvToOpenNextBattle(model.CheckIsPassLvToOpenNextBattle());
  model.setIsFirstTimeEnterBattle(orEmpty(model.battleState(chosenBattle_), &BattleState::getFirstTime) != 0);
  // Kept in the model because this screen is about to close; `reCreateBattleLayer` reads it.
  if (list_) model.setSlideLayerPos(list_->getLayerForChild()->getPosition());

  // Removes an earlier map so that a single child carries the tag. `CrossLevelLayer::create` is
  // given no arguments, so the model has to be complete by this point.
  runningScene()->removeChildByTag(kBattleMapTag);
  addTo(runningScene(), CrossLevelLayer::create(), {.tag = kBattleMapTag});
  close();
  beforeGameModel().setIsInBattle(true);
}

// Acts on a lost session alone and does not call the base handler. After any other failure the
// screen stays open, and the model still holds the former battle, since it is written on success.
void BattleLayer::handleFailure(int result) {
  if (result == result::kSessionLost) returnToTitle();
}

}  // namespace tolvar
