#pragma once

#include "data/soldier_info.h"
#include "net/request_types.h"
#include "screens/city/dialogs/amount_slider.h"
#include "screens/city/dialogs/building_dialog.h"

namespace tolvar {

/// A barracks, which recruits the four ranks of one soldier type for coin.
class SoldierDialog : public BuildingDialog {
 public:
  /// `counts` is the gateway's reserve, to which a purchase adds.
  SoldierDialog(int buildingLevel, SoldierType type, int coin, const SoldierCounts* counts);
  static SoldierDialog* create(int buildingLevel, SoldierType type, int coin, const SoldierCounts* counts) {
    return engine::make<SoldierDialog>(buildingLevel, type, coin, counts);
  }

 private:
  enum Update { kBought = 1 };

  void addRank(int rank, bool locked);
  void soldierCallback(engine::Object* item);
  void changeSoldierInfo();
  void onButton(int tag) override;
  void handleUpdate(int code) override;
  /// On the request's worker.
  void addSoldierCallback(int result);

  const SoldierCounts* counts_;
  SoldierType type_;
  int coin_;
  int rank_ = 1;
  int price_ = 0;
  int ordered_ = 0;

  AmountSlider slider_;
  engine::Label* hitPoints_;
  engine::Label* attack_;
  engine::Label* defence_;
  engine::Label* owned_;
};

}  // namespace tolvar
