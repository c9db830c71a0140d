#pragma once

#include "screens/city/dialogs/hospital_ward.h"

namespace tolvar {

/// The ward of the wounded heroes, who are healed at a price for each missing hit point.
class HeroHospitalLayer : public HospitalWard {
 public:
  HeroHospitalLayer();
  static HeroHospitalLayer* create() { return engine::make<HeroHospitalLayer>(); }

 private:
  std::vector<Patient> patients() const override;
  void changeSoldierInfo() override;
  std::vector<int> allIds() const override;
  void treat(const std::vector<int>& heroIds, long long price) override;
  engine::MenuCallback patientCallback() override;
  void refreshHeroList();
  void injuredHeroCallback(engine::Object* item);
  /// On the request's worker.
  void treateHeroCallback(int result);

  /// Null until the server has listed any.
  engine::Dictionary* wounded() const { return hospital().get(building_property::kInjureHeroList); }

  engine::Label* hitPoints_;
};

}  // namespace tolvar
