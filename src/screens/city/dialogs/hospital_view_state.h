#pragma once

#include "data/building_state.h"
#include "data/player_state.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

/// What the hospital's dialog shares with its two wards for as long as it is open.
class HospitalDialogViewState : public engine::Object {
 public:
  static constexpr const char* kSection = "hospitalBuilding";

  static void createHospitalDialogViewState() {
    if (!instance()) instance() = engine::makeRetained<HospitalDialogViewState>();
  }
  static void deleteHospitalDialogViewState() { instance() = nullptr; }
  /// Null while the dialog is closed.
  static HospitalDialogViewState* shareViewState() { return instance(); }

  BuildingState* getBuildingState() const { return hospital_; }
  void setBuildingState(BuildingState* hospital) { hospital_ = hospital; }
  PlayerState* getPlayerState() const { return player_; }
  void setPlayerState(PlayerState* player) { player_ = player; }
  const Layout& getUIConfig() const { return layout_; }

 private:
  static engine::Retained<HospitalDialogViewState>& instance() {
    static auto* const shared = new engine::Retained<HospitalDialogViewState>;
    return *shared;
  }

  engine::Retained<BuildingState> hospital_;
  engine::Retained<PlayerState> player_;
  Layout layout_{"HospitalDialogUIConfig.xml", kSection};
};

}  // namespace tolvar
