#pragma once

#include "engine/base/object.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

/// The damage of one skill hit, which the hit fighter takes in equal portions over time.
class SkillDamage : public engine::Object {
 public:
  SkillDamage(int portion, int times, float interval, FightUnit* attacker)
      : portion_(portion), times_(times), interval_(interval), attacker_(attacker) {}
  /// Null without an attacker.
  static SkillDamage* create(int portion, int times, float intervalSeconds, FightUnit* attacker);

  /// Delivers the portions that are due, and has itself removed after the last.
  void tick(float dt, FightUnit* unit, Fight* fight);

 private:
  int portionsDue() const;

  int portion_;
  int times_;
  float interval_;
  engine::Retained<FightUnit> attacker_;
  float elapsed_ = 0;
  int delivered_ = 0;
};

}  // namespace tolvar
