#pragma once

#include <string>

#include "data/skill_info.h"
#include "engine/base/object.h"
#include "fight/fight_listeners.h"
#include "fight/listener_set.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

/// A buff, which shifts one attribute of a fighter while it lasts, or a damage over time.
class AdditionalEffect : public engine::Object, public ListenerSet<AdditionalEffectListener> {
 public:
  /// Any negative duration makes an effect permanent.
  static constexpr int kPermanentMs = -1000;

  AdditionalEffect(int id, FightUnit* caster, int durationMs, int intervalMs, int value);
  /// The caster may be null.
  static AdditionalEffect* create(int id, FightUnit* caster, int durationMs, int intervalMs, int value) {
    return engine::make<AdditionalEffect>(id, caster, durationMs, intervalMs, value);
  }

  void onStart(FightUnit* unit);
  void tick(float dt, FightUnit* unit, Fight* fight);
  void onStop(FightUnit* unit);

  int getId() const { return id_; }
  /// The attribute change of a buff, or the damage of each hit.
  int getDamage() const { return value_; }
  int getGroup() const;
  const std::string& getIconName() const;

 private:
  const AdditionalEffectInfo* info() const;
  void shiftAttribute(FightUnit* unit, int amount) const;
  /// A buff's value on the unit's attribute, and back off it.
  void effectTarget(FightUnit* unit) const { shiftAttribute(unit, value_); }
  void removeEffectFromTarget(FightUnit* unit) const { shiftAttribute(unit, -value_); }
  void buffTick(float dt, FightUnit* unit, Fight* fight);
  void dotTick(float dt, FightUnit* unit, Fight* fight);
  void removeIfOver(float dt, FightUnit* unit, Fight* fight);
  void reportEnding();

  int id_;
  engine::Retained<FightUnit> caster_;
  float duration_;
  float interval_;
  int value_;
  float elapsed_ = -0.000001F;
  int damageTicks_ = 0;
  bool endingReported_ = false;
};

}  // namespace tolvar
