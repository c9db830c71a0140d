#pragma once

#include "fight/fight_messages.h"
#include "fight/shared_instance.h"
#include "fight/units/unit_state.h"

namespace tolvar {

/// What a fighter does on a tick and how it answers messages. States are shared by all fighters and
/// hold no data; this base has the answers that most of them give.
class FightUnitState : public UnitState {
 public:
  virtual void purgeState() = 0;
  void onExit(FightUnit*) override {}
  /// The upkeep of skill damages, effects and SP; then, if the fighter survived that, `act`.
  void onGameTick(float dt, FightUnit* unit, Fight* fight) override;
  int onMessage(FightUnitMessage* message, FightUnit* unit, Fight* fight) final;

 protected:
  virtual void act(float /*dt*/, FightUnit*, Fight*) {}
  /// Messages that this refuses are ignored.
  virtual bool accepts(FightUnitMessageType, const FightUnit*) const { return true; }

  virtual void onAttackMessage(const FUMAttack* message, FightUnit* unit, Fight* fight);
  virtual void onMoveToMessage(const FUMMoveTo* message, FightUnit* unit, Fight* fight);
  virtual void onUnitDeathMessage(const FUMUnitDeath*, FightUnit*) {}
  virtual void onForwardMessage(FightUnit* unit);
  virtual void onStandByMessage(FightUnit* unit);
  virtual void onCastSkillMessage(FightHero* hero);
  virtual void onAddAdditionalEffectMessage(const FUMAddAdditionalEffect* message, FightUnit* unit);
  virtual void onRemoveAdditionalEffectMessage(const FUMRemoveAdditionalEffect* message, FightUnit* unit);
  virtual void onAddSkillDamageMessage(const FUMAddSkillDamage* message, FightUnit* unit);
  virtual void onRemoveSkillDamageMessage(const FUMRemoveSkillDamage* message, FightUnit* unit);
  virtual void onSetPhalanxMessage(const FUMSetPhalanx*, FightUnit*, Fight*) {}
  virtual void onDamageMessage(const FUMDamage* message, FightUnit* unit, Fight* fight);
  /// After every damage message has been handled, dead or alive, before any answer.
  virtual void afterDamage(const FUMDamage*, FightUnit*) {}
  /// The reaction of a fighter that survived a hit from a known attacker; a heal is no hit.
  virtual void answerHit(FightUnit* /*attacker*/, FightUnit*, Fight*) {}

 private:
  static void onSkillDamageTick(float dt, FightUnit* unit, Fight* fight);
  static void onAdditionalEffectTick(float dt, FightUnit* unit, Fight* fight);
  static void onSpTick(float dt, FightUnit* unit);
};

/// Gives a state its one instance.
template <class State, class Base = FightUnitState>
class SharedUnitState : public Base {
 public:
  static State* sharedState() { return SharedInstance<State>::get(); }
  void purgeState() override { SharedInstance<State>::reset(); }
};

}  // namespace tolvar
