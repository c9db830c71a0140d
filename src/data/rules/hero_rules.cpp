/*
 * Works out a hero's untrained attribute from quality, rate and level, and a promotion's gain as
 * the difference of two such values.
 */
#include "data/rules/hero_rules.h"

#include "data/hero_info.h"

namespace tolvar::rules {

int naturalAttribute(int quality, int rate, int level) {
  const double points =
      HeroInfo::growthAttributeOfQuality(quality) * (level - 1.0) + HeroInfo::totalAttributeOfQuality(quality);
  // Truncates: 250 points at rate 333 give 83.
  return saturated(points * rate / 1000);
}

int promotionGain(int quality, int rate, int level) {
  if (quality >= kTopPromotedQuality) return 0;
  return minus(naturalAttribute(promotedQuality(quality), rate, level), naturalAttribute(quality, rate, level));
}

}  // namespace tolvar::rules
