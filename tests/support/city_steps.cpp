#include "tests/support/city_steps.h"

#include "data/ids.h"
#include "net/schedule.h"
#include "screens/city/building_menu.h"
#include "screens/city/city_view.h"
#include "screens/city/main_game_layer.h"

namespace tolvar::test {

engine::Point cityTilePoint(Journey& journey, int column, int row) {
  CityMap& map = journey.waitFor<MainGameLayer>()->view().map();
  return map.node()->convertToWorldSpace(map.positionOf({column, row}) + map.tileSize().center());
}

void selectBuilding(Journey& journey, int id) {
  auto* city = journey.waitFor<MainGameLayer>();
  const BuildingState* building = city->state().firstOfKind(id);
  if (!building) throw std::runtime_error("the city has no building " + std::to_string(id));
  // The menu of the building selected before may cover this one.
  city->buildingMenu().initDate();
  const CityTile anchor = CityTile::at(building->getPos());
  const CityTile tile = id == building_id::kWall ? city->view().gate() : CityTile{anchor.column + 1, anchor.row - 1};
  journey.tapAt(cityTilePoint(journey, tile.column, tile.row));
}

void openBuilding(Journey& journey, int id) {
  selectBuilding(journey, id);
  journey.tap("pBuildingFunctionMenuItem");
}

void skipTime(sandbox::Sandbox& server, int seconds) {
  server.advanceClock(seconds);
  Schedule::shareSchedule()->setServerTime(static_cast<double>(server.now()));
}

}  // namespace tolvar::test
