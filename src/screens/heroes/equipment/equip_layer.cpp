/*
 * Runs the equipment screen: a swipeable row of heroes, four slots for the shown hero's pieces and
 * a list of bag pieces of the selected type. heroIndex_ picks the hero, selectedType_ the slot and
 * the list's filter, and selectedBagEquipment, when set, takes the lead over
 * selectedHeroEquipment. Putting on and taking off post an update; handleUpdate sends the request,
 * and the reply is posted as another update that redraws the panels. One frame, framedItem, moves
 * between slots and bag items, and a second tap on the framed one acts on it. heroKeys_ and
 * figures_ run in parallel.
 */
#include "screens/heroes/equipment/equip_layer.h"

#include "data/language_mgr.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/timed_actions.h"
#include "fight/units/fight_hero.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/scenes/fight_sheets.h"
#include "net/game_state.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/heroes/equipment/equipment_list.h"
#include "screens/heroes/equipment/equipment_shift_layer.h"
#include "screens/heroes/equipment/equipment_strengthen_layer.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using engine::Dictionary;
using engine::MenuItem;
using engine::Node;

constexpr int kHelm = 2;
constexpr int kDialogZ = 7;
constexpr float kFigureScale = 0.85f;
constexpr float kFigureDelay = 0.1f;
constexpr float kPreviewStart = 77;  // where the preview's first hero stands
constexpr float kFigureFloor = 18;

enum Tag : int {
  kTagMenu = 1,
  kTagSlots = 2,
  kTagBagList = 3,
  kTagPreview = 4,
  kTagHeroName = 5,
  kTagHeroLevel = 6,
  kTagTip = 7,
  kTagHeroPieceName = 8,
  kTagHeroPieceInfo = 9,
  kTagHeroPieceLock = 10,
  kTagHeroPieceMark = 11,
  kTagBagPieceName = 12,
  kTagBagPieceInfo = 13,
  kTagBagPieceLock = 14,
  kTagDescribe = 15,
  kTagBusy = 20,
  kTagToast = 21,
  kTagDialog = 22,
};

enum Button : int { kClose = 1, kShift, kStrengthen, kDismount, kPutOn, kPrevious, kNext };

// Beneath a slot's caption.
enum SlotPart : int { kSlotIcon = 101, kSlotShade = 102 };

// One equipment slot: type is both the equipment type and the item's tag in slots_; item,
// background and caption name layout entries, and key selects the caption's text.
struct Slot {
  int type;
  const char* item;
  const char* background;
  const char* caption;
  const char* key;
};

constexpr std::array<Slot, 4> kSlots{{{1, "pWeaponMenuItem", "sprWeaponBG", "pTtfWeapon", "weapon"},
                                      {2, "pHelmMenuItem", "sprHelmBG", "pTtfHelm", "helm"},
                                      {3, "pArmorMenuItem", "sprArmorBG", "pTtfArmor", "armor"},
                                      {4, "pMountsMenuItem", "sprMountsBG", "pTtfMounts", "mounts"}}};

// Null when the tag is absent or belongs to something other than a label; setText then does
// nothing.
engine::Label* labelAt(const Node* parent, int tag) { return dynamic_cast<engine::Label*>(parent->getChildByTag(tag)); }

// The colour is set on each call, so a label that last showed a coloured name goes back to white
// by default.
void setText(const Node* parent, int tag, const std::string& text, engine::Color3 colour = engine::kWhite) {
  if (engine::Label* label = labelAt(parent, tag)) {
    label->setString(text);
    label->setColor(colour);
  }
}

void setShown(const Node* parent, int tag, bool shown) {
  if (Node* node = parent->getChildByTag(tag)) node->setVisible(shown);
}

}  // namespace

void EquipLayerViewState::deleteEquipLayer() {
  deleteViewState();
  shareViewState()->mapTreasureList_.reset();
}

EquipLayer* EquipLayer::create(Dictionary* heroes, Dictionary* bagEquipment, Dictionary* treasures) {
  auto* layer = engine::make<EquipLayer>();
  return layer->init(heroes, bagEquipment, treasures) ? layer : nullptr;
}

EquipLayer::~EquipLayer() { EquipLayerViewState::deleteEquipLayer(); }

bool EquipLayer::init(Dictionary* heroes, Dictionary* bagEquipment, Dictionary* treasures) {
  mapHeroList = heroes ? heroes : Dictionary::create();
  mapBagEquipmentList = bagEquipment ? bagEquipment : Dictionary::create();
  // Taken once, as the screen opens: heroIndex_ counts along this list, and addPreview adds its
  // figures in the same order.
  heroKeys_ = mapHeroList->keys<int>();
  EquipLayerViewState::shareViewState()->setMapTreasureList(treasures);
  useViewState(EquipLayerViewState::shareViewState());

  addShade();
  uiConfig.addAll(this, {"sprBGHead", "pBG", "pBG2", "pBG3", "pBG4", "pBG5"});
  addButtons();
  bagList_ = uiConfig.scrollMenu(this, "pBagEquipmentMenu", {3, kTagBagList});
  ScrollArrows::attach(bagList_, uiConfig.add(this, "sprArrowLeft", {4}), uiConfig.add(this, "sprArrowRight", {4}));
  addPanels();
  addSlots();
  uiConfig.label(this, "pTtfHeroLv", "", {3, kTagHeroName});
  uiConfig.label(this, "pBMFontLv", "", {3, kTagHeroLevel});
  uiConfig.add(this, "sprNameBG");
  uiConfig.caption(this, "pTtfTip", "tip5", {4, kTagTip});
  addPreview();
  addBusyIndicator({100, kTagBusy});
  addToast({100, kTagToast});

  heroIndex_ = 0;
  // Comes after the labels, slots, bag list and buttons are made, because it writes to all of
  // them.
  changeHeroInfo();
  // changeHeroInfo returns at once when there are no heroes, so this call is what fills the bag
  // list then.
  refreshBagEquipmentMenu();
  makeModal();
  return true;
}

void EquipLayer::addButtons() {
  engine::Menu* menu = uiConfig.menu(this, "pMenu", {5, kTagMenu});
  // A null caption picks the form of button without a label, which the close button uses.
  const auto add = [&](const char* name, const char* caption, const char* key, int tag) {
    const engine::MenuCallback callback{this, &EquipLayer::menuCallback};
    return caption ? uiConfig.button(menu, name, callback, caption, key, {.tag = tag})
                   : uiConfig.button(menu, name, callback, {.tag = tag});
  };
  add("pCancelMenuItem", nullptr, nullptr, kClose);
  shiftButton_ = add("pShiftMenuItem", "pBMFontShift", "buttonTip2", kShift);
  strengthenButton_ = add("pStrengthenMenuItem", "pBMFontStrengthen", "buttonTip3", kStrengthen);
  removeButton_ = add("pDismountMenuItem", "pBMFontDismount", "buttonTip4", kDismount);
  putOnButton_ = add("pEquipMenuItem", "pBMFontEquip", "buttonTip5", kPutOn);
  // Stays off until a bag piece is chosen.
  setButtonEnabled(putOnButton_, false);
  add("pOnMenuItem", "pBMFontOn", "buttonTip6", kPrevious);
  add("pNextMenuItem", "pBMFontNext", "buttonTip1", kNext);
}

void EquipLayer::addPanels() {
  uiConfig.add(this, "sprEquipNameBG");
  uiConfig.label(this, "pTtfHeroEquipName", "", {3, kTagHeroPieceName});
  uiConfig.label(this, "pTtfHeroEquipInfo", "", {3, kTagHeroPieceInfo});
  uiConfig.add(this, "sprHeroEquipLock", {3, kTagHeroPieceLock});
  uiConfig.add(this, "sprIcon", {3, kTagHeroPieceMark});
  uiConfig.add(this, "sprBagEquipNameBG");
  uiConfig.label(this, "pTtfBagEquipName", "", {3, kTagBagPieceName});
  uiConfig.label(this, "pTtfBagEquipInfo", "", {3, kTagBagPieceInfo});
  uiConfig.add(this, "sprBagEquipLock", {3, kTagBagPieceLock});
  uiConfig.label(this, "pTtfDescribe", "", {3, kTagDescribe});
}

void EquipLayer::addSlots() {
  slots_ = uiConfig.menu(this, "pHeroEquipmentMenu", {3, kTagSlots});
  for (const Slot& slot : kSlots) {
    engine::SpriteItem* item =
        uiConfig.button(slots_, slot.item, {this, &EquipLayer::heroEquipmentMenuItemCallback}, {.tag = slot.type});
    // Depth -1 puts the background beneath the piece's icon and shade at 1, and the caption at 2
    // goes above them.
    uiConfig.add(item, slot.background, {-1});
    uiConfig.caption(item, slot.caption, slot.key, {2});
  }
}

// Every hero's figure is made as the screen opens. The city has their skeletons parsed before, and a figure's
// pictures are decoded when first drawn, but for the shown hero's and those beside it (see `readySheetsAround`).
void EquipLayer::addPreview() {
  preview_ = uiConfig.scrollMenu(this, "pHeroSkeletonMenu", {2, kTagPreview});
  for (const int key : heroKeys_) {
    engine::SpriteItem* item = uiConfig.item(nullptr, "pPointMenuItem", {});
    FightUnitNode* figure = FightUnitNode::create(FightHero::create(mapHeroList->get<HeroState>(key)));
    if (figure) {
      figure->setScale(kFigureScale);
      // Centres the figure by its scaled width. An item 200 wide and a unit 100 wide give 85, so
      // the figure stands at (200 - 85) / 2 = 57.5.
      const float width = figure->getFightUnit()->getSize().width * kFigureScale;
      figure->setPosition({(item->getContentSize().width - width) / 2, kFigureFloor});
      figure->setVisible(false);
      figure->runAction(engine::Sequence::create(engine::Delay::create(kFigureDelay), engine::Show::create()));
      item->addChild(figure, 1);
    }
    // A null figure is stored too, or the later entries would no longer line up with heroKeys_.
    figures_.push_back(figure);
    preview_->addChild(item, 1, key);
  }
}

// The shown hero's sheet and those of the heroes beside it, which a swipe brings in, are decoded while they wait.
void EquipLayer::readySheetsAround(int index) const {
  const int count = static_cast<int>(heroKeys_.size());
  // The bounds keep to the ends and do not wrap: among five heroes, index 0 readies 0 and 1, index
  // 4 readies 3 and 4.
  for (int near = std::max(0, index - 1); near <= std::min(count - 1, index + 1); ++near)
    readyHeroSheet(mapHeroList->get<HeroState>(heroKeys_.at(static_cast<std::size_t>(near))));
}

EquipmentState* EquipLayer::wornPiece(int type) const {
  return currentHero_ ? currentHero_->getWornEquipment(type) : nullptr;
}

MenuItem* EquipLayer::slotItem(int type) const { return dynamic_cast<MenuItem*>(slots_->getChildByTag(type)); }

void EquipLayer::changeHeroInfo() {
  // Without heroes currentHero_ is left unset, so wornPiece gives null and no equipment request is
  // sent.
  if (heroKeys_.empty()) return;
  readySheetsAround(heroIndex_);
  currentHero_ = mapHeroList->get<HeroState>(heroKeys_.at(static_cast<std::size_t>(heroIndex_)));
  selectedHeroEquipment = wornPiece(selectedType_);
  refreshHeroEquipInfo();
  setText(this, kTagHeroName, currentHero_->getName(), currentHero_->getColor());
  setText(this, kTagHeroLevel, "Lv" + std::to_string(currentHero_->getLv()));
  refreshHeroEquipmentMenu();
}

void EquipLayer::refreshHeroEquipmentMenu() {
  for (const Slot& slot : kSlots) {
    MenuItem* item = slotItem(slot.type);
    if (!item) continue;
    // Old pictures go before the test for a piece, so that an empty slot ends up bare and a filled
    // one does not collect copies.
    item->removeChildByTag(kSlotIcon);
    item->removeChildByTag(kSlotShade);
    const EquipmentState* piece = wornPiece(slot.type);
    if (!piece) continue;
    for (auto [frame, tag] : {std::pair{piece->getIcon(), kSlotIcon}, {piece->getShade(), kSlotShade}}) {
      engine::Sprite* sprite = engine::Sprite::createWithFrameName(frame);
      sprite->setAnchorPoint({0, 0});
      item->addChild(sprite, 1, tag);
    }
  }
  // A chosen bag piece keeps its slot type, list and frame while the heroes change, so it can be
  // put on the next hero.
  if (selectedBagEquipment) return;
  // Without a chosen bag piece the helm is the slot in view.
  selectedType_ = kHelm;
  selectedHeroEquipment = wornPiece(kHelm);
  refreshHeroEquipInfo();
  // Reads selectedType_, so it follows the change to the helm; it may clear the frame, so the
  // frame moves after it.
  refreshBagEquipmentMenu();
  framedItem.moveTo(slotItem(kHelm));
  setShiftButton(selectedHeroEquipment);
}

void EquipLayer::refreshBagEquipmentMenu() {
  // The frame goes with the items that it marked.
  if (framedItem.cell() && framedItem.cell()->getParent() == bagList_) framedItem.clear();
  bagList_->removeAllChildren();
  bool any = false;
  for (EquipmentState* piece : mapBagEquipmentList->all<EquipmentState>()) {
    if (piece->getEquipmentType() != selectedType_) continue;
    addEquipmentItem(uiConfig, bagList_, *piece, withButtonSound({this, &EquipLayer::bagEquipmentMenuItemCallback}));
    any = true;
  }
  setShown(this, kTagTip, !any);
}

void EquipLayer::refreshHeroEquipInfo() {
  const EquipmentState* piece = selectedHeroEquipment;
  setText(this, kTagHeroPieceName, piece ? nameWithLevel(*piece) : "", piece ? piece->getColor() : engine::kWhite);
  setText(this, kTagHeroPieceInfo, piece ? piece->getEquipmentInformation() : "");
  setShown(this, kTagHeroPieceMark, piece != nullptr);
  if (!piece) setShown(this, kTagHeroPieceLock, false);
}

void EquipLayer::refreshBagEquipInfo() {
  const EquipmentState* piece = selectedBagEquipment;
  setText(this, kTagBagPieceName, piece ? nameWithLevel(*piece) : "", piece ? piece->getColor() : engine::kWhite);
  setText(this, kTagBagPieceInfo, piece ? piece->getEquipmentInformation() : "");
  // Without a piece the text is cleared; a strengthen value below 1 takes describe1, one of 1 or
  // more describe2.
  const std::string describe = !piece                       ? ""
                               : piece->getStrengthen() < 1 ? languageText("EquipmentLayer", "describe1")
                                                            : languageText("EquipmentLayer", "describe2");
  setText(this, kTagDescribe, describe);
  if (!piece) setShown(this, kTagBagPieceLock, false);
}

void EquipLayer::setShiftButton(const EquipmentState* piece) { setButtonEnabled(shiftButton_, canShiftOnto(piece)); }

void EquipLayer::heroEquipmentMenuItemCallback(engine::Object* sender) {
  auto* slot = static_cast<MenuItem*>(sender);
  // A second tap on the framed slot asks to take the piece off. handleUpdate ignores it when the
  // slot is empty.
  if (framedItem.cell() == slot) return postUpdate(EquipLayerViewState::kTakeOff);
  framedItem.moveTo(slot);
  selectedType_ = slot->getTag();
  selectedHeroEquipment = wornPiece(selectedType_);
  // Cleared before the refreshes, so the bag panel empties and the dialogs and shift rule turn to
  // the worn piece.
  selectedBagEquipment.reset();
  refreshHeroEquipInfo();
  refreshBagEquipInfo();
  refreshBagEquipmentMenu();
  setButtonEnabled(putOnButton_, false);
  setButtonEnabled(removeButton_, true);
  setShiftButton(selectedHeroEquipment);
}

void EquipLayer::bagEquipmentMenuItemCallback(engine::Object* sender) {
  auto* item = static_cast<MenuItem*>(sender);
  // A first tap chooses the piece, and a second one on the same item asks to put it on.
  if (framedItem.cell() == item) return postUpdate(EquipLayerViewState::kPutOnChosen);
  framedItem.moveTo(item);
  selectedBagEquipment = mapBagEquipmentList->get<EquipmentState>(item->getTag());
  refreshBagEquipInfo();
  setButtonEnabled(putOnButton_, true);
  // While a bag piece is chosen, taking off is disabled; choosing a slot or a successful put-on
  // enables it again.
  setButtonEnabled(removeButton_, false);
  setShiftButton(selectedBagEquipment);
}

void EquipLayer::openDialog(bool shift) {
  EquipmentState* piece = selectedBagEquipment ? selectedBagEquipment.get() : selectedHeroEquipment.get();
  if (!piece) return;
  // A bag piece is passed with hero id 0, a worn one with its hero's uuid.
  const int heroId = selectedBagEquipment || !currentHero_ ? 0 : currentHero_->getUuid();
  Node* dialog = shift ? static_cast<Node*>(EquipmentShiftLayer::create(piece, mapBagEquipmentList, heroId))
                       : static_cast<Node*>(EquipmentStrengthenLayer::create(piece, heroId));
  addTo(this, dialog, {kDialogZ, kTagDialog});
}

void EquipLayer::showHero(int index) {
  heroIndex_ = index;
  // The preview must move along with heroIndex_, because update derives the index from its
  // position and would otherwise switch back.
  preview_->setPositionByMenuItemIndex(heroIndex_);
  changeHeroInfo();
}

void EquipLayer::menuCallback(engine::Object* sender) {
  const int count = static_cast<int>(heroKeys_.size());
  switch (tagOf(sender)) {
    case kClose:
      return close();
    case kShift:
      return openDialog(true);
    case kStrengthen:
      return openDialog(false);
    case kDismount:
      return postUpdate(EquipLayerViewState::kTakeOff);
    case kPutOn:
      return postUpdate(EquipLayerViewState::kPutOnChosen);
    case kPrevious:
      // Wraps round: with three heroes, previous from 0 goes to 2 and next from 2 goes to 0.
      if (count > 0) showHero(heroIndex_ == 0 ? count - 1 : heroIndex_ - 1);
      return;
    case kNext:
      if (count > 0) showHero(heroIndex_ == count - 1 ? 0 : heroIndex_ + 1);
      return;
  }
}

bool EquipLayer::onTouchBegan(const engine::Touch& touch) {
  touchBeganPoint = touch.getLocation();
  return Screen::onTouchBegan(touch);
}

void EquipLayer::putEquipmentCallback(int code) {
  // Kept before the reply is posted, as handleFailure takes the code from here and not from its
  // argument.
  errorCode_ = code;
  postReply(code, EquipLayerViewState::kPutOn);
}

void EquipLayer::removeEquipmentCallback(int code) {
  errorCode_ = code;
  postReply(code, EquipLayerViewState::kTakenOff);
}

void EquipLayer::handleUpdate(int code) {
  GameState* server = GameState::shareState();
  switch (code) {
    case EquipLayerViewState::kPutOn:
      showTip("equipLayer", "tip2");
      refreshBagEquipmentMenu();
      // selectedBagEquipment is still set here, which makes this return before its fallback to the
      // helm; clearing it earlier would lose the slot just filled.
      refreshHeroEquipmentMenu();
      // The rebuilt bag list has dropped the frame, so it goes to the slot that now holds the
      // piece.
      framedItem.moveTo(slotItem(selectedType_));
      selectedHeroEquipment = wornPiece(selectedType_);
      selectedBagEquipment.reset();
      refreshHeroEquipInfo();
      refreshBagEquipInfo();
      setButtonEnabled(putOnButton_, false);
      setButtonEnabled(removeButton_, true);
      if (FightUnitNode* figure = figures_.at(static_cast<std::size_t>(heroIndex_))) figure->updateSkeleton();
      return;
    case EquipLayerViewState::kTakenOff:
      showTip("equipLayer", "tip1");
      if (MenuItem* slot = slotItem(selectedType_)) {
        slot->removeChildByTag(kSlotIcon);
        slot->removeChildByTag(kSlotShade);
      }
      refreshBagEquipmentMenu();
      selectedHeroEquipment.reset();
      refreshHeroEquipInfo();
      if (FightUnitNode* figure = figures_.at(static_cast<std::size_t>(heroIndex_))) figure->updateSkeleton();
      return;
    case EquipLayerViewState::kTakeOff:
      // Both are checked here because the button and a second tap post this update without
      // looking.
      if (selectedHeroEquipment && currentHero_) {
        awaitReply(server->doRemoveEquipment(currentHero_->getUuid(), selectedType_, this,
                                             &EquipLayer::removeEquipmentCallback));
      }
      return;
    case EquipLayerViewState::kPutOnChosen:
      if (selectedBagEquipment && currentHero_) {
        awaitReply(server->doPutEquipment(currentHero_->getUuid(), selectedBagEquipment->getUuid(), selectedType_, this,
                                          &EquipLayer::putEquipmentCallback));
      }
      return;
    case EquipLayerViewState::kShifted:
      refreshHeroEquipInfo();
      refreshBagEquipInfo();
      // The button acts on the chosen bag piece first, so the rule is that piece's.
      setShiftButton(selectedBagEquipment ? selectedBagEquipment.get() : selectedHeroEquipment.get());
      refreshBagEquipmentMenu();
      // The rebuild made new items, so the frame finds the piece's item again by its uuid.
      if (selectedBagEquipment) framedItem.moveTo(bagList_->getChildByTag(selectedBagEquipment->getUuid()));
      showTip("equipLayer", "tip4");
      return;
    case EquipLayerViewState::kStrengthenClosed:
      refreshHeroEquipInfo();
      refreshBagEquipInfo();
      setShiftButton(selectedBagEquipment ? selectedBagEquipment.get() : selectedHeroEquipment.get());
      return;
  }
}

void EquipLayer::update(float dt) {
  if (!menuPriorityFixed) {
    preview_->setTouchPriority(engine::kMenuTouchPriority);
    menuPriorityFixed = true;
  }
  Screen::update(dt);
  // A swipe of the preview changes the hero.
  const int distance = uiConfig.constant("skeletonDistance");
  const int count = static_cast<int>(heroKeys_.size());
  // Guards the division below, and std::clamp, whose upper bound must not fall under its lower
  // one.
  if (distance <= 0 || count == 0) return;
  // Each skeletonDistance moved left is one hero further. With a distance of 150, position 77
  // gives 0, -73 gives 150 / 150 = 1, and -200 gives 277 / 150 = 1; positions beyond either end
  // stay on the first or last hero.
  const int index = std::clamp(static_cast<int>(kPreviewStart - preview_->getPositionX()) / distance, 0, count - 1);
  // Without this test each call of update would rebuild the panels, even when the preview has not
  // moved.
  if (index == heroIndex_) return;
  heroIndex_ = index;
  changeHeroInfo();
}

// Finds the n-th attribute above zero, counting from 1 in the table's order. With str 5, int 0 and
// vit 3, n = 2 gives the vit text followed by 3, and n = 3 gives an empty string if the rest are
// 0.
std::string EquipLayer::getAttribute(const EquipmentState& piece, int n) const {
  const std::pair<const char*, int> attributes[] = {
      {"str", piece.getStr()},   {"int", piece.getInt()},       {"vit", piece.getVit()},
      {"lead", piece.getLead()}, {"injure", piece.getInjure()}, {"def", piece.getDef()},
      {"spr", piece.getSpr()},   {"hp", piece.getHp()},         {"spd", piece.getSpd()}};
  int found = 0;
  for (const auto& [key, value] : attributes) {
    if (value > 0 && ++found == n) return uiConfig.text(key) + std::to_string(value);
  }
  return "";
}

// The callback has kept the code.
void EquipLayer::handleFailure(int /*result*/) { Screen::handleFailure(getErrorCode()); }

}  // namespace tolvar
