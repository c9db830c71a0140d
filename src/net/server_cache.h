#pragma once

#include <atomic>
#include <string>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/gateway_hooks.h"
#include "net/request_types.h"
#include "net/stored_login.h"

namespace tolvar {

class HeroState;
class MutableBuildingState;
class MutableOccupyState;
class MutablePlayerState;

/// Who is playing and where. A worker reads this before it enters the gate.
struct ServerSession {
  DeviceFacts device;
  std::atomic<int> playerId = 0;
  std::atomic<int> selectedServerId = 0;
  // Guarded by the request mutex.
  std::string gameHost;
  int gamePort = 0;
  StoredLogin login;
};

/// The client's copy of the server's state, for use inside the gate. Keys are client ids unless noted.
struct ServerCache {
  /// A container that exists, empty, from the start.
  template <class Container>
  struct Owned : engine::Retained<Container> {
    Owned() : engine::Retained<Container>(engine::makeRetained<Container>()) {}
  };

  ServerCache();

  /// Empties everything, as before a first log-in, keeping each container: pointers to them that were handed out stay
  /// good.
  void forget();

  HeroState* hero(int heroId) const;
  MutableBuildingState* building(int buildingId) const;
  /// The first building of a row of the building table.
  MutableBuildingState* firstBuilding(int staticId) const;

  engine::Retained<MutablePlayerState> player;
  engine::Retained<MutableOccupyState> occupation;
  DomainMap boundPlatforms;
  SoldierCounts soldierCounts;
  PhalanxMap formations;
  Owned<engine::Dictionary> heroes;
  Owned<engine::Dictionary> buildings;
  Owned<engine::Dictionary> injuredSoldiers;  ///< by soldier code
  Owned<engine::Dictionary> injuredHeroes;
  Owned<engine::Dictionary> items;
  Owned<engine::Dictionary> equipment;
  Owned<engine::Dictionary> treasures;
  Owned<engine::Dictionary> friends;
  Owned<engine::Dictionary> shop;
  Owned<engine::Dictionary> statuses;
  Owned<engine::Dictionary> mails;
  Owned<engine::Dictionary> occupiedCities;
  Owned<engine::Dictionary> bookGenerals;  ///< by hero type
  Owned<engine::Array> mapPlayers;
  Owned<engine::Array> searchResults;
  Owned<engine::Array> heroFormation;
};

}  // namespace tolvar
