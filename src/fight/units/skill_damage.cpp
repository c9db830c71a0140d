/*
 * Turns elapsed time into a number of portions due and sends the fighter one damage message for
 * each not yet delivered.
 */
#include "fight/units/skill_damage.h"

#include <algorithm>

#include "fight/fight_messages.h"

namespace tolvar {

SkillDamage* SkillDamage::create(int portion, int times, float intervalSeconds, FightUnit* attacker) {
  return attacker ? engine::make<SkillDamage>(portion, times, intervalSeconds, attacker) : nullptr;
}

// The first portion is due at once: at 0.5 s intervals, 0.6 s elapsed gives 1 + 1 = 2. Without a
// positive interval nothing is spread out.
int SkillDamage::portionsDue() const {
  return interval_ > 0 ? std::min(times_, static_cast<int>(elapsed_ / interval_) + 1) : times_;
}

void SkillDamage::tick(float dt, FightUnit* unit, Fight* fight) {
  elapsed_ += dt;
  for (const int due = portionsDue(); delivered_ < due; ++delivered_) {
    unit->onMessage(FUMDamage::create(portion_, attacker_, true), fight);
  }
  if (delivered_ >= times_) unit->onMessage(FUMRemoveSkillDamage::create(this), fight);
}

}  // namespace tolvar
