/*
 * Runs the bag's tabs from one page class, with a table of traits choosing which records, buttons
 * and questions a tab has. Cells are built from the shared bag model, and the choice is kept as a
 * uuid, a kind and a grid index, so its record is looked up afresh when needed. A button sends a
 * request through GameState; its callback stores what the reply brought and posts an update code,
 * and handleUpdate then changes the model, rebuilds the grid and may open the rewards layer. The
 * frame, buttons and detail must exist before the first loadCells, which touches them.
 */
#include "screens/heroes/bag/bag_page.h"

#include "data/game_info.h"
#include "data/item_state.h"
#include "data/language_mgr.h"
#include "data/rules/item_rules.h"
#include "engine/base/boxed.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "platform/ui_utilities.h"
#include "screens/common/kit/format_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/heroes/bag/bag_model.h"
#include "screens/heroes/bag/get_rewards_layer.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/selected_soldier_slide_layer.h"

namespace tolvar {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::Node;

// Kinds of a cell, as the model's `getTypeById` gives them.
constexpr int kItem = 1;
// The kinds start at 1 because 0 is taken: it marks an empty cell in `cells_` and, in
// `selectedKind_`, no choice.
constexpr int kEquipment = 2;
constexpr int kTreasure = 3;

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kCellsPerPage = kColumns * kRows;
// Whole division, so the grid's cell count has to be a multiple of 12: 120 cells give 10 pages,
// and a remainder would get no page.
constexpr int kAllPages = rules::kBagGridCells / kCellsPerPage;
constexpr int kNameWidth = 5;
constexpr float kCellOffsetX = 6;
constexpr float kCellOffsetY = 22;
// How far short of its resting place a page may be and still count as shown; see refreshPageIndex.
constexpr float kPageIndexSlack = 5;

// The description's box stands on this point, beside the grid.
constexpr engine::Point kDescriptionCorner{502, 301};
constexpr engine::Size kDescriptionBox{182, 50};
constexpr float kDescriptionFontSize = 14;
constexpr int kRewardsZ = 2;
constexpr int kFrameZ = 1;  // above the grid

// Codes that the reply callbacks post and handleUpdate acts on. The two "show rewards" codes are
// posted by handleUpdate itself, once the grid has been rebuilt.
enum Update : int {
  kShowRewards = 2,
  kUsed = 3,
  kRemoved = 4,
  kBought = 5,
  kBrokenDown = 6,
  kShowBreakDownRewards = 7,
};

enum Tag : int {
  kTagList = 1,
  kTagFrame = 2,
  kTagMenu = 3,
  kTagDescription = 4,
  kTagRewards = 30,
  kTagBusy = 40,
  kTagToast = 41,
};

// A cell's tag is this plus its index in `cells_`, so cell 5 has tag 105. select subtracts it
// again to find the entry.
constexpr int kFirstCellTag = 100;

// Pairs of item id and count, each sent as its own request.
constexpr std::pair<int, int> kTrialPurchase[] = {{411001, 20}, {421001, 1}, {431001, 1}};

struct Entries {
  const char* menuItem;
  const char* label;
  const char* key;
};

/// What sets the four pages apart.
struct Traits {
  const char* file;
  const char* section;
  // Which kinds of record the page lists. loadCells adds them in this order; pageCount relies on a
  // page without the whole grid having just one of them set.
  bool items, equipment, treasures;
  bool wholeGrid;                                      // 120 cells, with capacity labels and locked cells
  std::array<Entries, BagPage::kButtonCount> buttons;  // an empty name: the page has no such button
  // Null when the question has to name the kind of thing discarded; the text is then put together
  // from the selected kind.
  const char* questionKey;
  // The tag of the question's dialog in the running scene, by which closeQuestion finds it.
  int questionTag;
  // Applied when a touch ends, while `unselected2` answers the end of a tap. They differ on the
  // All page, for example, where the second leaves the take-apart button in place.
  BagPage::Release unselected;
  BagPage::Release unselected2;
};

// The rows stand in the order of BagPage::Kind, which indexes them directly, and the buttons of a
// row in the order of BagPage::Button. A new kind needs its row at the same position; a value past
// the end makes `at` throw.
const Traits& traitsOf(BagPage::Kind kind) {
  static const std::array<Traits, 4> traits{{
      {"AllProAndEquAndTreLayerUIConfig.xml",
       "AllProAndEquAndTreLayer",
       true,
       true,
       true,
       true,
       {{{"misuseMenuItem", "useLabel", "Use"},
         {"misdiscardMenuItem", "discardLabel", "Discard"},
         {"misSellMenuItem", "sellLabel", "Sell"},
         {"misTakeApartMenuItem", "takeApartLabel", "TakeApart"}}},
       nullptr,
       25,
       {true, {true, true, true, true}},
       {true, {true, true, true, false}}},
      {"PropsLayerUIConfig.xml",
       "PropsLayer",
       true,
       false,
       false,
       false,
       {{{"misuseMenuItem", "useLabel", "Use"}, {"misdiscardMenuItem", "discardLabel", "Discard"}, {}, {}}},
       "AreYouSureToDelete",
       23,
       {true, {true, true, false, false}},
       {true, {true, true, false, false}}},
      {"TreasureLayerUIConfig.xml",
       "TreasureLayer",
       false,
       false,
       true,
       false,
       {{{}, {"misdiscardMenuItem", "discardLabel", "Discard"}, {}, {}}},
       "AreYouSureToDelete",
       22,
       {true, {false, true, false, false}},
       {false, {false, true, false, false}}},
      {"EquipmentLayerUIConfig.xml",
       "EquipmentLayer",
       false,
       true,
       false,
       false,
       {{{},
         {},
         {"misdiscardMenuItem", "discardLabel", "Sell"},
         {"misTakeApartMenuItem", "takeApartLabel", "TakeApart"}}},
       "AreYouSureToSell",
       23,
       {true, {false, false, true, false}},
       {false, {false, false, true, true}}},
  }};
  return traits.at(static_cast<std::size_t>(kind));
}

BagModel3Object& model() { return *BagModel3Object::sharedBagModel3Object(); }

std::string commonText(const std::string& key) { return languageText("AllProAndEquAndTreLayer", key); }
// Fixed sections: these texts come from the same place whichever page asks, while `layout_.text`
// goes by the page's own layout.
std::string equipmentText(const std::string& key) { return languageText("EquipmentLayer", key); }

const char* pictureEntry(int kind) {
  return kind == kEquipment ? "sprEquipment" : kind == kTreasure ? "sprTreasure" : "sprItem";
}

/// The plain description of a piece, line by line.
std::string pieceDescription(const EquipmentState& piece) {
  return BagModel3Object::getEuipmentTypeString(piece.getEquipmentType()) + "(" + std::to_string(piece.getUseLv()) +
         equipmentText("Lv") + ")\n" + std::to_string(piece.getRank()) + equipmentText("Type") + "\n\n" +
         piece.getAttribute(1) + "\n" + piece.getAttribute(2) + "\n\n" + withLineBreaks(piece.getDescribe()) + "\n";
}

// A piece strengthened 3 times reads as its name and " +3"; at 0 the name stands alone.
std::string nameWithLevel(const EquipmentState& piece) {
  return piece.getName() + (piece.getStrengthen() > 0 ? " +" + std::to_string(piece.getStrengthen()) : "");
}

}  // namespace

AllProAndEquAndTreLayer* AllProAndEquAndTreLayer::create() { return engine::makeWithInit<AllProAndEquAndTreLayer>(); }
PropsLayer* PropsLayer::create() { return engine::makeWithInit<PropsLayer>(); }
TreasureLayer* TreasureLayer::create() { return engine::makeWithInit<TreasureLayer>(); }
EquipmentLayer* EquipmentLayer::create() { return engine::makeWithInit<EquipmentLayer>(); }

BagPage::BagPage(Kind kind) : kind_(kind), layout_(traitsOf(kind).file, traitsOf(kind).section) {}

// The order matters. loadCells ends by choosing or clearing a cell, which needs the detail, the
// buttons, the frame and the list, and refreshPageIndex reads both the list and `cells_`.
bool BagPage::init() {
  addDetail();
  addButtons();
  addGrid();
  loadCells();
  refreshCounts();
  addBusyIndicator({100, kTagBusy});
  addToast({100, kTagToast});
  refreshPageIndex();
  return true;
}

void BagPage::addGrid() {
  frame_ = layout_.add(this, "soldierSelected", {kFrameZ, kTagFrame});
  frame_->setVisible(false);

  // Pages of four by three cells; the list snaps one page at a time.
  cellSize_ = {static_cast<float>(layout_.constant("container_width")),
               static_cast<float>(layout_.constant("container_height"))};
  const engine::Rect range{static_cast<float>(layout_.constant("show_range_x")),
                           static_cast<float>(layout_.constant("show_range_y")),
                           static_cast<float>(layout_.constant("show_range_width")),
                           static_cast<float>(layout_.constant("show_range_height"))};
  origin_ = range.origin;
  // The room left over is shared among one gap more than there are cells, so there is one at each
  // edge too. With a width of 325 and cells 70 wide, (325 - 280) / 5 gives 9; fractions are
  // dropped.
  gap_ = {static_cast<int>((range.size.width - kColumns * cellSize_[0]) / (kColumns + 1)),
          static_cast<int>((range.size.height - kRows * cellSize_[1]) / (kRows + 1))};
  // Four cells and the three gaps between them: 325 - 18 = 307 in the same example.
  pageWidth = range.size.width - 2 * gap_[0];
  // The distance between the same column on two neighbouring pages, 325 - 9 = 316, which is 4 *
  // (70 + 9) and so agrees with cellPlace.
  pageStep_ = range.size.width - gap_[0];
  pages_ = pageCount();
  list_ = addTo(this, SelectedSoldierSlideLayer::create(range, {pageWidth, range.size.height}, 1, 1, pages_, false),
                {.tag = kTagList});
  list_->setContainerWidth(cellSize_[0]);
  list_->setContainerHeight(cellSize_[1]);
  list_->setDelegate(this);
}

int BagPage::pageCount() const {
  const Traits& traits = traitsOf(kind_);
  if (traits.wholeGrid) return kAllPages;
  const int count = traits.items       ? model().getArrayItemsCount()
                    : traits.treasures ? model().getArrayTreasureCount()
                                       : model().getArrayEquipmentCount();
  // Rounds up, with at least one page: 12 records give 1 page, 13 give 2, and none still give 1.
  return std::max(1, (count + kCellsPerPage - 1) / kCellsPerPage);
}

// The arrows, the detail panel and the page and capacity figures. The rich description is rebuilt for each record,
// in a holder that keeps its place among them.
void BagPage::addDetail() {
  leftArrow_ = layout_.add(this, "sprLeft");
  rightArrow_ = layout_.add(this, "sprRight");
  layout_.add(this, "picBgSprite");
  picture_ = layout_.sprite(this, "picSprite");
  layout_.add(this, "nameBackgroundSprite");
  // Only the whole grid has capacity figures. Elsewhere `used_` and `capacity_` stay null, which
  // refreshCounts tests for.
  if (traitsOf(kind_).wholeGrid) {
    layout_.caption(this, "CurrentCapacityLabel", "CurrentCapacity");
    used_ = layout_.label(this, "alreadyUseLabel", "");
    layout_.add(this, "slashLabel");
    capacity_ = layout_.label(this, "couldUseLabel", "");
  }
  pageIndex_ = layout_.label(this, "pageIndexLabel", "1");
  pageCountLabel_ = static_cast<engine::Label*>(layout_.add(this, "pageIndexRightLabel"));
  name_ = layout_.label(this, "nameLabel", "");
  introduce_ = layout_.label(this, "introduceLabel", "");
  description_ = addTo(this, engine::Node::create(), {.tag = kTagDescription});
  // The holder sits one box height above the corner, at (502, 351).
  description_->setPosition(kDescriptionCorner + engine::Point{0, kDescriptionBox.height});
}

void BagPage::addButtons() {
  const Traits& traits = traitsOf(kind_);
  engine::Menu* menu = layout_.menu(this, "menu", {.tag = kTagMenu});
  using Handler = void (BagPage::*)();
  // One handler for each button, in the order of the Button enum. Discard and sell share theirs,
  // so the two slots differ only in when showButtons shows them.
  constexpr std::array<Handler, kButtonCount> handlers{
      &BagPage::menuuseMenuItemCallback, &BagPage::menudiscardMenuItemCallback, &BagPage::menudiscardMenuItemCallback,
      &BagPage::menuTakeApartMenuItemCallback};
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    const Entries& entries = traits.buttons[index];
    // The slot stays null for a button the page lacks, so every later loop over `buttons_` has to
    // test it.
    if (!entries.menuItem) continue;
    const Handler handler = handlers[index];
    buttons_[index] = layout_.button(
        menu, entries.menuItem, [this, handler] { (this->*handler)(); }, entries.label, entries.key);
    buttons_[index]->setVisible(false);
  }
}

// Rebuilds all cells from the model. `index` runs on across the kinds, and each add call pushes
// exactly one entry, so that `cells_[i]` always describes the child tagged 100 + i. With 3 items,
// 2 pieces and 1 treasure on the whole grid, the treasure is cell 5 and the empty cells start at
// 6.
void BagPage::loadCells() {
  const Traits& traits = traitsOf(kind_);
  cells_.clear();
  list_->getLayerForChild()->removeAllChildren();
  // The tapped cell is among the children just removed, so the list must not go on referring to
  // it.
  list_->setTappedCell(nullptr);
  int index = 0;
  const auto addAll = [&](Array* records, int kind) {
    for (BaseItemState* record : records->all<BaseItemState>()) addCell(*record, kind, index++);
  };
  if (traits.items) addAll(model().getArrayItems(), kItem);
  if (traits.equipment) addAll(model().getArrayEquipment(), kEquipment);
  if (traits.treasures) addAll(model().getArrayTreasure(), kTreasure);
  if (traits.wholeGrid) {
    while (index < rules::kBagGridCells) addEmptyCell(index++);
  }

  // The cell at the remembered index is chosen again, as if tapped: after a removal, the one that took its place.
  Node* again = list_->getLayerForChild()->getChildByTag(kFirstCellTag + selectedIndex);
  // A remembered index past the last cell finds no child, and the test stops before `at` could
  // throw. On the first load the index is 0, so the first record is chosen when the page opens.
  if (again && cells_.at(static_cast<std::size_t>(selectedIndex)).kind != 0) {
    select(again);
    list_->setTappedCell(again);
  } else {
    clearSelection();
  }
}

// Gives the lower left corner of a cell. Rows run downwards from the origin and pages to the
// right. Index 17 is on page 1 with rest 5, so column 1 and row 1; with cells of 70 by 80 and gaps
// of 9 and 10, x is origin + 9 + 5 * 79 + 6 = origin + 410 and y is origin - 10 - 80 - 90 + 22 =
// origin - 158.
engine::Point cellPlace(engine::Point origin, std::array<int, 2> gap, std::array<float, 2> size, int index) {
  const int page = index / kCellsPerPage;
  const int rest = index % kCellsPerPage;
  const int column = rest % kColumns;
  const int row = rest / kColumns;
  return {origin.x + gap[0] + (column + kColumns * page) * (gap[0] + size[0]) + kCellOffsetX,
          origin.y - gap[1] - size[1] - row * (gap[1] + size[1]) + kCellOffsetY};
}

void BagPage::addCell(const BaseItemState& record, int kind, int index) {
  const std::string stem = pictureEntry(kind);
  Node* cell = layout_.sprite(list_->getLayerForChild(), stem + "Bg", {1, kFirstCellTag + index});
  // cellPlace gives a corner, not a centre; select adds half the size for the same reason.
  cell->setAnchorPoint({0, 0});
  cell->setPosition(cellPlace(origin_, gap_, cellSize_, index));
  layout_.icon(cell, stem, record.getIcon());
  layout_.icon(cell, stem + "Cover", record.getShade());
  layout_.add(cell, "nameBackground");
  layout_.label(cell, "labelName", kvo::UIUtilities::getProperString(record.getName(), kNameWidth))
      ->setColor(record.getColor());
  // Equipment shows no count; items and treasures show the size of their stack.
  if (kind != kEquipment) layout_.label(cell, "labelNum", std::to_string(record.getCount()));
  cells_.push_back({record.getUuid(), kind});
}

void BagPage::addEmptyCell(int index) {
  Node* cell = layout_.sprite(list_->getLayerForChild(), "sprBg", {1, kFirstCellTag + index});
  cell->setAnchorPoint({0, 0});
  cell->setPosition(cellPlace(origin_, gap_, cellSize_, index));
  layout_.add(cell, "sprSpace");
  layout_.add(cell, "nameBackground");
  // With a capacity of 40, cell 39 is open and cell 40 is the first with a lock.
  if (index >= model().getMaxPackageCount()) layout_.add(cell, "sprLock");
  cells_.push_back({});
}

// Looks the record up by uuid on each call instead of keeping a pointer, since replies give the
// model new lists. Null when nothing is chosen or the model no longer has the record.
const BaseItemState* BagPage::selectedRecord() const {
  if (selectedUuid_ == 0) return nullptr;
  switch (selectedKind_) {
    case kItem:
      return model().getItemStateByUuid(selectedUuid_);
    case kEquipment:
      return model().getEquipmentStateByUuid(selectedUuid_);
    case kTreasure:
      return model().getTreasureStateByUuid(selectedUuid_);
  }
  return nullptr;
}

void BagPage::select(Node* cell) {
  const int index = cell->getTag() - kFirstCellTag;
  // A tag outside the known cells is treated like an empty cell.
  const Cell entry = index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[index] : Cell{};
  // An empty cell only takes the frame and the detail away: the buttons and the choice stay.
  if (entry.kind == 0) return hideFrameAndDetail();
  selectedUuid_ = entry.uuid;
  selectedKind_ = entry.kind;
  // Remembered apart from the uuid: clearSelection leaves it alone, which lets loadCells choose
  // the neighbour that moves up after a removal.
  selectedIndex = index;
  const BaseItemState* record = selectedRecord();
  if (!record) return;
  showButtons(record, entry.kind);
  // The frame belongs to the page and not to the scrolling layer, so the layer's position is added
  // to the cell's, and half the cell's size to reach its centre.
  frame_->setPosition(cell->getPosition() + list_->getLayerForChild()->getPosition() +
                      engine::Point{cell->getContentSize().width / 2, cell->getContentSize().height / 2});
  frame_->setVisible(true);
  showDetail(record, entry.kind);
}

void BagPage::clearSelection() {
  selectedUuid_ = 0;
  selectedKind_ = 0;
  showButtons(nullptr, 0);
  hideFrameAndDetail();
}

void BagPage::hideFrameAndDetail() {
  frame_->setVisible(false);
  showDetail(nullptr, 0);
}

// Changes only what is visible. The uuid and kind stay, so a button left showing still acts on the
// same record.
void BagPage::letGo(const Release& release) {
  if (release.frameAndDetail) hideFrameAndDetail();
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    if (buttons_[index] && release.hides[index]) buttons_[index]->setVisible(false);
  }
}

// A chosen cell sets every button by its kind and record; none stays from the cell chosen before.
void BagPage::showButtons(const BaseItemState* record, int kind) {
  const bool deletable = record && record->getIsDelete();
  // The cast relies on `kind` matching the record's real class, as it does when both come from the
  // same cell.
  const auto* piece = kind == kEquipment ? static_cast<const EquipmentState*>(record) : nullptr;
  const std::array<bool, kButtonCount> shown{
      kind == kItem,
      (kind == kItem || kind == kTreasure) && deletable,
      kind == kEquipment && deletable,
      piece && piece->getRank() > 1 && piece->getUseLv() > 1,
  };
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    if (buttons_[index]) buttons_[index]->setVisible(shown[index]);
  }
}

void BagPage::showDetail(const BaseItemState* record, int kind) {
  // Emptied before anything else, so that descriptions do not pile up and a piece, which uses the
  // plain label instead, shows none left from an item.
  description_->removeAllChildren();
  picture_->setVisible(record != nullptr);
  name_->setColor(record ? record->getColor() : engine::kWhite);
  introduce_->setString("");
  if (!record) return name_->setString("");
  picture_->setFrameName(record->getIcon());
  if (kind == kEquipment) {
    const auto& piece = static_cast<const EquipmentState&>(*record);
    name_->setString(nameWithLevel(piece));
    introduce_->setString(pieceDescription(piece));
    return;
  }
  name_->setString(record->getName());
  addTo(description_, CustomLabel::create(record->getDescribe(), "", kDescriptionFontSize, kDescriptionBox));
}

void BagPage::refreshCounts() {
  if (!used_) return;
  used_->setString(std::to_string(model().getArrayItemsCount() + model().getArrayEquipmentCount() +
                                  model().getArrayTreasureCount()));
  capacity_->setString(std::to_string(model().getMaxPackageCount()));
}

void BagPage::refreshPageIndex() {
  const float contentX = list_->getLayerForChild()->getPosition().x;
  // The content moves left as pages turn, so its x is 0 on page 0 and -316 on page 1 for a step of
  // 316. At -316 the sum is 321 / 316, page 1; at -310 it is 315 / 316, still page 0. The slack
  // absorbs a small shortfall at rest, and the test for 0 avoids a division before the grid has
  // its measures.
  const int page = pageStep_ > 0 ? static_cast<int>((kPageIndexSlack - contentX) / pageStep_) : 0;
  // The frame stays where it was drawn, over another cell of the new page: a page turned by the wheel takes the frame
  // and the detail away, as the touch that starts a drag does, and leaves the buttons and the choice.
  if (page != shownPage_) hideFrameAndDetail();
  shownPage_ = page;
  pageIndex_->setString(std::to_string(page + 1));
  leftArrow_->setVisible(page > 0);
  if (traitsOf(kind_).wholeGrid) {
    rightArrow_->setVisible(page != kAllPages - 1);
    return;
  }
  const bool empty = cells_.empty();
  pageCountLabel_->setString("/" + std::to_string(empty ? 1 : pages_));
  rightArrow_->setVisible(!empty && page + 1 != pages_);
}

void BagPage::selected(engine::Object*) { hideFrameAndDetail(); }

void BagPage::unselected(engine::Object*) { letGo(traitsOf(kind_).unselected); }

void BagPage::selected2(engine::Object* cell) {
  playButtonSound();
  if (!cell) return hideFrameAndDetail();
  select(static_cast<Node*>(cell));
}

void BagPage::unselected2(engine::Object*) { letGo(traitsOf(kind_).unselected2); }

void BagPage::menuuseMenuItemCallback() {
  const ItemState* item = selectedKind_ == kItem ? model().getItemStateByUuid(selectedUuid_) : nullptr;
  if (!item) return;
  // The whole stack, in one request.
  awaitReply(GameState::shareState()->doUseItem(selectedUuid_, item->getCount(), this, &BagPage::UseItemCallback));
}

void BagPage::menudiscardMenuItemCallback() {
  if (!selectedRecord()) return;
  const Traits& traits = traitsOf(kind_);
  const auto* piece = selectedKind_ == kEquipment ? model().getEquipmentStateByUuid(selectedUuid_) : nullptr;
  // Called only where `piece` is set; it reads the piece without a test.
  const auto price = [&] { return rules::salePrice(piece->getUseLv(), piece->getRank()); };
  if (piece) {
    return ask(formatText(layout_.text("AreYouSureToSell"), {price()}, Surplus::Zero),
               &BagPage::menuSureToSellCallBack);
  }
  if (traits.questionKey) return ask(layout_.text(traits.questionKey), &BagPage::menuSureToDeleteCallBack);
  const char* what = selectedKind_ == kItem ? "Props" : selectedKind_ == kTreasure ? "Treasure" : "Default";
  ask(formatText(layout_.text("AreYouSureToDelete"), {layout_.text(what)}, Surplus::Zero),
      &BagPage::menuSureToDeleteCallBack);
}

// Puts the question into the running scene, not into the page. OK only runs `onOk` and does not
// close the dialog, so each handler passed here must close it itself, as the present ones do
// through closeQuestion or closeQuestionKeepingTheChoice.
void BagPage::ask(const std::string& question, void (BagPage::*onOk)(), bool okSounds) {
  const auto cancel = [this](engine::Object*) {
    playButtonSound();
    closeQuestion();
  };
  const auto ok = [this, onOk, okSounds](engine::Object*) {
    if (okSounds) playButtonSound();
    (this->*onOk)();
  };
  addTo(engine::Director::shared().getRunningScene(),
        CustomDialog::create(nullptr, question, engine::MenuCallback(ok), engine::MenuCallback(cancel),
                             CustomDialogVariant::OkAndCancel),
        {11, traitsOf(kind_).questionTag});
}

void BagPage::closeQuestion() {
  if (engine::Scene* scene = engine::Director::shared().getRunningScene()) {
    scene->removeChildByTag(traitsOf(kind_).questionTag);
  }
}

int BagPage::closeQuestionKeepingTheChoice() {
  closeQuestion();
  const int uuid = selectedUuid_;
  const int kind = selectedKind_;
  // This sets uuid and kind to 0, hence the copies. The reply still needs both: handleUpdate picks
  // the list to remove from by the kind and the record by the uuid.
  clearSelection();
  selectedUuid_ = uuid;
  selectedKind_ = kind;
  return uuid;
}

void BagPage::menuSureToSellCallBack() {
  awaitReply(
      GameState::shareState()->doSellEquipment(closeQuestionKeepingTheChoice(), this, &BagPage::SellEquipmentCallback));
}

void BagPage::menuSureToDeleteCallBack() {
  awaitReply(GameState::shareState()->doThrowItem(closeQuestionKeepingTheChoice(), this, &BagPage::ThrowItemCallback));
}

void BagPage::menuTakeApartMenuItemCallback() {
  const EquipmentState* piece = selectedKind_ == kEquipment ? model().getEquipmentStateByUuid(selectedUuid_) : nullptr;
  if (!piece) return;
  // Ranks 2 and 3 are broken down at once; from rank 4 on the player is asked first.
  if (piece->getRank() < 4) return breakDown();
  // Its OK makes no sound, unlike the other questions'.
  ask(equipmentText("AreYouSureToTakeApart"), &BagPage::breakDown, false);
}

// Reached directly or as the OK of the question, so it closes the question itself and looks the
// piece up again.
void BagPage::breakDown() {
  closeQuestion();
  const EquipmentState* piece = model().getEquipmentStateByUuid(selectedUuid_);
  if (!piece) return;
  // Kept now because the rewards title is made after the model has taken the new equipment list,
  // when the piece can no longer be asked for its name.
  brokenName = piece->getName();
  awaitReply(GameState::shareState()->doDisintegrateEquipment(GameState::shareState()->getPlayerId(), selectedUuid_,
                                                              this, &BagPage::DisintegrateEquipmentCallback));
}

void BagPage::ThrowItemCallback(int code) { postReply(code, kRemoved); }

// Posts the same code as a discard; handleUpdate tells a sale by the selected kind being
// equipment.
void BagPage::SellEquipmentCallback(int code) { postReply(code, kRemoved); }

// Fills the amounts in the order showRewards unpacks them: exp, spirit, gold, food, prestige,
// coin. The reply has no spirit or prestige, so these are 0. The lists come as three of ids, then
// three of counts in the same order, so the counts for `rewardLists[i]` are at i + 3; a seventh
// list would make `at` throw.
void BagPage::keepGains(int addExp, int addGold, int addFood, int addCoin, std::initializer_list<Array*> lists) {
  rewardAmounts = {addExp, 0, addGold, addFood, 0, addCoin};
  std::size_t index = 0;
  for (Array* list : lists) rewardLists.at(index++) = list;
}

void BagPage::UseItemCallback(int code, int, int, int, int, int, Dictionary* items, Dictionary* equipment,
                              Dictionary* treasures, int addExp, int addGold, int addFood, int addCoin, Array* itemIds,
                              Array* equipmentIds, Array* treasureIds, Array* itemCounts, Array* equipmentCounts,
                              Array* treasureCounts) {
  // Stored before the reply is posted, because handleUpdate reads these members. A failed request
  // leaves the earlier values as they were.
  if (code == result::kGameOk) {
    resultItems = items;
    resultEquipment = equipment;
    resultTreasures = treasures;
    keepGains(addExp, addGold, addFood, addCoin,
              {itemIds, equipmentIds, treasureIds, itemCounts, equipmentCounts, treasureCounts});
  }
  postReply(code, kUsed);
}

void BagPage::DisintegrateEquipmentCallback(int code, int, int, int, int, int, Dictionary* items, Dictionary* equipment,
                                            Dictionary* treasures, int addExp, int addGold, int addFood, int addCoin,
                                            Array* itemIds, Array* equipmentIds, Array* treasureIds, Array* itemCounts,
                                            Array* equipmentCounts, Array* treasureCounts) {
  if (code == result::kGameOk) {
    resultItems = items;
    resultEquipment = equipment;
    resultTreasures = treasures;
    keepGains(addExp, addGold, addFood, addCoin,
              {itemIds, equipmentIds, treasureIds, itemCounts, equipmentCounts, treasureCounts});
  }
  postReply(code, kBrokenDown);
}

void BagPage::reloadData() {
  loadCells();
  refreshCounts();
}

void BagPage::handleUpdate(int code) {
  switch (code) {
    case kUsed: {
      // Reads the reply, not the model: when the stack is missing from it or has a count below 1,
      // the choice is dropped before the grid is rebuilt.
      const ItemState* used = resultItems ? resultItems->get<ItemState>(selectedUuid_) : nullptr;
      if (!used || used->getCount() < 1) clearSelection();
      // The model takes the new lists before reloadData, which builds the cells from it.
      model().setMapItemList(resultItems);
      model().setMapEquipmentList(resultEquipment);
      model().setMapTreasureList(resultTreasures);
      reloadData();
      showTip(commonText("UsingSuccess"));
      postToCity(city_code::kReloadPlayer);
      return postUpdate(kShowRewards);
    }
    case kShowRewards:
      return showRewards(false);
    case kRemoved:
      if (selectedKind_ == kEquipment) {
        model().removeOneEquipment(selectedUuid_);
        // The Equipment page shows a tip and has the city reload the player; a sale on another
        // page only asks for its panel to be refreshed.
        if (kind_ == Kind::Equipment) {
          showTip(commonText("UsingSuccess"));
          postToCity(city_code::kReloadPlayer);
        } else {
          postToCity(city_code::kRefreshPanel);
        }
      } else if (selectedKind_ == kTreasure) {
        model().removeOneTreasure(selectedUuid_);
      } else {
        model().removeOneItem(selectedUuid_);
      }
      return reloadData();
    case kBrokenDown:
      model().setMapItemList(resultItems);
      model().setMapEquipmentList(resultEquipment);
      model().setMapTreasureList(resultTreasures);
      reloadData();
      showTip(commonText("TakeApartSuccess"));
      return postUpdate(kShowBreakDownRewards);
    case kShowBreakDownRewards:
      return showRewards(true);
    case kBought:
      return;
  }
}

// Opens the rewards layer from what keepGains stored. After a breakdown it needs the treasure
// lists, because its title names the broken piece and the first treasure count.
void BagPage::showRewards(bool afterBreakDown) {
  Array* const treasureIds = rewardLists[2];
  Array* const treasureCounts = rewardLists[5];
  std::string smallTitle;
  if (afterBreakDown) {
    if (!treasureIds || !treasureCounts) return;
    // Without a first count the title shows 0.
    const auto* first = treasureCounts->at<engine::Integer>(0);
    smallTitle = formatText(commonText("TakeApartGetWhat"), {brokenName, first ? first->getValue() : 0}, Surplus::Zero);
  } else {
    // Nothing opens only if all six amounts are 0 and all three id lists are null; a list that is
    // there but empty still opens the layer.
    const bool nothing = std::ranges::all_of(rewardAmounts, [](int amount) { return amount == 0; }) &&
                         !rewardLists[0] && !rewardLists[1] && !rewardLists[2];
    if (nothing) return;
  }
  const auto& [exp, spirit, gold, food, prestige, coin] = rewardAmounts;
  addTo(this,
        GetRewardsLayer::create(exp, spirit, gold, food, prestige, coin, rewardLists[0], rewardLists[1], rewardLists[2],
                                rewardLists[3], rewardLists[4], rewardLists[5], this, {}, true,
                                GetRewardsLayer::CloseDialogType::FromParent, afterBreakDown, "", smallTitle),
        {kRewardsZ, kTagRewards});
}

// No button offers these: a purchase that fills a bag for trying the pages out, and the close of a page that was a
// scene of its own.
void BagPage::menuBuyMenuItemCallback() {
  GameState* state = GameState::shareState();
  for (const auto& [id, count] : kTrialPurchase) {
    // Each purchase gets its own reply, and handleUpdate does nothing for kBought.
    state->doBuyItem(id, count, this, [this](int code, Dictionary*) { postBackgroundReply(code, kBought); });
  }
}

void BagPage::menucloseMenuItemCallback() { engine::Director::shared().popScene(); }

void BagPage::update(float dt) {
  Screen::update(dt);
  // Polled on every update: the page shown is worked out from the list's position, so the arrows
  // and the number follow a drag as it moves.
  refreshPageIndex();
}

void BagPage::handleFailure(int result) {
  // Stored first, because the call below reads it back through getErrorCode.
  errorCode_ = result;
  Screen::handleFailure(getErrorCode());
}

}  // namespace tolvar
