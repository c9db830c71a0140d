/*
 * Runs a modal dialog that lists the bag's strengthened pieces, previews the level the destination
 * would reach and asks the server for the shift. Filling the list chooses the first source, and a
 * tap on another item goes through the same chooseSource. The reply callback keeps the result code
 * and posts it; on success handleUpdate leaves kShifted in the equipment screen's mailbox and
 * closes. The stone is looked for in that mailbox's treasures, so they must be set before the
 * dialog is created, or the shift button stays disabled.
 */
#include "screens/heroes/equipment/equipment_shift_layer.h"

#include "data/game_info.h"
#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/rules/item_rules.h"
#include "net/game_state.h"
#include "screens/heroes/equipment/equip_layer.h"
#include "screens/heroes/equipment/equipment_list.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

// Posted by the reply callback and awaited by handleUpdate, which ignores other codes.
constexpr int kShiftDone = 1;

// The source icon and shade are children of sourceFrame_, while the two level labels hang on the
// layer itself. A lookup by tag must start from the right parent.
enum Tag : int {
  kTagMenu = 1,
  kTagList = 2,
  kTagSourceLevel = 3,
  kTagShiftLevel = 4,
  kTagSourceIcon = 5,
  kTagSourceShade = 6,
  kTagBusy = 20,
  kTagToast = 21,
};

// The factors depend on the piece's own use level, type and rank, so shiftLv needs one set for the
// source and another for the destination.
rules::StrengthenFactors factorsOf(const EquipmentState& piece) {
  return rules::StrengthenFactors::of(GameInfo::sharedInfo()->getParameterFile(), piece.getUseLv(),
                                      piece.getEquipmentType(), piece.getRank());
}

engine::Dictionary* treasures() { return EquipLayerViewState::shareViewState()->getMapTreasureList(); }

/// The client id of the last shift stone in the bag, or 0.
int shiftStoneId() {
  // 0 doubles as "no stone": init tests for it to set hasShiftStone. A missing treasure list gives
  // the same answer as a bag without stones.
  int id = 0;
  if (engine::Dictionary* bag = treasures()) {
    for (const TreasureState* stack : bag->all<TreasureState>()) {
      if (stack->getId() == treasure_id::kShiftStone) id = stack->getUuid();
    }
  }
  return id;
}

}  // namespace

// Gives null when init refuses a null destination, so the caller must check before showing the
// layer.
EquipmentShiftLayer* EquipmentShiftLayer::create(EquipmentState* destination, engine::Dictionary* bagEquipment,
                                                 int heroId) {
  auto* layer = engine::make<EquipmentShiftLayer>();
  return layer->init(destination, bagEquipment, heroId) ? layer : nullptr;
}

bool EquipmentShiftLayer::init(EquipmentState* destination, engine::Dictionary* bagEquipment, int heroId) {
  if (!destination) return false;
  equipment_ = destination;
  // An empty dictionary stands in for a null bag, so later loops and lookups need no null check.
  mapBagEquipmentList = bagEquipment ? bagEquipment : engine::Dictionary::create();
  heroId_ = heroId;
  addShade();
  uiConfig.addAll(this, {"pBG", "pBG2", "pBG3", "sprArrow"});
  engine::Menu* menu = uiConfig.menu(this, "pMenu", {3, kTagMenu});
  uiConfig.button(
      menu, "pCancelMenuItem", [this] { close(); }, "pBMFontCancel", "buttonTip1");
  shiftButton_ = uiConfig.button(menu, "pShiftMenuItem", {this, &EquipmentShiftLayer::menuShiftCallback},
                                 "pBMFontShift", "buttonTip2");
  // Starts disabled; refreshBagEquipmentMenu enables it only when it lists at least one source and
  // a stone is held.
  setButtonEnabled(shiftButton_, false);

  sourceFrame_ = uiConfig.add(this, "sprSourceEquipmentFrame", {2});
  uiConfig.add(sourceFrame_, "sprSourceEquipmentBG", {-1});
  uiConfig.caption(this, "pBMFontSourceEquipmentLv", "sourceLv", {2, kTagSourceLevel});
  engine::Node* target = uiConfig.add(this, "sprTargetEquipmentFrame", {2});
  uiConfig.icon(target, "sprTargetEquipmentIcon", destination->getIcon());
  uiConfig.icon(target, "sprTargetEquipmentShade", destination->getShade());
  uiConfig.caption(this, "pBMFontShiftLv", "shiftLv", {2, kTagShiftLevel});

  engine::Node* stoneFrame = uiConfig.add(this, "sprShiftStoneEquipmentFrame", {2});
  // Must be set before refreshBagEquipmentMenu runs below, which reads it to decide on the shift
  // button.
  hasShiftStone = shiftStoneId() != 0;
  if (hasShiftStone) uiConfig.add(stoneFrame, "sprShiftStone");
  uiConfig.add(stoneFrame, "sprShiftStoneBG", {-1});

  list_ = uiConfig.scrollMenu(this, "pBagEquipmentMenu", {3, kTagList});
  leftArrow_ = uiConfig.add(this, "sprArrowLeft", {4});
  rightArrow_ = uiConfig.add(this, "sprArrowRight", {4});
  rightArrow_->setVisible(list_->isMoveMenu());
  uiConfig.label(this, "pTtfTip1", languageText("EquipmentStrengthenLayer", "tip2"));
  uiConfig.label(this, "pTtfTip2", languageText("EquipmentStrengthenLayer", "tip3"));
  addBusyIndicator({100, kTagBusy});
  addToast({100, kTagToast});
  // Comes after the list, source frame, button and level labels are built, because it chooses a
  // source at once and writes into all of them.
  refreshBagEquipmentMenu();
  makeModal();
  return true;
}

void EquipmentShiftLayer::refreshBagEquipmentMenu() {
  framedItem.clear();
  list_->removeAllChildren();
  for (EquipmentState* piece : mapBagEquipmentList->all<EquipmentState>()) {
    // Skips pieces with no levels to give, and the destination itself. With bag pieces at levels
    // 0, 3 and 5 in that order, only 3 and 5 are listed and 3 becomes the first source.
    if (piece->getStrengthen() <= 0 || piece == equipment_.get()) continue;
    setButtonEnabled(shiftButton_, hasShiftStone);
    engine::MenuItem* item = addEquipmentItem(
        uiConfig, list_, *piece, withButtonSound({this, &EquipmentShiftLayer::bagEquipmentMenuItemCallback}));
    if (!sourceEquipment_) chooseSource(item);
  }
}

void EquipmentShiftLayer::chooseSource(engine::Node* item) {
  sourceEquipment_ = mapBagEquipmentList->get<EquipmentState>(item->getTag());
  // With no piece under the tag there is no source, and menuShiftCallback then sends nothing.
  if (!sourceEquipment_) return;
  framedItem.moveTo(item);
  // The previous source's sprites go first; otherwise each choice would stack another pair on the
  // frame.
  sourceFrame_->removeChildByTag(kTagSourceIcon);
  sourceFrame_->removeChildByTag(kTagSourceShade);
  uiConfig.icon(sourceFrame_, "sprSourceEquipmentIcon", sourceEquipment_->getIcon(), {1, kTagSourceIcon});
  uiConfig.icon(sourceFrame_, "sprSourceEquipmentShade", sourceEquipment_->getShade(), {2, kTagSourceShade});
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagSourceLevel))) {
    label->setString(uiConfig.text("sourceLv") + std::to_string(sourceEquipment_->getStrengthen()));
  }
  if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTagShiftLevel))) {
    label->setString(uiConfig.text("shiftLv") + std::to_string(shiftLv()));
  }
}

void EquipmentShiftLayer::bagEquipmentMenuItemCallback(engine::Object* item) {
  chooseSource(static_cast<engine::Node*>(item));
}

// Works out the preview from both pieces' factors, the source's level and the destination's
// getStrengthenCount, the value the strengthen dialog treats as the highest level. It is 0 without
// a source. The request does not send this number.
int EquipmentShiftLayer::shiftLv() const {
  if (!sourceEquipment_) return 0;
  return rules::shiftLevel(factorsOf(*sourceEquipment_), sourceEquipment_->getStrengthen(), factorsOf(*equipment_),
                           equipment_->getStrengthenCount());
}

void EquipmentShiftLayer::menuShiftCallback() {
  if (!sourceEquipment_) return;
  // The stone's id is looked up afresh at each press, not kept from init; only the hasShiftStone
  // flag is.
  awaitReply(GameState::shareState()->doGetEquipInheritLevel(shiftStoneId(), sourceEquipment_->getUuid(),
                                                             equipment_->getUuid(), heroId_, this,
                                                             &EquipmentShiftLayer::getEquipInheritLevelCallback));
}

void EquipmentShiftLayer::getEquipInheritLevelCallback(int code) {
  // Kept before posting, because handleFailure reads it once the post is handled. The callback
  // runs on the worker, so it touches no nodes and leaves those to handleUpdate.
  errorCode_ = code;
  postReply(code, kShiftDone);
}

// Only a list that can move sets its arrows; one that cannot keeps them as they were built.
void EquipmentShiftLayer::update(float dt) {
  Screen::update(dt);
  if (!list_->isMoveMenu()) return;
  leftArrow_->setVisible(list_->getmenuPos() != ScrollMenu::kAtStart);
  rightArrow_->setVisible(list_->getmenuPos() != ScrollMenu::kAtEnd);
}

void EquipmentShiftLayer::handleUpdate(int code) {
  if (code != kShiftDone) return;
  EquipLayerViewState::shareViewState()->setUpdateState(EquipLayerViewState::kShifted);
  close();
}

// The callback has kept the code.
void EquipmentShiftLayer::handleFailure(int /*result*/) { Screen::handleFailure(getErrorCode()); }

}  // namespace tolvar
