#pragma once

#include "net/request_types.h"
#include "screens/city/dialogs/amount_slider.h"
#include "screens/city/dialogs/building_dialog.h"

namespace tolvar {

/// The training ground, which raises soldiers of the reserve by one rank for coin.
class TrainningGroundDialog : public BuildingDialog {
 public:
  /// The dialog itself moves the trained soldiers in `counts`.
  TrainningGroundDialog(SoldierCounts* counts, int coin, int buildingLevel);
  static TrainningGroundDialog* create(SoldierCounts* counts, int coin, int buildingLevel) {
    return engine::make<TrainningGroundDialog>(counts, coin, buildingLevel);
  }

 private:
  enum Update { kTrained = 30 };

  void changeSoldierMenu();
  engine::Sprite* createSprite(int code) const;
  void soldierCallback(engine::Object* item);
  void changeSoldierInfo();
  void onButton(int tag) override;
  void TrainingSoldierCallbcak(int result, int coin);
  void handleUpdate(int code) override;

  SoldierCounts* counts_;
  int coin_;
  int buildingLevel_;
  int selectedCode_ = 0;
  int ordered_ = 0;

  ScrollMenu* list_;
  AmountSlider slider_;
  engine::Label* hitPoints_;
  engine::Label* attack_;
  engine::Label* defence_;
  engine::Label* owned_;
  engine::Label* hint_;
};

}  // namespace tolvar
