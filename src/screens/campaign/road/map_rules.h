// The rules of the battle map and its dialogues that need no screen.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace tolvar {

/// The number, 0 to 4, of a battle's landscape; 0 for an unknown battle or landscape.
int battleBackground(int battleId);
/// The picture behind a battle's map.
std::string battleBackdropFile(int battleId);

/// The largest of the four quarters of the screen around a point: 0 upper left, 1 upper right, 2 lower left, 3 lower
/// right. A tie goes to the lower number.
int _GetMaxRectIndex(engine::Point point);
/// Where a panel beside the point goes: into its largest quarter.
engine::Point _GetProperPostion(engine::Point point);
/// Where the lower-left corner of a city's introduction goes.
engine::Point introductionPosition(engine::Point city);

/// The first line of a dialogue, cut when it is too long.
std::string cutFirstLine(const std::string& line);

}  // namespace tolvar
