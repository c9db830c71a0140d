#pragma once

#include <array>

#include "screens/city/dialogs/building_dialog.h"

namespace tolvar {

class BuildingState;
class PlayerState;

/// The hospital: two tabs over the ward of the wounded soldiers and that of the wounded heroes.
class HospitalDialog : public BuildingDialog {
 public:
  HospitalDialog(BuildingState* hospital, PlayerState* player);
  ~HospitalDialog() override;
  static HospitalDialog* create(BuildingState* hospital, PlayerState* player) {
    return engine::make<HospitalDialog>(hospital, player);
  }

 private:
  void onButton(int tag) override;

  std::array<engine::MenuItem*, 2> tabs_;
  engine::LayerMultiplex* wards_;
};

}  // namespace tolvar
