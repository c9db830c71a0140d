/*
 * Runs one timed effect on a fighter. FightUnit calls onStart and onStop, which put a buff's value
 * on an attribute and take it off again; tick ages the effect in between. When its time is over,
 * the effect does not detach itself but sends the unit a message. The table row behind the id
 * decides between buff and damage over time.
 */
#include "fight/units/additional_effect.h"

#include "data/game_info.h"
#include "data/or_empty.h"
#include "fight/field.h"
#include "fight/fight_messages.h"

namespace tolvar {
namespace {

// The last stretch of an effect, in which its icon blinks.
constexpr float kEndingSeconds = 2;
constexpr int kEndingHits = 2;

}  // namespace

AdditionalEffect::AdditionalEffect(int id, FightUnit* caster, int durationMs, int intervalMs, int value)
    : id_(id), caster_(caster), duration_(secondsOf(durationMs)), interval_(secondsOf(intervalMs)), value_(value) {}

const AdditionalEffectInfo* AdditionalEffect::info() const {
  return GameInfo::sharedInfo()->getAdditionalEffectInfo(id_);
}

int AdditionalEffect::getGroup() const { return orEmpty(info(), &AdditionalEffectInfo::getGroup); }

const std::string& AdditionalEffect::getIconName() const { return orEmpty(info(), &AdditionalEffectInfo::getIconName); }

void AdditionalEffect::onStart(FightUnit* unit) {
  effectTarget(unit);
  report(&AdditionalEffectListener::startAdditionalEffectHandler, this);
}

void AdditionalEffect::onStop(FightUnit* unit) {
  removeEffectFromTarget(unit);
  report(&AdditionalEffectListener::stopAdditionalEffectHandler, this);
}

// value_ stays fixed, so adding it at the start and -value_ at the stop cancel out.
void AdditionalEffect::shiftAttribute(FightUnit* unit, int amount) const {
  const AdditionalEffectInfo* row = info();
  if (!row || row->getEffectType() != AdditionalEffectType::Buff) return;
  switch (row->getAttributeType()) {
    case EffectAttributeType::Attack:
      return unit->addAtkPct(amount);
    case EffectAttributeType::AttackRate:
      return unit->addAtkrPct(amount);
    case EffectAttributeType::AttackDistance:
      return unit->addAtkdPct(amount);
    case EffectAttributeType::Speed:
      return unit->addSpdPct(amount);
    case EffectAttributeType::Defence:
      return unit->addDefPct(amount);
    case EffectAttributeType::DamageReduce:
      return unit->addExtraDamageReduce(amount);
    case EffectAttributeType::HpMax:
      return unit->addHpMaxPct(amount);
    case EffectAttributeType::DamageIncrease:
      return unit->addDamageIncrease(amount);
    default:
      return;
  }
}

void AdditionalEffect::tick(float dt, FightUnit* unit, Fight* fight) {
  // A permanent effect never ages; a permanent buff works all the same, since onStart has applied
  // it.
  if (duration_ < 0) return;
  // The removal message can make the unit drop its reference, and elapsed_ is still written
  // afterwards.
  const engine::Retained<AdditionalEffect> outlivesItsRemoval = this;
  const AdditionalEffectType type = orEmpty(info(), &AdditionalEffectInfo::getEffectType);
  if (type == AdditionalEffectType::Buff) buffTick(dt, unit, fight);
  if (type == AdditionalEffectType::DamageOverTime) dotTick(dt, unit, fight);
  elapsed_ += dt;
}

void AdditionalEffect::buffTick(float dt, FightUnit* unit, Fight* fight) {
  removeIfOver(dt, unit, fight);
  if (duration_ - (elapsed_ + dt) < kEndingSeconds) reportEnding();
}

void AdditionalEffect::dotTick(float dt, FightUnit* unit, Fight* fight) {
  const bool repeats = interval_ > 0;
  const float due = static_cast<float>(damageTicks_) * interval_;
  // A hit falls in the tick whose span contains its due time: with 5 s and an interval of 1 s, at
  // 0, 1, 2, 3, 4 and 5 s. Without an interval there is a single hit, in the first tick.
  if (repeats ? elapsed_ <= due && due < elapsed_ + dt : damageTicks_ == 0) {
    ++damageTicks_;
    unit->onMessage(FUMDamage::create(value_, caster_, true), fight);
    // With 5 s and 1 s, 5 - 3 <= 2 first holds at the third hit.
    if (!repeats || static_cast<int>(duration_ / interval_) - damageTicks_ <= kEndingHits) reportEnding();
  }
  // Comes last, so that a hit due exactly at the end still lands.
  removeIfOver(dt, unit, fight);
}

void AdditionalEffect::removeIfOver(float dt, FightUnit* unit, Fight* fight) {
  if (elapsed_ + dt > duration_) unit->onMessage(FUMRemoveAdditionalEffect::create(id_), fight);
}

void AdditionalEffect::reportEnding() {
  if (endingReported_) return;
  endingReported_ = true;
  report(&AdditionalEffectListener::dyingAdditionalEffectHandler, this);
}

}  // namespace tolvar
