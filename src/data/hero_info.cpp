/*
 * Turns sections of the hero table and of the spirit training table into records, and answers
 * lookups by quality in two fixed tables. initWithSection reads the columns by key and hands them
 * to initWithParams, which stores them, so file data and values given in code take the same path.
 * The quality lookups need no record.
 */
#include "data/hero_info.h"

#include <utility>

#include "data/table_section.h"

namespace tolvar {

bool HeroInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Takes pointers to the stored strings, so it has to come after the move into params_.
  keepFirstVariant({&params_.name, &params_.nickName, &params_.bornAndDie, &params_.biography});
  return true;
}

bool HeroInfo::initWithSection(const TableSection& section) {
  // Sets each field of Params, so the defaults there, such as the price of 100000, do not apply to
  // a record read from a section.
  return initWithParams({
      .id = section.id(),
      .name = section.text("name"),
      .nickName = section.text("nickName"),
      .bornAndDie = section.text("bornAndDie"),
      .picture = section.text("picture"),
      .price = section.number("price"),
      .baseSkillId = section.number("baseSkillId"),
      .biography = section.text("Biography"),
      .skeleton = section.text("skeleton"),
      .strRate = section.number("force_rate"),
      .intRate = section.number("intelligence_rate"),
      .vitRate = section.number("psy_rate"),
      .leadRate = section.number("takeslead_rate"),
      .quality = section.number("quality"),
  });
}

bool AddSpriteInfo::initWithParams(Params params) {
  params_ = params;
  return true;
}

bool AddSpriteInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .times = section.id(),
      .needSprite = section.number("NeedSprite"),
  });
}

std::vector<int> HeroInfo::getVecHeroTotalAttribute() {
  return {m_sVecHeroTotalAttribute.begin(), m_sVecHeroTotalAttribute.end()};
}

int HeroInfo::totalAttributeOfQuality(int quality) {
  // Quality 5 gives 320, while -1 and 11 both give 0 instead of reading outside the array.
  return quality >= 0 && quality < std::ssize(m_sVecHeroTotalAttribute) ? m_sVecHeroTotalAttribute[quality] : 0;
}

std::vector<int> HeroInfo::getVecHeroGrowthAttribute() {
  return {m_sVecHeroGrowthAttribute.begin(), m_sVecHeroGrowthAttribute.end()};
}

int HeroInfo::growthAttributeOfQuality(int quality) {
  return quality >= 0 && quality < std::ssize(m_sVecHeroGrowthAttribute) ? m_sVecHeroGrowthAttribute[quality] : 0;
}

}  // namespace tolvar
