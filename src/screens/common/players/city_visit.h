#pragma once

#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// Fetches another player's city and pushes its scene. A member of the screen that visits, which is busy meanwhile and
/// then gets either `arrivedCode` or the failure.
class CityVisit {
 public:
  CityVisit(Screen& screen, int arrivedCode) : screen_(screen), arrivedCode_(arrivedCode) {}

  void begin(int playerId);
  /// For when `arrivedCode` has come.
  void pushScene() const;

 private:
  struct City {
    engine::Retained<engine::Array> buildings;
    engine::Retained<FriendState> owner;
    engine::Retained<HeroState> defender;
    int defence = 0;
    int destroyCoin = 0;
    bool occupied = false;
  };

  Screen& screen_;
  int arrivedCode_;
  City city_;
};

}  // namespace tolvar
