#pragma once

#include <vector>

#include "data/building_state.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "net/request_types.h"

namespace tolvar {

class BuildingMenu;
class CityCommands;
class CityTimers;

/// Only `Owner` can make one, and so only it can call a member that asks for one.
template <class Owner>
class OwnerKey {
  friend Owner;
  OwnerKey() {}
};

/// What the city knows of its player. The player's record, the countdown and the occupation each have one part that
/// writes them, which the other parts ask through the city.
struct CityState {
  CityState() = default;
  CityState(PlayerState* player, bool occupied) : player_(player), occupied_(occupied) {}

  engine::Retained<engine::Dictionary> buildings;
  SoldierCounts* soldierCounts = nullptr;
  /// The army before the gate; 0 for none.
  int npcState = 0;
  bool dailyReward = false;
  int loginDays = 1;
  int salary = 0;

  /// The building picked on the map; null for none.
  engine::Retained<BuildingState> selected;
  /// Whether the player has switched the buildings' name plates on.
  bool showsBuildingInfo = false;

  PlayerState* player() const { return player_.get(); }
  void keepPlayer(PlayerState* player, OwnerKey<CityCommands>) { player_ = player; }
  /// Whether the selected building's cycle is counted down. False from the end of a cycle until the next one is known.
  bool countingDown() const { return countingDown_; }
  void setCountingDown(bool counting, OwnerKey<BuildingMenu>) { countingDown_ = counting; }
  bool occupied() const { return occupied_; }
  void setOccupied(bool occupied, OwnerKey<CityTimers>) { occupied_ = occupied; }

  std::vector<BuildingState*> allBuildings() const { return buildings->all<BuildingState>(); }
  /// Null when the city has none of the kind.
  BuildingState* firstOfKind(int id) const;
  std::vector<int> clientIdsOfKind(int id) const;
  int summedProfit(int id) const;

 private:
  engine::Retained<PlayerState> player_;
  bool countingDown_ = false;
  bool occupied_ = false;
};

}  // namespace tolvar
