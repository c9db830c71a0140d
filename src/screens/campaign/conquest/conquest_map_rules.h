// Where the nine states lie on the conquest map, which touch opens which, and who may enter them.
#pragma once

#include <span>
#include <string>

#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "engine/base/geometry.h"

namespace tolvar::conquest {

inline constexpr int kStateCount = 9;
inline constexpr int kNoState = -1;

/// A state as the map shows it, by city index.
struct StateSite {
  int stateId;
  engine::Point icon;
  int level;
  int grade;
  /// States that the player must already hold.
  int owned;
};
const StateSite& siteOf(int cityIndex);
/// The city index that shows a state; kNoState for an unknown id.
int cityIndexOfState(int stateId);

std::string regionFrame(int cityIndex);
std::string iconFrame(int cityIndex);

/// The touch area of a state, in map coordinates.
std::span<const engine::Point> regionOf(int cityIndex);
/// Even-odd: an edge counts when exactly one of its ends lies above the point, and it meets the point's row at or right
/// of it. So a row through a corner or along a flat edge is counted once, as on every other row.
bool regionContains(std::span<const engine::Point> region, engine::Point point);
/// The first region that holds the point, in city-index order; kNoState for none.
int cityIndexAt(engine::Point point);

/// What the map knows when a state is touched.
struct EntryFacts {
  const engine::Dictionary* states = nullptr;
  const PlayerState* player = nullptr;
  int freeHeroes = 0;
};
/// Why the player may not enter the state of a city index; empty when they may.
std::string refusalToEnter(int cityIndex, const EntryFacts& facts);
/// The text of a closed state's time to opening.
std::string closedStateText(int secondsToOpening);

}  // namespace tolvar::conquest
