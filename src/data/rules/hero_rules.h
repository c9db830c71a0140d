#pragma once

#include <algorithm>

#include "data/saturated.h"

/// The arithmetic of heroes that the screens preview and the server applies.
namespace tolvar::rules {

inline constexpr int kSkillSlots = 4;  // The last one takes the passive skill.
inline constexpr int kLastSpiritStep = 150;
inline constexpr int kMaxSpiritPerPurchase = 100;
inline constexpr int kPureSpiritPrice = 10;
inline constexpr int kMaxPureSpiritAtOnce = 100;
inline constexpr int kPureSpiritForDismissal = 10;
inline constexpr int kTopPromotedQuality = 9;  // From here on a hero cannot be promoted.
inline constexpr int kMaxPhalanxLimit = 6;

/// The values of `HeroState::getState`.
enum HeroDuty : int { kHeroFree = 0, kHeroDefending = 1, kHeroAtArmyFlag = 2, kHeroHoldingState = 4 };

constexpr int heroHpMax(int totalVit, int level, int equipmentHp) {
  return saturated(totalVit * 16.0 + level * 28.0 + equipmentHp);
}

constexpr int heroSoldierCapacity(int totalLead, int level) { return saturated(totalLead * 3.0 + level * 5.0); }

/// The row of the spirit-step table that prices the next training of an attribute.
constexpr int nextSpiritStep(int timesTrained) { return std::min(plus(timesTrained, 1), kLastSpiritStep); }

/// The row of the same table that prices one more phalanx.
constexpr int phalanxSpiritStep(int phalanxLimit) { return minus(phalanxLimit, 4); }

/// Cash for `count` spirit: five each, four from the 40th and three from the 80th.
constexpr int spiritPrice(int count) {
  if (count < 40) return 5 * count;
  return count < 80 ? 4 * count + 39 : 3 * count + 118;
}

/// A promotion leads to the next odd quality, the first of the next rarity.
constexpr int promotedQuality(int quality) { return plus(quality, quality % 2 == 0 ? 1 : 2); }

/// An untrained attribute whose share of the hero's points is `rate` per mille; 0 for an unknown quality.
int naturalAttribute(int quality, int rate, int level);

/// What a promotion adds to that attribute.
int promotionGain(int quality, int rate, int level);

}  // namespace tolvar::rules
