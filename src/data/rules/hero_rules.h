#pragma once

#include <algorithm>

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

/// Worked out wide, because the reply parser asks for it with whatever numbers a server sent.
constexpr int heroHpMax(long long totalVit, long long level, int equipmentHp) {
  return static_cast<int>(totalVit * 16 + level * 28 + equipmentHp);
}

constexpr int heroSoldierCapacity(int totalLead, int level) { return totalLead * 3 + level * 5; }

/// The row of the spirit-step table that prices the next training of an attribute.
constexpr int nextSpiritStep(int timesTrained) { return std::min(timesTrained + 1, kLastSpiritStep); }

/// The row of the same table that prices one more phalanx.
constexpr int phalanxSpiritStep(int phalanxLimit) { return phalanxLimit - 4; }

/// Cash for `count` spirit: five each, four from the 40th and three from the 80th.
constexpr int spiritPrice(int count) {
  if (count < 40) return 5 * count;
  return count < 80 ? 4 * count + 39 : 3 * count + 118;
}

/// A promotion leads to the next odd quality, the first of the next rarity.
constexpr int promotedQuality(int quality) { return quality % 2 == 0 ? quality + 1 : quality + 2; }

/// An untrained attribute whose share of the hero's points is `rate` per mille; 0 for an unknown quality.
int naturalAttribute(int quality, int rate, int level);

/// What a promotion adds to that attribute.
int promotionGain(int quality, int rate, int level);

}  // namespace tolvar::rules
