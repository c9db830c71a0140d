#pragma once

#include "data/item_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

class ScrollMenu;

/// Moves the strengthening of a bag piece onto a piece at level 0, for one shift stone.
class EquipmentShiftLayer : public Screen {
 public:
  EquipmentShiftLayer() : uiConfig("EquipmentShiftLayerUIConfig.xml", "EquipmentShiftLayer") {}
  static EquipmentShiftLayer* create(EquipmentState* destination, engine::Dictionary* bagEquipment, int heroId);
  bool init(EquipmentState* destination, engine::Dictionary* bagEquipment, int heroId);

  // On the worker.
  void getEquipInheritLevelCallback(int code);

  void bagEquipmentMenuItemCallback(engine::Object* item);
  void menuShiftCallback();
  /// The level that the destination is expected to reach.
  int shiftLv() const;

  EquipmentState* sourceEquipment() const { return sourceEquipment_; }

  void update(float dt) override;

 protected:
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last request, which a failure's tip reads.
  int getErrorCode() const { return errorCode_; }

 private:
  void refreshBagEquipmentMenu();
  void chooseSource(engine::Node* item);

  Layout uiConfig;
  engine::Retained<EquipmentState> equipment_;
  engine::Retained<EquipmentState> sourceEquipment_;
  engine::Retained<engine::Dictionary> mapBagEquipmentList;
  SelectionBorder framedItem{uiConfig};
  int errorCode_ = 2;
  int heroId_ = 0;
  bool hasShiftStone = false;
  ScrollMenu* list_ = nullptr;
  engine::Node* leftArrow_ = nullptr;
  engine::Node* rightArrow_ = nullptr;
  engine::MenuItem* shiftButton_ = nullptr;
  engine::Node* sourceFrame_ = nullptr;
};

}  // namespace tolvar
