#pragma once

#include <algorithm>

#include "data/rules/army_rules.h"

namespace tolvar {

/// How many soldiers of a kind may go into the cell that is being edited.
struct SoldierLimits {
  int cellCode = 0;
  int cellCount = 0;
  /// In the whole formation, this cell included.
  int placed = 0;
  int capacity = 0;

  constexpr int initial(int code) const { return code == cellCode ? cellCount : 0; }
  constexpr int available(int code, int free) const { return free + initial(code); }
  constexpr int maximum(int code, int free) const {
    const int room = capacity - (placed - cellCount);
    return std::max(0, std::min({available(code, free), rules::kMaxSoldiersPerCell, room}));
  }
};

}  // namespace tolvar
