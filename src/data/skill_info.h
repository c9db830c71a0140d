/*
 * Defines the static records of skills, of the additional effects they can cause and of the
 * fight-wide states. Each class wraps one Params struct that is filled as a whole by
 * initWithParams, directly or by way of initWithSection, and is afterwards only read through
 * getters. The records refer to each other by id, not by pointer: a skill carries an
 * additionalEffectId and a fightGlobalStateId, and a global state carries an additionalEffectId of
 * its own. Resolving such an id is left to the code that uses the record.
 */
#pragma once

#include <string>
#include <vector>

#include "data/fight_enums.h"
#include "data/quality.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace tolvar {

// A forward declaration is enough because this header only takes the section by reference; the
// source file that reads from it includes the full type.
class TableSection;

/// One skill. Times are in milliseconds; the battle rules evaluate the formulas.
class SkillInfo : public engine::Object {
 public:
  // Named fields stand in for a parameter list of more than forty values, many of them
  // neighbouring ints that would be easy to swap unnoticed. The declaration order matters, since
  // the designated initializers in initWithSection have to follow it. Each scalar has a default,
  // so a partly filled Params holds no indeterminate values.
  struct Params {
    std::string name;
    int id = 0;
    std::string icon;
    std::string describe;
    SkillCategory skillCategory = SkillCategory::None;
    std::string effectDescribe;
    int skillRank = 0;
    SkillType skillType = SkillType::None;
    SkillEffectType skillEffectType = SkillEffectType::None;
    RequiredTargetType requiredTargetType = RequiredTargetType::None;
    SkillTargetType skillTargetType = SkillTargetType::None;
    SkillActionType skillActionType = SkillActionType::None;
    ReferencePositionType referencePositionType = ReferencePositionType::None;
    engine::Size castSize;
    engine::Size effectSize;
    int spCost = 0;
    // Runs parallel to startTime: the entry at index 1 is the position of the second region, and
    // startTime at index 1 is its time. A change to one list needs the same change to the other.
    std::vector<engine::Point> relativePosition;  // one per effect region
    std::vector<int> startTime;                   // one per effect region
    int duration = 0;
    int interval = 0;
    int targetCountMax = 0;
    bool canPenetrate = false;
    int speed = 0;
    TargetRelianceType targetRelianceType = TargetRelianceType::None;
    int usageCountMax = 0;
    // Stored unevaluated, so getDamage returns the formula's text and not a number. The same goes
    // for aeDamage and soldierCount.
    std::string damage;  // formula
    int damageTimes = 0;
    int damageInterval = 0;
    int additionalEffectId = 0;
    // The fields with the ae prefix, here and below, describe the additional effect as this skill
    // applies it; AdditionalEffectInfo itself has no duration, interval or damage. Two skills can
    // therefore share one effect id and differ in these values.
    int aeDuration = 0;
    int aeInterval = 0;
    std::string aeDamage;  // formula
    SoldierType soldierType = SoldierType::None;
    int soldierRank = 0;
    std::string soldierCount;  // formula
    std::string skillAnimation;
    std::string castAnimation;
    int castOffset = 0;
    int castTime = 0;
    std::string attackedAnimation;
    int attackedOffset = 0;
    int attackedTime = 0;
    int fightGlobalStateId = 0;
    std::string nameImage;
  };

  // Takes the struct by value, so a caller that passes a temporary or uses std::move avoids
  // copying the strings and lists. Calling it again replaces the whole record, including fields
  // the new Params left at their defaults.
  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  // The getters that return a reference point into params_. They must not be kept beyond the life
  // of the record or across another init, which overwrites what they refer to.
  const std::string& getName() const { return params_.name; }
  int getId() const { return params_.id; }
  const std::string& getIcon() const { return params_.icon; }
  const std::string& getDescribe() const { return params_.describe; }
  SkillCategory getSkillCategory() const { return params_.skillCategory; }
  const std::string& getEffectDescribe() const { return params_.effectDescribe; }
  int getSkillRank() const { return params_.skillRank; }
  SkillType getSkillType() const { return params_.skillType; }
  SkillEffectType getSkillEffectType() const { return params_.skillEffectType; }
  RequiredTargetType getRequiredTargetType() const { return params_.requiredTargetType; }
  SkillTargetType getSkillTargetType() const { return params_.skillTargetType; }
  SkillActionType getSkillActionType() const { return params_.skillActionType; }
  ReferencePositionType getReferencePositionType() const { return params_.referencePositionType; }
  const engine::Size& getCastSize() const { return params_.castSize; }
  const engine::Size& getEffectSize() const { return params_.effectSize; }
  int getSpCost() const { return params_.spCost; }
  const std::vector<engine::Point>& getVecRelativePosition() const { return params_.relativePosition; }
  const std::vector<int>& getVecStartTime() const { return params_.startTime; }
  int getDuration() const { return params_.duration; }
  int getInterval() const { return params_.interval; }
  int getTargetCountMax() const { return params_.targetCountMax; }
  bool getCanPenetrate() const { return params_.canPenetrate; }
  int getSpeed() const { return params_.speed; }
  TargetRelianceType getTargetRelianceType() const { return params_.targetRelianceType; }
  int getUsageCountMax() const { return params_.usageCountMax; }
  const std::string& getDamage() const { return params_.damage; }
  int getDamageTimes() const { return params_.damageTimes; }
  int getDamageInterval() const { return params_.damageInterval; }
  int getAdditionalEffectId() const { return params_.additionalEffectId; }
  int getAeDuration() const { return params_.aeDuration; }
  int getAeInterval() const { return params_.aeInterval; }
  const std::string& getAeDamage() const { return params_.aeDamage; }
  SoldierType getSoldierType() const { return params_.soldierType; }
  int getSoldierRank() const { return params_.soldierRank; }
  const std::string& getSoldierCount() const { return params_.soldierCount; }
  const std::string& getSkillAnimation() const { return params_.skillAnimation; }
  const std::string& getCastAnimation() const { return params_.castAnimation; }
  int getCastOffset() const { return params_.castOffset; }
  int getCastTime() const { return params_.castTime; }
  const std::string& getAttackedAnimation() const { return params_.attackedAnimation; }
  int getAttackedOffset() const { return params_.attackedOffset; }
  int getAttackedTime() const { return params_.attackedTime; }
  int getFightGlobalStateId() const { return params_.fightGlobalStateId; }
  const std::string& getNameImage() const { return params_.nameImage; }

  // Color and shade are worked out from skillRank at each call and not stored, so they cannot
  // drift from the rank. Both must pass the same constant as second argument to stay on one scale.
  engine::Color3 getColor() const { return qualityColor(params_.skillRank, kHighestRarity); }
  std::string getShade() const { return qualityShade(params_.skillRank, kHighestRarity); }

 private:
  Params params_;
};

/// A buff or a damage over time.
class AdditionalEffectInfo : public engine::Object {
 public:
  // Says what kind of effect this is and which attribute it concerns, but not how strong it is or
  // how long it lasts; those values come from the skill or global state that refers to it.
  struct Params {
    int id = 0;
    AdditionalEffectType effectType = AdditionalEffectType::None;
    EffectAttributeType attributeType = EffectAttributeType::None;
    std::string iconName;
    // For example, two effects that both have group 2 cannot be on the same fighter together,
    // while effects of groups 2 and 3 can.
    int group = 0;  // a fighter holds one effect of a group at a time
  };

  // Stores the values unchanged; there is no text here that needs a variant chosen.
  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  AdditionalEffectType getEffectType() const { return params_.effectType; }
  EffectAttributeType getAttributeType() const { return params_.attributeType; }
  const std::string& getIconName() const { return params_.iconName; }
  int getGroup() const { return params_.group; }

 private:
  Params params_;
};

/// A state that holds for a whole side during a fight. Its texts have one variant, without quotes.
class FightGlobalStateInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
    std::string describe;
    std::string icon;
    FightGlobalStateType stateType = FightGlobalStateType::None;
    FightGlobalStateEffectSideType stateEffectSideType = FightGlobalStateEffectSideType::None;
    FightGlobalStateEffectUnitType stateEffectUnitType = FightGlobalStateEffectUnitType::None;
    // Starts at 1, unlike the same field of a skill, which starts at 0. The default only shows
    // when a Params is built by hand without this field, because initWithSection sets it.
    int additionalEffectId = 1;
    // A plain number, not a formula as in SkillInfo, so the two fields of this name cannot be
    // handled alike.
    int aeDamage = 0;
  };

  // Keeps name and describe as passed. Unlike the skill it picks no variant, so a text with
  // several variants would be stored whole.
  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  const std::string& getName() const { return params_.name; }
  const std::string& getDescribe() const { return params_.describe; }
  const std::string& getIcon() const { return params_.icon; }
  FightGlobalStateType getStateType() const { return params_.stateType; }
  FightGlobalStateEffectSideType getStateEffectSideType() const { return params_.stateEffectSideType; }
  FightGlobalStateEffectUnitType getStateEffectUnitType() const { return params_.stateEffectUnitType; }
  int getAdditionalEffectId() const { return params_.additionalEffectId; }
  int getAeDamage() const { return params_.aeDamage; }

 private:
  Params params_;
};

}  // namespace tolvar
