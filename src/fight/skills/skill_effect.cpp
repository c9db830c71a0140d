/*
 * Drives a cast from its first tick until it asks the fight to remove it. The base tick starts
 * each region when its time comes, hands running regions to runRegion and waits for the last hit's
 * art before it ends the skill. These objects hold no data, so progress, positions and facing are
 * all written to the Skill passed in. Subclasses replace beginRegion, runRegion or the whole tick,
 * and use the static helpers for hits, placing and stopping.
 */
#include "fight/skills/skill_effect.h"

#include "fight/fight.h"
#include "fight/fight_messages.h"
#include "fight/skills/skill.h"
#include "fight/units/skill_damage.h"

namespace tolvar {
namespace {

constexpr engine::Point kLeftRear{200, 200};
constexpr engine::Point kRightRear{3000, 200};

}  // namespace

void SkillEffect::onStart(Skill* skill, Fight*) { skill->playCastAnimation(); }

void SkillEffect::tick(float dt, Skill* skill, Fight* fight) {
  skill->addElapsedTime(dt);
  // Judged once per tick and applied only to regions that start in it; a region that is already
  // running is not ended by this.
  const bool lacksTarget =
      !skill->getTarget() && (needsTarget() || skill->getReferencePositionType() == ReferencePositionType::Target);
  for (unsigned i = 0; i < skill->getEffectRegionCount(); ++i) {
    if (skill->isRegionFinished(i)) continue;
    if (skill->isRegionStarted(i)) {
      runRegion(dt, skill, fight, i);
    } else if (skill->getElapsedTime() > skill->getStartTimeByIndex(i)) {
      skill->startRegion(i);
      if (lacksTarget) {
        // No animation has been started for this region yet, so finishing it is enough.
        skill->finishRegion(i);
      } else {
        beginRegion(skill, fight, i);
      }
    }
  }
  // Time alone does not end the skill: a region still running keeps it alive past its total time.
  if (skill->isAllRegionFinished() && skill->getElapsedTime() >= skill->getTotalTime()) {
    fight->onMessage(FMRemoveSkill::create(skill));
  }
}

void SkillEffect::beginRegion(Skill* skill, Fight*, unsigned i) {
  setSkillPos(skill, i);
  skill->playSkillAnimation(i, true);
}

// Each hit resets the total time to now plus the length of the attacked art. A hit at 4 s with art
// of 0.5 s keeps the skill until at least 4.5 s, even when its regions finish at 4 s.
void SkillEffect::effect(Skill* skill, FightUnit* unit, Fight* fight) {
  skill->playAttackedAnimation(unit);
  skill->setTotalTime(skill->getElapsedTime() + skill->getAttackedTime());
  if (hasBit(skill->getSkillEffectType(), SkillEffectType::Damage)) {
    SkillDamage* damage = SkillDamage::create(skill->getDamage(), skill->getDamageTimes(), skill->getDamageInterval(),
                                              skill->getCaster());
    unit->onMessage(FUMAddSkillDamage::create(damage), fight);
  }
  if (hasBit(skill->getSkillEffectType(), SkillEffectType::AdditionalEffect)) {
    unit->onMessage(
        FUMAddAdditionalEffect::create(skill->getAdditionalEffectId(), skill->getCaster(), skill->getAeDuration(),
                                       skill->getAeInterval(), skill->getAeDamage()),
        fight);
  }
}

// Turns a reference point into the region's corner by adding the row's offset and taking off half
// the effect size. For a mirrored side only x changes sign: with an offset of (300, 50), the left
// rear gives a centre of (500, 250) and the right rear (2700, 250).
void SkillEffect::setSkillPos(Skill* skill, unsigned i) {
  const FightUnit* caster = skill->getCaster();
  const auto place = [&](engine::Point base, bool mirrored) {
    engine::Point offset = skill->getRelativePosByIndex(i);
    if (mirrored) {
      offset.x = -offset.x;
      skill->towardLeft(true);
    }
    skill->setBeginPosition(i, base + offset - skill->getEffectSize().center());
  };
  const auto placeInRearOf = [&](FightUnitSideType side) {
    const bool right = side != FightUnitSideType::Offence;
    // Sets the facing both ways, whereas place only ever turns a skill to the left.
    skill->towardLeft(right);
    place(right ? kRightRear : kLeftRear, right);
  };
  switch (skill->getReferencePositionType()) {
    case ReferencePositionType::Target:
      return place(skill->getTarget()->getCenterPosition(), skill->getTarget()->isFlipped());
    case ReferencePositionType::Caster:
      return place(caster->getCenterPosition(), caster->isFlipped());
    case ReferencePositionType::PickedPoint:
      return place(skill->getSelectedPos(), caster->isFlipped());
    case ReferencePositionType::OwnRear:
      return placeInRearOf(caster->getSideType());
    case ReferencePositionType::EnemyRear:
      return placeInRearOf(otherSide(caster->getSideType()));
    default:
      return;
  }
}

// The caller must return or check isRegionFinished afterwards if the rest of its tick should not
// touch the region.
void SkillEffect::stopRegion(Skill* skill, unsigned i) {
  skill->finishRegion(i);
  skill->stopSkillAnimation(i);
}

// Counts from the region's planned start, not from the tick that started it: start 0.5 s and
// duration 2 s end at 2.5 s.
bool SkillEffect::isDurationOver(const Skill* skill, unsigned i) {
  return skill->getElapsedTime() >= skill->getStartTimeByIndex(i) + skill->getDuration();
}

void SkillEffect::relyOnTarget(Skill* skill, unsigned i) {
  const FightUnit* target = skill->getTarget();
  const engine::Point centre = target->getCenterPosition() + skill->getRelativePosByIndex(i);
  // Nothing to do while the region is already where the target wants it. Reliance types other than
  // the two below leave it in place as well.
  if (centre == skill->getCenterPosition(i)) return;
  if (skill->getTargetRelianceType() == TargetRelianceType::Follow) {
    skill->setPosition(i, centre - skill->getEffectSize().center());
    skill->towardLeft(target->isFlipped());
  } else if (skill->getTargetRelianceType() == TargetRelianceType::EndOnMove) {
    stopRegion(skill, i);
  }
}

}  // namespace tolvar
