/*
 * Runs the timed refinement of one piece of equipment at a state: a list of candidates, the chosen
 * piece beside its result, a countdown and the prices. A button calls send, which issues a
 * request; the callback on the worker goes through keep, and handleUpdate then changes the state
 * in the frame. The state moves from kIdle to kRefining to kDone, and cancelling or collecting
 * leads back to kIdle. Candidates live in pieces_, results_ and terms_, parallel vectors that
 * share one index. The redraw methods find labels and sprites by tag, so init has to create these
 * first.
 */
#include "screens/heroes/equipment/forging_layer.h"

#include "data/rules/item_rules.h"
#include "data/uuid_mapping_table.h"
#include "engine/base/array.h"
#include "engine/base/boxed.h"
#include "net/game_state.h"
#include "screens/common/kit/format_text.h"
#include "screens/heroes/equipment/equipment_list.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

using engine::Dictionary;

// Resends allowed after kUnreachable before the failure is shown: with 3, a lasting outage means
// four sends in a row.
constexpr int kRetries = 3;
constexpr int kNotDoneYet = 91;
// Compared with the progress of an information reply; a piece at this value is shown as kDone
// whatever time the reply gives.
constexpr int kFinished = 100;
constexpr int kSecondsPerHour = 3600;
constexpr float kTickSeconds = 1;
constexpr engine::Color3 kShort{255, 0, 0};
constexpr int kMenuZ = 3;
constexpr int kCaptionZ = kMenuZ + 1;  // a caption lies on its button, which the menu draws
constexpr const char* kSteelIcon = "u_01_432.png";

// The redraw methods look up the layer's children by these, so each must stay unique among them. A
// wrong tag goes unnoticed, because showPicture and setLabel ignore a node that isn't there.
enum Tag : int {
  kTagOccupyTimeTip = 1,
  kTagNormalTimeTip = 2,
  kTagOccupyPriceTip = 3,
  kTagNormalPriceTip = 4,
  kTagBeforeName = 5,
  kTagBeforeIcon = 6,
  kTagBeforeColour = 7,
  kTagBeforeInfo = 8,
  kTagAfterName = 9,
  kTagAfterIcon = 10,
  kTagAfterColour = 11,
  kTagAfterInfo = 12,
  kTagTimeLeft = 13,
  kTagMainCaption = 14,
  kTagSteelIcon = 15,
  kTagMoneyIcon = 16,
  kTagMoneyPrice = 17,
  kTagSteelPrice = 18,
  kTagMenu = 19,
  kTagList = 20,
  kTagBusy = 21,
  kTagToast = 22,
};

// Looked up on a cell's face and not on the layer, so these may repeat the numbers of Tag.
enum CellTag : int { kCellIcon = 1, kCellColour = 2, kCellName = 3 };

/// A value of a reply, read from its text; 0 when absent.
int valueOf(Dictionary* reply, const std::string& key) {
  const auto* text = reply ? reply->get<engine::Text>(key) : nullptr;
  return text ? text->intValue() : 0;
}

// Reads the id as 64 bits and maps it to the 32-bit id that EquipmentState takes; a missing key
// gives 0.
int clientIdOf(Dictionary* reply, const std::string& key) {
  const auto* text = reply ? reply->get<engine::Text>(key) : nullptr;
  return text ? UuidMappingTable::sharedMappingTable()->toUuid32(text->int64Value()) : 0;
}

// The values fill Terms by position, in the order its fields are declared. All are int, so a
// swapped pair would still compile and show one price as another.
ForgingLayer::Terms termsOf(Dictionary* entry) {
  return {valueOf(entry, "normal_time"),   valueOf(entry, "special_time"), valueOf(entry, "normal_steel"),
          valueOf(entry, "special_steel"), valueOf(entry, "normal_money"), valueOf(entry, "special_money")};
}

// Builds the piece as it is now, with its strengthen level, from an entry of the offers or from
// the information reply itself, which uses the same keys.
engine::Retained<EquipmentState> pieceOf(Dictionary* entry) {
  auto piece = engine::makeRetained<EquipmentState>();
  piece->initWithParams(clientIdOf(entry, "prop_id"), valueOf(entry, "equip_id"), 1, valueOf(entry, "strengthen_level"),
                        0, 0);
  return piece;
}

// Builds the piece that refining leads to. It doesn't exist yet, so its id is 0, and it gets no
// strengthen level.
engine::Retained<EquipmentState> resultOf(Dictionary* entry) {
  auto result = engine::makeRetained<EquipmentState>();
  result->initWithParams(0, valueOf(entry, "refined_equip_id"), 1, 0, 0, 0);
  return result;
}

// An empty frame name hides the sprite and leaves its old frame in place; a later name shows it
// again.
void showPicture(engine::Node* node, const std::string& frame) {
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (!sprite) return;
  sprite->setVisible(!frame.empty());
  if (!frame.empty()) sprite->setFrameName(frame);
}

// The colour is set on each call, so a label drawn in kShort turns white again once the default is
// used.
void setLabel(engine::Node* node, const std::string& text, engine::Color3 colour = engine::kWhite) {
  if (auto* label = dynamic_cast<engine::Label*>(node)) {
    label->setString(text);
    label->setColor(colour);
  }
}

}  // namespace

ForgingEquipItem* ForgingEquipItem::create(EquipmentState* piece, EquipmentState* result,
                                           engine::MenuCallback callback) {
  auto* item = engine::make<ForgingEquipItem>();
  return item->initWithEquipmentState(piece, result, std::move(callback)) ? item : nullptr;
}

// The face and its tagged children have to exist before setEquipState, which fills them in. The
// result is only stored, and the cell draws nothing of it.
bool ForgingEquipItem::initWithEquipmentState(EquipmentState* piece, EquipmentState* result,
                                              engine::MenuCallback callback) {
  const Layout layout("ForgingEquipItem.xml", "ForgingLayer");
  face_ = layout.sprite(nullptr, "sprite");
  layout.add(face_, "sprEquipIconBg");
  layout.sprite(face_, "sprEquipIcon", {.tag = kCellIcon});
  layout.sprite(face_, "sprEquipIconColor", {.tag = kCellColour});
  layout.add(face_, "sprEquipIconDec");
  layout.add(face_, "sprNameBg");
  layout.label(face_, "lbName", "", {.tag = kCellName});
  setName("forgeCell");
  setNormalImage(face_);
  setContentSize(face_->getContentSize());
  setCallback(std::move(callback));
  result_ = result;
  setEquipState(piece);
  return true;
}

// A null piece hides both pictures and empties the name, so a cell can be cleared as well as
// refilled.
void ForgingEquipItem::setEquipState(EquipmentState* piece) {
  piece_ = piece;
  showPicture(face_->getChildByTag(kCellIcon), piece ? piece->getIcon() : "");
  showPicture(face_->getChildByTag(kCellColour), piece ? piece->getShade() : "");
  setLabel(face_->getChildByTag(kCellName), piece ? piece->getName() : "", piece ? piece->getColor() : engine::kWhite);
}

ForgingLayer* ForgingLayer::create(int stateId, bool isOwner) {
  auto* layer = engine::make<ForgingLayer>();
  return layer->init(stateId, isOwner) ? layer : nullptr;
}

// Creates the nodes in drawing order, draws them once in the idle state with nothing chosen, and
// then asks for the information that fills the list. The request comes last, when the toast, the
// busy indicator and the list are in place.
bool ForgingLayer::init(int stateId, bool isOwner) {
  stateId_ = stateId;
  isOwner_ = isOwner;
  state_ = kIdle;
  // Shows a tip with zeros until a piece is chosen. One value is passed for all four tips,
  // although redrawValues gives two to the normal price tip.
  const auto zeroed = [&](const char* entry, const char* key, int tag) {
    layout_.label(this, entry, formatText(layout_.text(key), {0}, Surplus::Zero), {.tag = tag});
  };
  zeroed("lbForgingTimeTipOccupy", "forging_time_tip_occupy", kTagOccupyTimeTip);
  zeroed("lbForgingTimeTipNormal", "forging_time_tip_normal", kTagNormalTimeTip);
  zeroed("lbAccelerationTipOccupy", "acceleration_tip_occupy", kTagOccupyPriceTip);
  zeroed("lbAccelerationTipNormal", "acceleration_tip_normal", kTagNormalPriceTip);

  // Both halves use the same layout names apart from the stem, such as sprEquipIconBeforeColor and
  // sprEquipIconAfterColor, so a renamed entry must change on both sides.
  for (const char* side : {"Before", "After"}) {
    const std::string stem = side;
    const bool before = stem == "Before";
    layout_.add(this, "s9sAttr" + stem + "Bg");
    layout_.add(this, "sprEquip" + stem + "NameBg");
    layout_.label(this, "lbEquip" + stem + "Name", "", {.tag = before ? kTagBeforeName : kTagAfterName});
    layout_.add(this, "sprEquipIcon" + stem + "Bg");
    layout_.sprite(this, "sprEquipIcon" + stem, {.tag = before ? kTagBeforeIcon : kTagAfterIcon});
    layout_.sprite(this, "sprEquipIcon" + stem + "Color", {.tag = before ? kTagBeforeColour : kTagAfterColour});
    layout_.add(this, "sprEquipIcon" + stem + "Dec");
    layout_.label(this, "lbEquip" + stem + "Info", "", {.tag = before ? kTagBeforeInfo : kTagAfterInfo});
  }

  layout_.caption(this, "lbForgingTimeTitle", "forging_time_title");
  layout_.label(this, "lbForgingTime", rules::refinementTimeText(0), {.tag = kTagTimeLeft});
  // The buttons are made here and their menu is added after the list's tip.
  engine::Menu* menu = layout_.menu(nullptr, "menu");
  layout_.button(menu, "itmForgingButton", {this, &ForgingLayer::menuForgingCallback});
  layout_.label(this, "lbForgingButton", "", {kCaptionZ, kTagMainCaption});
  layout_.add(this, "s9sAccelerationBg");
  layout_.caption(this, "lbAccelerationTitle", "acceleration_title");
  layout_.addAll(this, {"sprSteelIconBg"});
  layout_.sprite(this, "sprSteelIcon", {.tag = kTagSteelIcon});
  layout_.add(this, "sprSteelDec");
  // An owner pays no money, so these two nodes don't exist for one; redrawValues makes the same
  // test before it writes the price.
  if (!isOwner_) {
    layout_.add(this, "sprAccelerationMoneyIcon", {.tag = kTagMoneyIcon});
    layout_.label(this, "lbAccelerationMoney", "", {.tag = kTagMoneyPrice});
  }
  layout_.label(this, "lbAccelerationSteel", "", {.tag = kTagSteelPrice});
  layout_.button(menu, "itmAcceleration", {this, &ForgingLayer::menuAccelerationCallback});
  layout_.caption(this, "lbAccelerationButton", "acceleration_button", {kCaptionZ});

  layout_.add(this, "s9sEquipListBg");
  layout_.label(this, "lbEquipSelectTip",
                layout_.text("select_tip") + layout_.text("state" + std::to_string(stateId_)));
  addTo(this, menu, {kMenuZ, kTagMenu});
  list_ = layout_.scrollMenu(this, "listEquip", {.tag = kTagList});

  addBusyIndicator({100, kTagBusy});
  addToast({100, kTagToast});
  redrawPieces();
  redrawValues();
  retriesLeft_ = kRetries;
  send(kInformation);
  return true;
}

// Runs on the worker. The reply is stored before postReply because handleUpdate reads its values
// from reply_. Refining and cancelling pass null, which leaves the previous reply in place, so
// their handling must not read it.
void ForgingLayer::keep(int code, int kind, Dictionary* reply) {
  resultCode_ = code;
  replyKind_ = kind;
  if (reply) reply_ = reply;
  // Every result reaches the frame, which tells them apart itself.
  postReply(code, kind, true);
}

// Sends one request and waits for its reply. Only refining and accelerating name the piece; the
// others go by player and state alone. It builds the request from the current fields each time,
// which lets handleUpdate repeat it with nothing but its kind.
void ForgingLayer::send(int kind) {
  GameState* server = GameState::shareState();
  const int player = server->getPlayerId();
  const int piece = chosen_ ? chosen_->getUuid() : 0;
  switch (kind) {
    case kRefine:
      return awaitReply(
          server->doRefineEquipment(player, stateId_, piece, this, &ForgingLayer::refineEquipmentCallback));
    case kAccelerate:
      return awaitReply(
          server->doRefinementAccelerate(player, stateId_, piece, this, &ForgingLayer::refinementAccelerateCallback));
    case kInformation:
      return awaitReply(server->doGetRefinementInfo(player, stateId_, this, &ForgingLayer::getRefinementInfoCallback));
    case kCancel:
      return awaitReply(server->doCancelRefinement(player, stateId_, this, &ForgingLayer::cancelRefinementCallback));
    case kCollect:
      return awaitReply(
          server->doCompleteRefinement(player, stateId_, this, &ForgingLayer::completeRefinementCallback));
  }
}

// One button serves three states: it starts when idle, cancels while refining and collects when
// done. Idle with nothing chosen sends nothing, as the piece's id would be 0.
void ForgingLayer::menuForgingCallback() {
  if (state_ == kIdle && !chosen_) return;
  send(state_ == kIdle ? kRefine : state_ == kRefining ? kCancel : kCollect);
}

void ForgingLayer::menuAccelerationCallback() {
  if (state_ == kRefining) send(kAccelerate);
}

// Moves the tapped piece from the list into the choice, which is possible only while idle. The
// change stays local until the main button sends kRefine.
void ForgingLayer::listItemCallback(engine::Object* cell) {
  if (state_ != kIdle || !cell) return;
  // The tag is the index that rebuildList gave the cell. A negative tag turns into a huge unsigned
  // number, so the one comparison below rejects it too.
  const auto index = static_cast<std::size_t>(static_cast<engine::Node*>(cell)->getTag());
  if (index >= pieces_.size()) return;
  // Retained copies keep both objects alive while their slots are overwritten or erased below.
  engine::Retained<EquipmentState> piece = pieces_[index];
  engine::Retained<EquipmentState> result = results_[index];
  const Terms terms = terms_[index];
  // With X chosen and A, B, C listed, tapping B leaves A, X, C. With nothing chosen it leaves A,
  // C.
  if (chosen_) {
    // The piece chosen before takes the place of the new one.
    pieces_[index] = chosen_;
    results_[index] = result_;
    terms_[index] = chosenTerms_;
  } else {
    // The three vectors must lose the same index, or later pieces would show another one's result
    // and prices.
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
    results_.erase(results_.begin() + static_cast<std::ptrdiff_t>(index));
    terms_.erase(terms_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  chosen_ = piece;
  result_ = result;
  chosenTerms_ = terms;
  // The list is rebuilt in the next frame, outside the handler of its own item.
  listChanged_ = true;
  // Keeps the list scrolled to the tapped slot; rebuildList lowers the index if the list has
  // become shorter.
  listPosition_ = static_cast<int>(index);
}

// Takes one second off a running refinement. At 1 second left the tick gives 0 and kDone, without
// asking the server; collecting too early is answered with kNotDoneYet.
void ForgingLayer::countDown() {
  if (state_ != kRefining) return;
  if (--secondsLeft_ <= 0) {
    secondsLeft_ = 0;
    state_ = kDone;
  }
  redrawValues();
}

void ForgingLayer::update(float dt) {
  sinceTick_ += dt;
  // Whole seconds are taken out and the rest is kept, so a long frame loses no time: 2.5 seconds
  // give two ticks and leave 0.5.
  while (sinceTick_ >= kTickSeconds) {
    sinceTick_ -= kTickSeconds;
    countDown();
  }
  Screen::update(dt);
  if (!listChanged_) return;
  listChanged_ = false;
  rebuildList(listPosition_);
  redrawValues();
  redrawPieces();
}

// Applies a reply in the frame. The kind says which request it answers, and lastResult says how it
// ended: success changes the state, kNotDoneYet corrects the clock, kUnreachable repeats the
// request, and other codes go to handleFailure.
void ForgingLayer::handleUpdate(int kind) {
  const int code = lastResult();
  if (code == result::kGameOk) {
    retriesLeft_ = kRetries;
    switch (kind) {
      case kRefine:
        progress_ = 0;
        state_ = kRefining;
        // This reply carries no values, so the time comes from the terms that came with the piece.
        secondsLeft_ = isOwner_ ? chosenTerms_.specialTime : chosenTerms_.normalTime;
        return redrawValues();
      case kAccelerate:
        // The state stays kRefining even if 0 seconds remain; the next tick then takes the count
        // below zero, resets it to 0 and sets kDone.
        secondsLeft_ = valueOf(reply_, "time_remain");
        progress_ = valueOf(reply_, "progress");
        // The stock is lowered here by the price shown, so the labels are right without another
        // information request.
        steel_ -= isOwner_ ? chosenTerms_.specialSteel : chosenTerms_.normalSteel;
        if (!isOwner_) money_ -= chosenTerms_.normalMoney;
        return redrawValues();
      case kInformation:
        return takeInformation();
      case kCancel:
        // The chosen piece stays chosen, so it can be started again without another tap in the
        // list.
        state_ = kIdle;
        progress_ = 0;
        secondsLeft_ = 0;
        return redrawValues();
      case kCollect:
        secondsLeft_ = 0;
        state_ = kIdle;
        progress_ = 0;
        chosen_.reset();
        result_.reset();
        redrawPieces();
        redrawValues();
        // The refined piece is back in the bag, and what may be refined here has changed with it.
        return send(kInformation);
    }
    return;
  }
  if (code == kNotDoneYet) {
    // The local clock ran out before the server's. The remaining time is taken from the reply and
    // the countdown resumes, which also turns the main button back into the one that cancels.
    if (kind == kCollect) {
      secondsLeft_ = valueOf(reply_, "time_remain");
      state_ = kRefining;
      redrawValues();
    }
    return showErrorTip(code);
  }
  // Repeats the same kind without telling the player, until the retries are used up. A success or
  // a shown failure restores the full number.
  if (code == result::kUnreachable && retriesLeft_ > 0) {
    --retriesLeft_;
    return send(kind);
  }
  retriesLeft_ = kRetries;
  handleFailure(code);
}

// Replaces the list, the stock and the choice with what the reply holds. Without a reply the list
// is empty, the stock is 0 and the state is kIdle.
void ForgingLayer::takeInformation() {
  pieces_.clear();
  results_.clear();
  terms_.clear();
  auto* offers = reply_ ? reply_->get<engine::Array>("can_refine_equip_list") : nullptr;
  for (Dictionary* entry : offers ? offers->all<Dictionary>() : std::vector<Dictionary*>{}) {
    pieces_.push_back(pieceOf(entry));
    results_.push_back(resultOf(entry));
    terms_.push_back(termsOf(entry));
  }
  steel_ = valueOf(reply_, "steel");
  money_ = valueOf(reply_, "money");
  // A prop_id at the top level means that a piece is already in the furnace, and it becomes the
  // choice. Without one, a local choice is dropped too, since its slot in the old list is gone.
  if (reply_ && reply_->contains("prop_id")) {
    chosen_ = pieceOf(reply_);
    result_ = resultOf(reply_);
    secondsLeft_ = valueOf(reply_, "time_remain");
    progress_ = valueOf(reply_, "progress");
    chosenTerms_ = termsOf(reply_);
    state_ = progress_ == kFinished ? kDone : kRefining;
  } else {
    chosen_.reset();
    result_.reset();
    secondsLeft_ = 0;
    progress_ = 0;
    state_ = kIdle;
  }
  rebuildList(0);
  redrawPieces();
  redrawValues();
}

// Recreates the cells from the three vectors. Each cell's tag is its index, which listItemCallback
// uses, so the list has to be rebuilt after a change to the vectors.
void ForgingLayer::rebuildList(int position) {
  list_->removeAllChildren();
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    list_->addChild(ForgingEquipItem::create(pieces_[index], results_[index],
                                             [this](engine::Object* cell) { listItemCallback(cell); }),
                    1, static_cast<int>(index));
  }
  // If the last of five pieces was taken, position 4 becomes 3. An empty list is skipped because
  // its last index would be -1.
  if (!pieces_.empty()) list_->setPositionByMenuItemIndex(std::min(position, static_cast<int>(pieces_.size()) - 1));
}

// Draws the chosen piece beside its result, or clears both halves unless both objects are there.
void ForgingLayer::redrawPieces() {
  const bool shown = chosen_ && result_;
  showPicture(getChildByTag(kTagBeforeIcon), shown ? chosen_->getIcon() : "");
  showPicture(getChildByTag(kTagBeforeColour), shown ? chosen_->getShade() : "");
  showPicture(getChildByTag(kTagAfterIcon), shown ? result_->getIcon() : "");
  showPicture(getChildByTag(kTagAfterColour), shown ? result_->getShade() : "");
  if (!shown) {
    for (const int tag : {kTagBeforeName, kTagBeforeInfo, kTagAfterName, kTagAfterInfo})
      setLabel(getChildByTag(tag), "");
    return;
  }
  // Only the present piece is named with its level; the result was built with level 0.
  setLabel(getChildByTag(kTagBeforeName), nameWithLevel(*chosen_), chosen_->getColor());
  setLabel(getChildByTag(kTagBeforeInfo), chosen_->getEquipmentInformation());
  setLabel(getChildByTag(kTagAfterName), result_->getName(), result_->getColor());
  setLabel(getChildByTag(kTagAfterInfo), result_->getEquipmentInformation());
}

// Draws all that depends on the state, the stock, the terms or the clock. It runs on each tick of
// a countdown and changes no field.
void ForgingLayer::redrawValues() {
  // Indexed by State, which starts at 1, so the first entry is a filler. A new state needs a
  // caption here, or at() throws.
  static constexpr std::array<const char*, 4> kCaptions{"", "start_forging_button", "stop_forging_button",
                                                        "finish_forging_button"};
  setLabel(getChildByTag(kTagMainCaption), layout_.text(kCaptions.at(static_cast<std::size_t>(state_))));
  showPicture(getChildByTag(kTagSteelIcon), steel_ >= 1 ? kSteelIcon : "");

  // Gives zeros when nothing is chosen, although chosenTerms_ still holds the last piece's terms.
  const Terms terms = chosenTerms();
  const auto format = [&](const char* key, std::initializer_list<FormatArgument> values) {
    return formatText(layout_.text(key), values, Surplus::Zero);
  };
  // Integer division drops the part of an hour: 5400 seconds are shown as 1.
  setLabel(getChildByTag(kTagOccupyTimeTip),
           format("forging_time_tip_occupy", {std::to_string(terms.specialTime / kSecondsPerHour)}));
  setLabel(getChildByTag(kTagNormalTimeTip),
           format("forging_time_tip_normal", {std::to_string(terms.normalTime / kSecondsPerHour)}));
  setLabel(getChildByTag(kTagOccupyPriceTip), format("acceleration_tip_occupy", {terms.specialSteel}));
  setLabel(getChildByTag(kTagNormalPriceTip),
           format("acceleration_tip_normal", {terms.normalSteel, terms.normalMoney}));

  const int steelPrice = isOwner_ ? terms.specialSteel : terms.normalSteel;
  if (!isOwner_) {
    setLabel(getChildByTag(kTagMoneyPrice), format("money_require", {terms.normalMoney}),
             money_ < terms.normalMoney ? kShort : engine::kWhite);
  }
  // The price turns red only when the stock is below it; equal amounts stay white, as does a price
  // of 0 with nothing chosen.
  setLabel(getChildByTag(kTagSteelPrice), format("steel_require", {steelPrice}),
           steel_ < steelPrice ? kShort : engine::kWhite);
  setLabel(getChildByTag(kTagTimeLeft), rules::refinementTimeText(secondsLeft_));
}

}  // namespace tolvar
