/*
 * Provides the frame, buttons, cells and questions from which a dialog with a grid of offers is
 * put together. The subclass decides what a cell holds and calls addCell for each, then closeCell
 * for those without an offer. A confirmed question comes back through answered as an update code,
 * so the subclass handles it along with its other updates. Prices and lock levels come from the
 * rules, while the open cells and the renewal time come from the building's record.
 */
#include "screens/city/dialogs/offer_dialog.h"

#include "data/language_mgr.h"
#include "data/rules/city_rules.h"
#include "net/schedule.h"
#include "screens/city/dialogs/dialog_rules.h"
#include "screens/city/dialogs/using_treasure_dialog.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/widgets/buttons.h"

namespace tolvar {
namespace {

// Six cells therefore fill two rows.
constexpr int kColumns = 3;

}  // namespace

OfferDialog::OfferDialog(const std::string& name, const std::string& section, Backdrop backdrop,
                         BuildingState* building, PlayerState* player, const TakeButton& take)
    : BuildingDialog(name, section, backdrop), building_(building), player_(player) {
  addFrame();
  auto* refresh = layout_.button(menu_, "pRefreshMenuItem", {this, &OfferDialog::menuCallback},
                                 {dialog_z::kItem, dialog_tag::kRefresh});
  refreshCaption_ = centered(layout_.label(refresh, "pBMFontRefreshButton", "", {.tag = dialog_tag::kRefreshCaption}));
  addButton(take.name, take.caption, take.key, take.tag);
  addButton("pTreasureMenuItem", "pBMFontTreasureButton", "treasureButton", dialog_tag::kUseCard);
  cashIcon_ = layout_.sprite(this, "sprMoneyIcon", {.tag = dialog_tag::kCashIcon});
  // The price is a constant and is written once; showRefreshTerms merely shows or hides it.
  refreshPrice_ = layout_.label(this, "pTtfRefreshPrice", std::to_string(rules::kOfferRefreshPrice));
  layout_.label(this, "pBMFontRecruitPrice", languageText("tavernBuilding", "recruitPrice"));
  layout_.sprite(this, "sprPriceIcon");
}

void OfferDialog::showRefreshTerms(int freeRefreshes) {
  // A count below zero is treated like zero.
  const bool paid = freeRefreshes <= 0;
  refreshCaption_->setString(layout_.text(paid ? "refreshButton" : "refreshButton2"));
  cashIcon_->setVisible(paid);
  refreshPrice_->setVisible(paid);
}

// Cells run from left to right and then downwards, which lowers y. With the first cell at (115,
// 276) and steps of 107 and 133, index 4 is row 1, column 1 and stands at (222, 143).
engine::MenuItem* OfferDialog::addCell(engine::Menu* menu, const Grid& grid, int index, engine::MenuCallback callback) {
  engine::MenuItem* cell = layout_.button(menu, "pMenuItem", std::move(callback), {dialog_z::kItem});
  const int row = index / kColumns;
  cell->setPosition(grid.first.x + grid.step.x * static_cast<float>(index % kColumns),
                    grid.first.y - grid.step.y * static_cast<float>(row));
  return cell;
}

void OfferDialog::closeCell(engine::MenuItem* cell, int index, const std::string& plateEntry,
                            const std::string& levelEntry, const std::string& beforeKey, const std::string& afterKey) {
  cell->setEnabled(false);
  engine::Sprite* plate = layout_.sprite(cell, plateEntry);
  const int gridCount = building_->getExtraNumberByInfo("gridCount");
  // Indexes start at 0, so with a gridCount of 4 the cell at index 3 is open and keeps its empty
  // plate, while index 4 goes on to get the lock. The unlock rule is given the cell's number
  // counted from 1, here 5.
  if (index < gridCount) return;
  plate->setVisible(false);
  const int level = offerUnlockLevel(building_->getId(), gridCount, index + 1);
  layout_.label(cell, levelEntry, layout_.text(beforeKey) + std::to_string(level) + layout_.text(afterKey), {1});
  layout_.sprite(cell, "sprLock");
}

// The tag is how answered finds the question again, so both must use the same one.
void OfferDialog::ask(const std::string& section, const std::string& key, engine::MenuCallback confirmed) {
  addTo(this,
        ConfirmDialog::create(ConfirmDialogType::ConfirmAndCancel, languageText(section, key), std::move(confirmed)),
        {dialog_z::kPopUp, dialog_tag::kQuestion});
}

void OfferDialog::answered(int code) {
  playButtonSound();
  removeChildByTag(dialog_tag::kQuestion);
  postUpdate(code);
}

bool OfferDialog::offerCards(engine::Dictionary* treasures) {
  const bool forAcademy = building_->getId() == building_id::kAcademy;
  // Tested with the same filter before anything is opened, so that the caller can tell the player
  // instead of showing an empty list.
  if (UsingTreasureDialog::cardsAmong(treasures, forAcademy).empty()) return false;
  addTo(this, UsingTreasureDialog::create(treasures, forAcademy), {dialog_z::kPopUp, dialog_tag::kCardDialog});
  return true;
}

// The record holds a start and a duration: with a duration of 3600 that began 600 seconds ago,
// 3000 remain. The result is negative once the renewal is overdue, and callers have to cope with
// that.
double OfferDialog::secondsToRenewal() const {
  const double passed = Schedule::shareSchedule()->getServerTime() - building_->get(building_property::kBeginTime);
  return building_->get(building_property::kCd) - passed;
}

}  // namespace tolvar
