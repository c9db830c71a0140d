#pragma once

#include <algorithm>

#include "data/rules/army_rules.h"

namespace tolvar {

/// How many soldiers of a kind may go into the cell that is being edited.
struct SoldierLimits {
  int cellCode = 0;
  int cellCount = 0;
  /// The soldiers in the hero's formation when the dialog was built, this cell's included.
  int HasEditSoldierNum = 0;
  int capacity = 0;

  /// What the cell holds of this kind.
  constexpr int _getInitCurValue(int code) const { return code == cellCode ? cellCount : 0; }
  /// The free soldiers of the kind, and those in the cell.
  constexpr int _getCurAllowEditSoldierNum(int code, int free) const { return free + _getInitCurValue(code); }
  /// The soldiers of the formation that a choice of this kind leaves in place.
  constexpr int _getHasEditSoldierNum(int code) const {
    return code == cellCode ? HasEditSoldierNum : HasEditSoldierNum - cellCount;
  }
  constexpr int _getMaxValue(int code, int free) const {
    const int room = _getInitCurValue(code) + capacity - _getHasEditSoldierNum(code);
    return std::max(0, std::min({_getCurAllowEditSoldierNum(code, free), rules::kMaxSoldiersPerCell, room}));
  }
};

}  // namespace tolvar
