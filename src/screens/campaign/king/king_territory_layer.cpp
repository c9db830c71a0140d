/*
 * Lists the cities in occupyDetail_ as rows with level, name and yields, each with a button that
 * sets the city free. The city's uuid is the thread through the code: it is the tag of the button,
 * liberateMenuItemCallback reads it back and sends it, and the reply comes in through
 * liberateCallback. A success reaches handleUpdate, which rebuilds the rows and lowers the count
 * shown above them. The count is kept apart from the rows, so both have to be brought up to date.
 */
#include "screens/campaign/king/king_territory_layer.h"

#include "data/building_info.h"
#include "engine/actions/actions.h"
#include "net/game_state.h"
#include "screens/common/kit/row_menu.h"
#include "screens/common/kit/scroll_arrows.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

enum Tag { kTagList, kTagArrowUp, kTagArrowDown, kTagCount, kTagToast, kTagEmpty, kTagBusy };

constexpr int kRowZ = 1;
constexpr int kArrowZ = 4;
constexpr int kCountZ = 5;
constexpr int kToastZ = 8;
constexpr int kBusyZ = 7;
constexpr int kCaptionZ = 5;

constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseSmall = 0.8f;
constexpr float kPulseLarge = 0.95f;
constexpr const char* kBuildingFrame = "u_01_30.png";

}  // namespace

// A null record becomes an empty one, so the rest of the class can use occupyDetail_ unchecked.
// count_ and list_ have to be made before showCount and refreshTerritoryMenu, which use them at
// once.
KingTerritoryLayer::KingTerritoryLayer(engine::Dictionary* occupyDetail, int occupyNum, int occupyNumMax)
    : occupyDetail_(occupyDetail ? occupyDetail : engine::Dictionary::create()),
      occupyNum_(occupyNum),
      occupyNumMax_(occupyNumMax) {
  layout_.add(this, "pBG2");
  engine::Node* icon = layout_.sprite(this, "sprIcon");
  // After the first shrink the icon swings between 0.8 and 0.95 of its size, one second for a full
  // round.
  icon->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(kPulseSeconds, kPulseSmall), engine::ScaleTo::create(kPulseSeconds, kPulseLarge))));
  count_ = layout_.label(this, "pBMFontOccupyCount", "", {kCountZ, kTagCount});
  showCount();
  layout_.caption(this, "pBMFontOccupyCity", "occupyCity");
  layout_.caption(this, "pBMFontIncomeCity", "income");
  list_ = layout_.scrollMenu(this, "pTerritoryMenu", {kRowZ, kTagList});
  ScrollArrows::attach(list_, layout_.sprite(this, "sprArrowUp", {kArrowZ, kTagArrowUp}),
                       layout_.sprite(this, "sprArrowDown", {kArrowZ, kTagArrowDown}));
  addToast({kToastZ, kTagToast});
  addBusyIndicator({kBusyZ, kTagBusy});
  refreshTerritoryMenu();
}

void KingTerritoryLayer::showCount() {
  count_->setString(std::to_string(occupyNum_) + "/" + std::to_string(occupyNumMax_));
}

// Rebuilds every row from the record instead of editing single ones, so it serves both the first
// filling and a change.
void KingTerritoryLayer::refreshTerritoryMenu() {
  list_->removeAllChildren();
  for (auto [id, city] : occupyDetail_->entries<OccupyDetailState>()) {
    Node* row = layout_.quietCell(list_, "pMenuItemSprite", createSprite(*city), createSprite(*city),
                                  {this, &KingTerritoryLayer::scrollMenuCallback}, {kRowZ, city->getOtherUuid()});
    addLiberateButton(row, *city);
  }
  if (occupyDetail_->empty()) {
    // The hint outlives a refresh because it hangs on the layer and not on the list, so it is
    // added only if it is not there yet.
    if (!getChildByTag(kTagEmpty)) layout_.caption(this, "pTtfTip", "tip2", {kCountZ, kTagEmpty});
  } else {
    removeChildByTag(kTagEmpty);
  }
}

engine::Node* KingTerritoryLayer::createSprite(const OccupyDetailState& city) const {
  engine::Sprite* cell = engine::Sprite::create("png/point.png");
  cell->setAnchorPoint({0, 0});
  engine::Node* background = layout_.add(cell, "pBG");
  // The row takes its size from the background, not from the point image that merely carries the
  // parts.
  cell->setContentSize(background->getContentSize());
  engine::Sprite* frame = layout_.icon(cell, "sprBuildingFrameBG", kBuildingFrame);
  layout_.sprite(frame, "sprBuildingFrame");
  layout_.icon(cell, "sprBuildingIcon", BuildingInfo::getCityIcon(city.getOtherPalaceLv()));
  layout_.label(cell, "pBMFontLv", "Lv" + std::to_string(city.getOtherLv()));
  layout_.add(cell, "sprNameBG");
  layout_.label(cell, "pTtfName", city.getOtherName());
  layout_.sprite(cell, "sprCoinIcon");
  layout_.label(cell, "pTtfCoin", "+" + std::to_string(city.getCoin()));
  layout_.sprite(cell, "sprProvisions");
  layout_.label(cell, "pTtfProvisions", "+" + std::to_string(city.getProvisions()));
  return cell;
}

// The button carries the uuid as its tag, the only way the callback learns which city was meant.
void KingTerritoryLayer::addLiberateButton(Node* row, const OccupyDetailState& city) {
  Node* button = layout_.button(RowMenu::add(layout_, "pLiberateMenu", row, *list_), "pLiberateMenuItem",
                                {this, &KingTerritoryLayer::liberateMenuItemCallback}, {1, city.getOtherUuid()});
  centered(layout_.caption(button, "pBMFont", "buttonTip1", {kCaptionZ}));
}

void KingTerritoryLayer::liberateMenuItemCallback(engine::Object* item) {
  awaitReply(GameState::shareState()->doLiberate(tagOf(item), false, this, &KingTerritoryLayer::liberateCallback));
}

void KingTerritoryLayer::handleUpdate(int code) {
  if (code != kLiberated) return;
  refreshTerritoryMenu();
  // The total is counted down here by hand; it is not derived from the rows.
  --occupyNum_;
  showCount();
  showTip(layout_.text("tip"));
}

void KingTerritoryLayer::handleFailure(int result) {
  // Stored first, because getErrorCode on the next line reads it.
  errorCode_ = result;
  Screen::handleFailure(getErrorCode());
}

}  // namespace tolvar
