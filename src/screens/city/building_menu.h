#pragma once

#include "data/building_state.h"
#include "screens/common/city/city_map.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class MainGameLayer;

/// The selected building and the menu over it: its name, the countdown of its cycle, and upgrading it.
class BuildingMenu {
 public:
  explicit BuildingMenu(MainGameLayer& city);

  /// Null for none.
  BuildingState* selected() const { return selected_; }
  /// A tap on the map while nothing is placed or moved.
  void buildingNormal(CityTile tile);
  /// Clears the selection.
  void initDate();
  void handle(int code);

  /// Once a second. Harvests the selected building when its cycle ends.
  void countDown();
  /// False from the end of a cycle until the next one is known.
  bool isCountingDown() const { return countingDown_; }
  void takeCountdown() { countingDown_ = true; }
  void removeFunctionItem();
  /// The upgrade and function buttons of the menu.
  void buildingFunctionCallback(engine::Object* sender);

 private:
  BuildingState* buildingAt(CityTile tile) const;
  void select(BuildingState* building, engine::Point position);
  void addItems();
  void showName();
  void showProfit();
  int secondsLeft() const;
  void askToUpgrade();
  void upgradeConfirmCallback(engine::Object* sender);
  /// On the request's worker.
  void upgradeBuildingLevelCallback(int result);
  void startUpgrade();
  void showUpgraded();

  MainGameLayer& city_;
  const Layout& layout_;
  engine::Node* shade_;
  engine::Node* background_;
  engine::Menu* menu_;
  engine::Label* name_;
  engine::Label* product_;
  engine::Label* profit_;
  engine::Label* time_;
  engine::Retained<BuildingState> selected_;
  bool countingDown_ = false;
};

}  // namespace tolvar
