#include "data/rules/hero_rules.h"

#include "data/hero_info.h"

namespace tolvar::rules {

int naturalAttribute(int quality, int rate, int level) {
  const auto totals = HeroInfo::getVecHeroTotalAttribute();
  const auto growths = HeroInfo::getVecHeroGrowthAttribute();
  if (quality < 0 || quality >= static_cast<int>(totals.size())) return 0;
  const auto index = static_cast<std::size_t>(quality);
  return (growths[index] * rate * (level - 1) + totals[index] * rate) / 1000;
}

int promotionGain(int quality, int rate, int level) {
  if (quality >= kTopPromotedQuality) return 0;
  return naturalAttribute(promotedQuality(quality), rate, level) - naturalAttribute(quality, rate, level);
}

}  // namespace tolvar::rules
