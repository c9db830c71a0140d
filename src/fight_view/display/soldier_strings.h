#pragma once

#include <string>

#include "fight/units/fight_unit.h"

namespace tolvar {

enum class SoldierString { Survivors, Losses, Types };

/// What a settlement tells of one side: nine numbers joined by ",", one per formation cell. Summoned troops do not
/// count.
std::string soldierString(const FightUnits& side, SoldierString kind);

}  // namespace tolvar
