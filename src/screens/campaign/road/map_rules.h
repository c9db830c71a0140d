// The rules of the battle map and its dialogues that need no screen.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace tolvar {

/// The number, 0 to 4, of a battle's landscape; 0 for an unknown battle or landscape.
int battleBackground(int battleId);
/// The picture behind a battle's map.
std::string battleBackdropFile(int battleId);

/// Where the lower-left corner of a city's introduction goes: into the largest quarter of the screen around the city.
engine::Point introductionPosition(engine::Point city);

/// The first line of a dialogue, cut when it is too long.
std::string cutFirstLine(const std::string& line);

}  // namespace tolvar
