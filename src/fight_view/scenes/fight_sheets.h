#pragma once

#include <array>

namespace tolvar {

/// The sheets of "plist/" that a fight draws from: soldiers, heroes, weapons and the skills' effects. The game knows
/// their frames from the log-in on, and the fight's loading screen has their pictures decoded and uploaded.
inline constexpr std::array<const char*, 10> kFightSheets = {"shibing_00", "shibing_01", "hero_01",    "weapon",
                                                             "hero_00",    "effects_00", "effects_01", "effects_02",
                                                             "effects_03", "effects_04"};

}  // namespace tolvar
