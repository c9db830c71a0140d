#pragma once

#include <vector>

#include "data/building_state.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"

namespace tolvar {

/// What the city knows of its player.
struct CityState {
  engine::Retained<engine::Dictionary> buildings;
  engine::Retained<PlayerState> player;
  SoldierCounts* soldierCounts = nullptr;
  bool occupied = false;
  /// The army before the gate; 0 for none.
  int npcState = 0;
  bool dailyReward = false;
  int loginDays = 1;
  int salary = 0;

  /// The building picked on the map; null for none.
  engine::Retained<BuildingState> selected;
  /// Whether the selected building's cycle is counted down. False from the end of a cycle until the next one is known.
  bool countingDown = false;
  /// Whether the player has switched the buildings' name plates on.
  bool showsBuildingInfo = false;

  std::vector<BuildingState*> allBuildings() const { return buildings->all<BuildingState>(); }
  /// Null when the city has none of the kind.
  BuildingState* firstOfKind(int id) const;
  std::vector<int> clientIdsOfKind(int id) const;
  int summedProfit(int id) const;
  /// What a clock check says of the city.
  void keepClock(bool isOccupied, int army) {
    occupied = isOccupied;
    npcState = army;
  }
};

}  // namespace tolvar
