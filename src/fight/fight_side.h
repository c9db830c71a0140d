#pragma once

#include <array>

namespace tolvar {

/// The offence is the player's side and starts on the left; the defence is the computer's.
enum class FightUnitSideType : int { None = 0, Offence = 1, Defence = 2 };

constexpr std::array<FightUnitSideType, 2> kBothSides = {FightUnitSideType::Offence, FightUnitSideType::Defence};

constexpr FightUnitSideType otherSide(FightUnitSideType side) {
  return side == FightUnitSideType::Offence ? FightUnitSideType::Defence : FightUnitSideType::Offence;
}

}  // namespace tolvar
