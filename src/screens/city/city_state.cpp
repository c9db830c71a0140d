/*
 * Searches the city's buildings by kind. Each search reads the list afresh through `allBuildings`,
 * which dereferences `buildings`, so that must be set first; a kind without buildings gives null,
 * an empty list or 0.
 */
#include "screens/city/city_state.h"

namespace tolvar {

BuildingState* CityState::firstOfKind(int id) const {
  for (BuildingState* building : allBuildings()) {
    if (building->getId() == id) return building;
  }
  return nullptr;
}

std::vector<int> CityState::clientIdsOfKind(int id) const {
  std::vector<int> ids;
  for (const BuildingState* building : allBuildings()) {
    if (building->getId() == id) ids.push_back(building->getUuid());
  }
  return ids;
}

int CityState::summedProfit(int id) const {
  int sum = 0;
  for (const BuildingState* building : allBuildings()) {
    if (building->getId() == id) sum += building->getExtraNumberByInfo("profit");
  }
  return sum;
}

}  // namespace tolvar
