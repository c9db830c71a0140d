#pragma once

#include "screens/city/dialogs/hospital_ward.h"

namespace tolvar {

class InjureSoldierState;

/// The ward of the wounded soldiers, who die unless they are treated in time.
class SoldierHospitalLayer : public HospitalWard {
 public:
  SoldierHospitalLayer();
  static SoldierHospitalLayer* create() { return engine::make<SoldierHospitalLayer>(); }

  void update(float dt) override;

 private:
  std::vector<Patient> patients() const override;
  void changeSoldierInfo() override;
  std::vector<int> allIds() const override;
  void treat(const std::vector<int>& codes, long long price) override;
  long long costOfOne(int code) const override;
  engine::MenuCallback patientCallback() override;
  void refreshSoldierMenu();
  void injuredSoldierCallbcak(engine::Object* item);
  // On the request's worker.
  void treatSoldiersCallback(int result);
  void buildingHarvestCallback(int result);

  /// Null until the server has listed any.
  engine::Dictionary* wounded() const { return hospital().get(building_property::kInjureSoldierList); }
  const InjureSoldierState* selectedGroup() const;

  engine::Label* count_;
  engine::Label* timeLeft_;
};

}  // namespace tolvar
