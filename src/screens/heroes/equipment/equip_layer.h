#pragma once

#include <string>
#include <vector>

#include "data/hero_state.h"
#include "data/item_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

class FightUnitNode;
class ScrollMenu;

/// The equipment screen's mailbox: its requests and its two dialogs post here. It also keeps the bag's treasures,
/// among which the shift dialog looks for its stone.
class EquipLayerViewState : public ViewState<EquipLayerViewState> {
 public:
  static constexpr int kPutOn = 1;
  static constexpr int kTakenOff = 2;
  static constexpr int kTakeOff = 3;
  static constexpr int kPutOnChosen = 4;
  static constexpr int kShifted = 997;
  static constexpr int kStrengthenClosed = 998;

  virtual engine::Dictionary* getMapTreasureList() const { return mapTreasureList_; }
  virtual void setMapTreasureList(engine::Dictionary* treasures) { mapTreasureList_ = treasures; }
  /// Forgets what the screen left behind.
  static void deleteEquipLayer();
  static void forgetPlayer() { deleteEquipLayer(); }

 private:
  engine::Retained<engine::Dictionary> mapTreasureList_;
};

/// Dresses the heroes: four slots, the bag's pieces of the chosen slot's kind, the worn and the chosen piece, and a
/// preview of every hero that a swipe moves through.
class EquipLayer : public Screen {
 public:
  EquipLayer() : uiConfig("EquipLayerUIConfig.xml", "equipLayer") {}
  ~EquipLayer() override;
  static EquipLayer* create(engine::Dictionary* heroes, engine::Dictionary* bagEquipment,
                            engine::Dictionary* treasures);
  bool init(engine::Dictionary* heroes, engine::Dictionary* bagEquipment, engine::Dictionary* treasures);
  /// Claims every touch that begins, and keeps where it began.
  bool onTouchBegan(const engine::Touch& touch) override;

  // On the worker.
  void putEquipmentCallback(int code);
  void removeEquipmentCallback(int code);

  void heroEquipmentMenuItemCallback(engine::Object* slot);
  void bagEquipmentMenuItemCallback(engine::Object* item);
  void menuCallback(engine::Object* button);

  /// The n-th attribute above 0 of a piece with its caption, or empty.
  std::string getAttribute(const EquipmentState& piece, int n) const;

  void update(float dt) override;

  int heroIndex() const { return heroIndex_; }
  int selectedType() const { return selectedType_; }
  HeroState* currentHero() const { return currentHero_; }

 protected:
  void handleUpdate(int code) override;
  void handleFailure(int result) override;
  /// The result code of the last request, which a failure's tip reads.
  int getErrorCode() const { return errorCode_; }

 private:
  void addPanels();
  void addButtons();
  void addSlots();
  void addPreview();
  void readySheetsAround(int index) const;
  void changeHeroInfo();
  void refreshHeroEquipmentMenu();
  void refreshBagEquipmentMenu();
  void refreshHeroEquipInfo();
  void refreshBagEquipInfo();
  void setShiftButton(const EquipmentState* piece);
  void showHero(int index);
  void openDialog(bool shift);
  engine::MenuItem* slotItem(int type) const;
  EquipmentState* wornPiece(int type) const;

  Layout uiConfig;
  engine::Retained<engine::Dictionary> mapHeroList;
  engine::Retained<engine::Dictionary> mapBagEquipmentList;
  std::vector<int> heroKeys_;
  int heroIndex_ = 0;
  int selectedType_ = 2;
  engine::Retained<HeroState> currentHero_;
  engine::Retained<EquipmentState> selectedBagEquipment;
  engine::Retained<EquipmentState> selectedHeroEquipment;
  SelectionBorder framedItem{uiConfig};
  int errorCode_ = 2;
  engine::Point touchBeganPoint;
  bool menuPriorityFixed = false;

  engine::Menu* slots_ = nullptr;
  ScrollMenu* bagList_ = nullptr;
  ScrollMenu* preview_ = nullptr;
  std::vector<FightUnitNode*> figures_;
  engine::MenuItem* shiftButton_ = nullptr;
  engine::MenuItem* strengthenButton_ = nullptr;
  engine::MenuItem* removeButton_ = nullptr;
  engine::MenuItem* putOnButton_ = nullptr;
};

}  // namespace tolvar
