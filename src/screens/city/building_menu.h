#pragma once

#include "data/building_state.h"
#include "screens/city/city_parts.h"
#include "screens/common/city/city_map.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

class CityView;

/// The selected building and the menu over it: its name, the countdown of its cycle, and upgrading it.
class BuildingMenu : private CityPart {
 public:
  BuildingMenu(const CityContext& city, CityView& view);

  /// A tap on the map while nothing is placed or moved.
  void buildingNormal(CityTile tile);
  /// Clears the selection.
  void initDate();
  void handle(int code);
  /// The menu alone counts the selected building's cycle down; a harvest that another part takes restarts it.
  void countDownAgain() { state_.setCountingDown(true, {}); }

  /// Once a second. Harvests the selected building when its cycle ends.
  void countDown();
  /// The upgrade and function buttons of the menu.
  void buildingFunctionCallback(engine::Object* sender);

 private:
  BuildingState* buildingAt(CityTile tile) const;
  void select(BuildingState* building, engine::Point position);
  void removeFunctionItem();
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

  CityView& view_;
  engine::Node* shade_;
  engine::Node* background_;
  engine::Menu* menu_;
  engine::Label* name_;
  engine::Label* product_;
  engine::Label* profit_;
  engine::Label* time_;
};

}  // namespace tolvar
