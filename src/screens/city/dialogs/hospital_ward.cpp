/*
 * Builds and drives what the hospital's wards have in common: the scrolling row of patients, the
 * border around the selected one, and the buttons that treat one or all. A subclass supplies the
 * patients and sends the requests. refreshList fills the row and hands its first item to select,
 * which updates the price and lets the subclass show its details. A patient's id travels as the
 * tag of his item, so the border's cell is the only record of the selection.
 */
#include "screens/city/dialogs/hospital_ward.h"

#include "screens/common/mailboxes/city_mailbox.h"
#include "ui/dialogs/simple_tip_dialog.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

// Also what selectedId returns for no selection, so no patient may have the id 0.
constexpr int kEveryone = 0;

}  // namespace

// Needs the shared view state to exist already. layout_ refers into it, and the retained
// viewState_ keeps it alive as long as the ward. The subclass calls refreshList itself, because
// its overrides are not reachable from here.
HospitalWard::HospitalWard(const Entries& entries)
    : viewState_(HospitalDialogViewState::shareViewState()),
      layout_(viewState_->getUIConfig()),
      entries_(entries),
      border_(layout_, "pBorder", {.tag = dialog_tag::kBorder}) {
  engine::Menu* menu = layout_.menu(this, entries.menu, {dialog_z::kMenu, dialog_tag::kMenu});
  const engine::MenuCallback callback{this, &HospitalWard::menuCallback};
  treatButton_ =
      layout_.button(menu, entries.treat, callback, entries.treatCaption, "tip3", {.tag = dialog_tag::kTreat});
  treatAllButton_ =
      layout_.button(menu, entries.treatAll, callback, entries.treatAllCaption, "tip4", {.tag = dialog_tag::kTreatAll});
  list_ = layout_.scrollMenu(this, "pSoldierMenu", {dialog_z::kMenu, entries.listTag});
  addRowArrows(layout_, list_, entries.arrowLeft, entries.arrowRight);

  layout_.caption(this, entries.priceCaption, "tip");
  layout_.addAll(this, {entries.priceIcon, entries.totalIcon});
  price_ = layout_.label(this, entries.price, "", {.tag = dialog_tag::kTreatPrice});
  total_ = layout_.label(this, entries.total, "", {.tag = dialog_tag::kTreatAllPrice});
  hint_ = layout_.caption(this, entries.hint, entries.hintKey, {.tag = dialog_tag::kHint});
}

// Leaving a tab stops its actions, which would freeze a tip and the border where they were.
void HospitalWard::onEnter() {
  toast()->removeFromParent();
  addToast({dialog_z::kToast, dialog_tag::kToast});
  border_.moveTo(border_.cell());
  CityDialog::onEnter();
}

void HospitalWard::refreshList() {
  // The border lets go of its cell before the items are removed, since selectedId reads the tag
  // from that cell.
  border_.clear();
  list_->removeAllChildren();
  engine::Node* first = nullptr;
  for (const Patient& patient : patients()) {
    auto* item = layout_.button(list_, entries_.item, patientCallback(), {dialog_z::kItem, patient.id});
    patient.face.addTo(item, layout_, entries_.card);
    if (!first) first = item;
  }
  setButtonEnabled(treatButton_, first != nullptr);
  setButtonEnabled(treatAllButton_, first != nullptr);
  showNumber(total_, priceOf(kEveryone));
  // Null in an empty ward, which sets the price to 0 and shows the hint.
  select(first);
}

void HospitalWard::select(engine::Node* item) {
  border_.moveTo(item);
  showNumber(price_, item ? priceOf(item->getTag()) : 0);
  // The hint tells of an empty ward; over a row of patients it would hide them.
  hint_->setVisible(list_->getChildren().empty());
  changeSoldierInfo();
}

// An unknown id gives 0. With patients priced 300 and 200, id 0 gives 500.
long long HospitalWard::priceOf(int id) const {
  long long sum = 0;
  for (const Patient& patient : patients()) {
    if (id == kEveryone || id == patient.id) sum += patient.price;
  }
  return sum;
}

void HospitalWard::menuCallback(engine::Object* button) {
  // Without a selection the button for all does nothing either.
  if (selectedId() == 0) return;
  // Charges by costOfOne, which a ward may reckon differently from the price in the row.
  if (tagOf(button) == dialog_tag::kTreat) return treat({selectedId()}, costOfOne(selectedId()));
  treat(allIds(), priceOf(kEveryone));
}

void HospitalWard::handleUpdate(int code) {
  refreshList();
  if (code != kTreated) return;
  showTip(layout_.text("cureSuccess"));
  postToCity(city_code::kRefreshPanel);
}

}  // namespace tolvar
