/*
 * Puts the wards of soldiers and heroes in one multiplex and lets two tabs switch between them.
 * Both wards belong to a shared view state, which this dialog creates, fills with the hospital and
 * the player, and deletes in its destructor.
 */
#include "screens/city/dialogs/hospital_dialog.h"

#include "screens/city/dialogs/hero_hospital_layer.h"
#include "screens/city/dialogs/soldier_hospital_layer.h"

namespace tolvar {
namespace {

constexpr int kWardsZ = 2;

}  // namespace

HospitalDialog::HospitalDialog(BuildingState* hospital, PlayerState* player)
    : BuildingDialog("HospitalDialog", HospitalDialogViewState::kSection, Backdrop::Clear) {
  // The view state is created and filled before the wards, which load their lists while being
  // constructed.
  HospitalDialogViewState::createHospitalDialogViewState();
  HospitalDialogViewState::shareViewState()->setBuildingState(hospital);
  HospitalDialogViewState::shareViewState()->setPlayerState(player);

  // Its title is painted on its panel.
  addPanel();
  const engine::MenuCallback pressed{this, &HospitalDialog::menuCallback};
  tabs_ = {layout_.button(menu_, "pSoldierHospitalMenuItem", pressed, {dialog_z::kItem, dialog_tag::kSoldierTab}),
           layout_.button(menu_, "pHeroHospitalMenuItem", pressed, {dialog_z::kItem, dialog_tag::kHeroTab})};
  tabs_.front()->selected();
  wards_ = engine::LayerMultiplex::create({SoldierHospitalLayer::create(), HeroHospitalLayer::create()});
  addTo(this, wards_, {kWardsZ, dialog_tag::kWards});
}

HospitalDialog::~HospitalDialog() { HospitalDialogViewState::deleteHospitalDialogViewState(); }

void HospitalDialog::onButton(int tag) {
  for (engine::MenuItem* tab : tabs_) tab->getTag() == tag ? tab->selected() : tab->unselected();
  // The indices follow the order in which the wards were passed to the multiplex: soldiers at 0,
  // heroes at 1.
  wards_->switchTo(tag == dialog_tag::kSoldierTab ? 0 : 1);
}

}  // namespace tolvar
