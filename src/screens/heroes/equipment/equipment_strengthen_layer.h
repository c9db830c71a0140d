#pragma once

#include "data/item_state.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// Raises a piece's strengthen level by one a request: the two levels side by side, the chance and the coin.
class EquipmentStrengthenLayer : public Screen {
 public:
  EquipmentStrengthenLayer() : uiConfig("EquipmentStrengThenLayerUIConfig.xml", "EquipmentStrengthenLayer") {}
  static EquipmentStrengthenLayer* create(EquipmentState* equipment, int heroId);
  bool init(EquipmentState* equipment, int heroId);

  // On the worker.
  void strengthenEquipmentCallback(int code);

  void refreshInfo();
  void menuStrengthenCallback();
  void menuCancelCallback();

 protected:
  void handleUpdate(int code) override;
  /// The result code of the last request, which a failure's tip reads.
  int getErrorCode() const { return errorCode_; }
  void handleFailure(int result) override;

 private:
  Layout uiConfig;
  engine::Retained<EquipmentState> equipment_;
  int errorCode_ = 2;
  int heroId_ = 0;
  engine::MenuItem* strengthenButton_ = nullptr;
};

}  // namespace tolvar
