/*
 * Lists the soldiers that can be raised by one rank, previews the gain and orders the training
 * from the server. The selected code drives the view: changeSoldierMenu picks the first one,
 * soldierCallback changes it, and changeSoldierInfo redraws the figures and the slider from it. An
 * order is remembered in ordered_, the reply brings the new coin, and handleUpdate then moves the
 * soldiers in the shared counts and rebuilds the list. Throughout, a code plus one is the same
 * soldier's next rank.
 */
#include "screens/city/dialogs/trainning_ground_dialog.h"

#include "data/game_info.h"
#include "net/game_state.h"
#include "screens/city/dialogs/card_face.h"
#include "screens/city/dialogs/dialog_rules.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

constexpr const char* kSection = "trainningGroundBuilding";

const SoldierInfo* soldierOf(int code) {
  return GameInfo::sharedInfo()->getSoldierInfo(soldierTypeOfCode(code), soldierRankOfCode(code));
}

/// 0 for a code that the table lacks, such as that of no selection.
int figureOf(int code, int (SoldierInfo::*figure)() const) { return orEmpty(soldierOf(code), figure); }

}  // namespace

TrainningGroundDialog::TrainningGroundDialog(SoldierCounts* counts, int coin, int buildingLevel)
    : BuildingDialog("TrainningGroundDialog", kSection, Backdrop::Clear),
      counts_(counts),
      coin_(coin),
      buildingLevel_(buildingLevel) {
  addFrame();
  list_ = layout_.scrollMenu(this, "pSoldierMenu", {dialog_z::kMenu, dialog_tag::kSoldierList});
  ScrollArrows::attach(list_, layout_.sprite(this, "sprArrowUp", {dialog_z::kArrow, dialog_tag::kArrowUp}),
                       layout_.sprite(this, "sprArrowDown", {dialog_z::kArrow, dialog_tag::kArrowDown}));
  hitPoints_ = addValue("pBMFontHp", "hp", "pTtfHp", dialog_tag::kHitPoints);
  attack_ = addValue("pBMFontAtk", "atk", "pTtfAtk", dialog_tag::kAttack);
  defence_ = addValue("pBMFontDef", "def", "pTtfDef", dialog_tag::kDefence);
  owned_ = addValue("pBMFontSoldierCount", "soldierTypeCount", "pTtfSoldierCount", dialog_tag::kSoldierCount);
  slider_.build(layout_, menu_,
                addValue("pBMFontTrainningCount", "trainningCount", "pTtfTrainningCount", dialog_tag::kTrainCount),
                addValue("pBMFontPrice", "cost", "pTtfPrice", dialog_tag::kTrainPrice));
  addButton("pTrainningMenuItem", "pBMFontTrainning", "buttonTip1", dialog_tag::kTrain);
  hint_ = layout_.caption(this, "pTtfTip", "tip2", {dialog_z::kValue, dialog_tag::kHint});
  // Has to come last, because it ends in changeSoldierInfo, which writes to the labels, the slider
  // and the hint created above.
  changeSoldierMenu();
}

void TrainningGroundDialog::changeSoldierMenu() {
  // The border lets go of its cell before the cells are removed, so that it does not hold on to
  // one that is gone.
  border_.clear();
  list_->removeAllChildren();
  // Zero stands for no selection. It remains when the counts are null or nothing can be trained;
  // otherwise the loop replaces it with the first code.
  selectedCode_ = 0;
  const int rankLimit = soldierRankLimit(building_id::kTrainingGround, buildingLevel_);
  for (const int code : counts_ ? trainableCodes(*counts_, rankLimit) : std::vector<int>{}) {
    // The code doubles as the cell's tag, from which soldierCallback reads the selection back. The
    // picture is built twice so that the cell's two states do not share a node.
    auto* item = layout_.cell(list_, "pMenuItemSprite", createSprite(code), createSprite(code),
                              {this, &TrainningGroundDialog::soldierCallback}, {dialog_z::kMenu, code});
    if (selectedCode_ != 0) continue;
    selectedCode_ = code;
    border_.moveTo(item);
  }
  changeSoldierInfo();
}

engine::Sprite* TrainningGroundDialog::createSprite(int code) const {
  engine::Sprite* row = layout_.sprite(nullptr, "sprBG");
  layout_.add(row, "pMenuItemBG");
  CardFace::of(soldierOf(code))
      .addTo(layout_.sprite(row, "sprSoldierFrame"), layout_,
             {"sprSoldierIcon", "sprShade", "sprSoldierNameBG", "pTtfSoldierName"}, row);
  CardFace::of(soldierOf(code + 1))
      .addTo(layout_.sprite(row, "sprUpgradeSoldierFrame"), layout_,
             {"sprUpgradeSoldierIcon", "sprUpgradeSoldierShade", "sprUpgradeSoldierNameBG", "pTtfUpgradeSoldierName"},
             row);
  layout_.addAll(row, {"sprArrow", "sprMenuItemCoinIcon"});
  layout_.label(row, "pTtfUpgradePrice", std::to_string(figureOf(code, &SoldierInfo::getTrainingPrice)));
  return row;
}

void TrainningGroundDialog::soldierCallback(engine::Object* item) {
  border_.moveTo(static_cast<engine::Node*>(item));
  selectedCode_ = tagOf(item);
  changeSoldierInfo();
}

void TrainningGroundDialog::changeSoldierInfo() {
  // Takes the getter as an argument, so that hit points, attack and defence share one comparison
  // of the selected rank with the next.
  const auto gain = [this](int (SoldierInfo::*figure)() const) {
    return changeText(figureOf(selectedCode_, figure), figureOf(selectedCode_ + 1, figure));
  };
  hitPoints_->setString(gain(&SoldierInfo::getHp));
  attack_->setString(gain(&SoldierInfo::getAtk));
  defence_->setString(gain(&SoldierInfo::getDef));
  // The test also guards the pointer: a code is selected only when counts were given, so null
  // counts are not dereferenced here.
  const int owned = selectedCode_ != 0 ? (*counts_)[selectedCode_] : 0;
  showNumber(owned_, owned);
  const int price = figureOf(selectedCode_, &SoldierInfo::getTrainingPrice);
  slider_.reset(affordableCount(coin_, price, owned), price);
  hint_->setVisible(selectedCode_ == 0);
}

void TrainningGroundDialog::onButton(int) {
  // Kept in a member because handleUpdate needs the amount once the reply has come.
  ordered_ = slider_.amount();
  if (ordered_ < 1) return showTip(kSection, "trainningGroundTip3");
  awaitReply(GameState::shareState()->doTrainingSoldier(selectedCode_, ordered_, this,
                                                        &TrainningGroundDialog::TrainingSoldierCallbcak));
}

void TrainningGroundDialog::TrainingSoldierCallbcak(int result, int coin) {
  // The server's figure replaces the local one, and only on success; no price is subtracted here.
  // It is stored before the post, so that the rebuilt slider already reckons with it.
  if (result == result::kGameOk) coin_ = coin;
  postReply(result, kTrained);
}

// The argument goes unused, as kTrained is the only code. With 5 ordered, counts of 12 and 3 for
// the two ranks become 7 and 8.
void TrainningGroundDialog::handleUpdate(int) {
  (*counts_)[selectedCode_] -= ordered_;
  (*counts_)[selectedCode_ + 1] += ordered_;
  showTip(layout_.text("trainningGroundTip1") + std::to_string(ordered_) + layout_.text("trainningGroundTip2"));
  // Follows the change of the counts, from which the list is derived. The selection goes back to
  // the first trainable code.
  changeSoldierMenu();
  postToCity(city_code::kRefreshPanel);
}

}  // namespace tolvar
