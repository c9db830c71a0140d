// The palette of name colours and frames that heroes, soldiers, skills and items share.
#pragma once

#include <string>

#include "engine/base/color.h"

namespace tolvar {

/// Grades run white, green, blue, purple, orange and, for items only, red.
inline constexpr int kHighestRarity = 5;
inline constexpr int kHighestItemRank = 6;

inline constexpr engine::Color3 kNoQualityColor{255, 255, 255};

/// Two qualities make one rarity.
constexpr int rarityOfQuality(int quality) { return static_cast<int>((quality + 1LL) / 2); }

/// White, and the empty frame name, for a grade outside 1 to `highest`.
engine::Color3 qualityColor(int grade, int highest = kHighestItemRank);
std::string qualityShade(int grade, int highest = kHighestItemRank);

}  // namespace tolvar
