/*
 * Fills the skill, additional effect and global fight state records from table sections. Each
 * initWithSection reads its fields by key into a temporary Params and hands that to
 * initWithParams, which moves it into the object, so both ways of loading end in the same place.
 * Only the skill then passes its texts on for the choice of a variant. The functions return true
 * whatever values were read, so the result says nothing about the data.
 */
#include "data/skill_info.h"

#include <utility>

#include "data/table_section.h"

namespace tolvar {

bool SkillInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Works through pointers into params_, so it has to follow the move; run earlier, it would see
  // the previous strings and the new ones would stay untouched. Icons, animations and formulas are
  // not listed and stay exactly as read.
  keepFirstVariant({&params_.name, &params_.describe, &params_.effectDescribe});
  return true;
}

bool SkillInfo::initWithSection(const TableSection& section) {
  // The initializers must keep the declaration order of SkillInfo::Params, or this does not
  // compile. A field left out here does compile and keeps its default, so a new field needs a line
  // in both places. The keys are independent of the field names: skillCateGory has a capital G
  // that skillCategory lacks, and renaming the field must leave the key alone.
  return initWithParams({
      .name = section.text("name"),
      .id = section.id(),
      .icon = section.text("icon"),
      .describe = section.text("describe"),
      .skillCategory = section.enumerator<SkillCategory>("skillCateGory"),
      .effectDescribe = section.text("effectDescribe"),
      .skillRank = section.number("skillRank"),
      .skillType = section.enumerator<SkillType>("skillType"),
      .skillEffectType = section.enumerator<SkillEffectType>("skillEffectType"),
      .requiredTargetType = section.enumerator<RequiredTargetType>("requiredTargetType"),
      .skillTargetType = section.enumerator<SkillTargetType>("skillTargetType"),
      .skillActionType = section.enumerator<SkillActionType>("skillActionType"),
      .referencePositionType = section.enumerator<ReferencePositionType>("referencePositionType"),
      .castSize = section.size("castSize"),
      .effectSize = section.size("effectSize"),
      .spCost = section.number("spCost"),
      .relativePosition = section.points("relativePosition"),
      .startTime = section.numbers("startTime"),
      .duration = section.number("duration"),
      .interval = section.number("interval"),
      .targetCountMax = section.number("targetCountMax"),
      .canPenetrate = section.flag("canPenetrate"),
      .speed = section.number("speed"),
      .targetRelianceType = section.enumerator<TargetRelianceType>("targetRelianceType"),
      .usageCountMax = section.number("usageCountMax"),
      .damage = section.text("damage"),
      .damageTimes = section.number("damageTimes"),
      .damageInterval = section.number("damageInterval"),
      .additionalEffectId = section.number("additionalEffectId"),
      .aeDuration = section.number("aeDuration"),
      .aeInterval = section.number("aeInterval"),
      .aeDamage = section.text("aeDamage"),
      .soldierType = section.enumerator<SoldierType>("soldierType"),
      .soldierRank = section.number("soldierRank"),
      .soldierCount = section.text("soldierCount"),
      .skillAnimation = section.text("skillAnimation"),
      .castAnimation = section.text("castAnimation"),
      .castOffset = section.number("castOffset"),
      .castTime = section.number("castTime"),
      .attackedAnimation = section.text("attackedAnimation"),
      .attackedOffset = section.number("attackedOffset"),
      .attackedTime = section.number("attackedTime"),
      .fightGlobalStateId = section.number("fightGlobalStateId"),
      .nameImage = section.text("nameImage"),
  });
}

bool AdditionalEffectInfo::initWithParams(Params params) {
  // The parameter is already the function's own copy, so moving from it spares a second copy of
  // the strings.
  params_ = std::move(params);
  return true;
}

bool AdditionalEffectInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .id = section.id(),
      .effectType = section.enumerator<AdditionalEffectType>("effectType"),
      .attributeType = section.enumerator<EffectAttributeType>("attributeType"),
      .iconName = section.text("iconName"),
      .group = section.number("group"),
  });
}

bool FightGlobalStateInfo::initWithParams(Params params) {
  params_ = std::move(params);
  return true;
}

bool FightGlobalStateInfo::initWithSection(const TableSection& section) {
  // Here aeDamage is read as a number, whereas a skill's aeDamage is read as text. The
  // additionalEffectId read here replaces the default of 1.
  return initWithParams({
      .id = section.id(),
      .name = section.text("name"),
      .describe = section.text("describe"),
      .icon = section.text("icon"),
      .stateType = section.enumerator<FightGlobalStateType>("stateType"),
      .stateEffectSideType = section.enumerator<FightGlobalStateEffectSideType>("stateEffectSideType"),
      .stateEffectUnitType = section.enumerator<FightGlobalStateEffectUnitType>("stateEffectUnitType"),
      .additionalEffectId = section.number("additionalEffectId"),
      .aeDamage = section.number("aeDamage"),
  });
}

}  // namespace tolvar
