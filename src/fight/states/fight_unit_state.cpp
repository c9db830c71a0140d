/*
 * Drives a fighter's tick and turns the messages sent to it into changes of the unit or of its
 * state. A tick does the upkeep before the state's own `act`; a message must pass `accepts`, after
 * which a switch casts it to its concrete type and calls a handler that derived states may
 * override. What has to outlast a call is written to the unit, the hero or the fight. Damage takes
 * the longest path: it can kill the unit, informs the fight and only then lets the state react.
 */
#include "fight/states/fight_unit_state.h"

#include "fight/fight.h"
#include "fight/skills/fight_global_state.h"
#include "fight/skills/skill.h"
#include "fight/states/unit_states.h"
#include "fight/units/additional_effect.h"
#include "fight/units/fight_hero.h"
#include "fight/units/skill_damage.h"

namespace tolvar {
namespace {

/// The regeneration value that gives one SP a second.
constexpr float kSprPerSp = 3000;

}  // namespace

void FightUnitState::onGameTick(float dt, FightUnit* unit, Fight* fight) {
  onSkillDamageTick(dt, unit, fight);
  onAdditionalEffectTick(dt, unit, fight);
  onSpTick(dt, unit);
  if (unit->isAlive()) act(dt, unit, fight);
}

void FightUnitState::onSkillDamageTick(float dt, FightUnit* unit, Fight* fight) {
  // The count is read afresh on each pass, so the index stays below it even if a tick shortens the
  // list.
  for (int i = 0; i < unit->getSkillDamageCount(); ++i) unit->skillDamageByIndex(i)->tick(dt, unit, fight);
}

void FightUnitState::onAdditionalEffectTick(float dt, FightUnit* unit, Fight* fight) {
  // `auto` makes a copy here, so an effect that is added or removed while another ticks does not
  // disturb the loop.
  const auto snapshot = unit->getAdditionalEffectDictionary();
  for (AdditionalEffect* effect : snapshot) effect->tick(dt, unit, fight);
}

void FightUnitState::onSpTick(float dt, FightUnit* unit) {
  FightHero* hero = unit->asHero();
  if (hero && hero->isRecoverSp() && hero->getSp() < hero->getSpMax()) {
    // With a regeneration of 1500 and a tick of 0.1 seconds this adds 0.1 * 1500 / 3000 = 0.05 SP.
    hero->addSp(dt * static_cast<float>(hero->getSpr()) / kSprPerSp);
  }
}

int FightUnitState::onMessage(FightUnitMessage* message, FightUnit* unit, Fight* fight) {
  using Type = FightUnitMessageType;
  // A refused message reaches no handler and is reported just like an unknown type.
  if (!accepts(message->getType(), unit)) return kNotHandled;
  switch (message->getType()) {
    case Type::Attack:
      onAttackMessage(static_cast<FUMAttack*>(message), unit, fight);
      break;
    case Type::MoveTo:
      onMoveToMessage(static_cast<FUMMoveTo*>(message), unit, fight);
      break;
    case Type::Damage:
      onDamageMessage(static_cast<FUMDamage*>(message), unit, fight);
      break;
    case Type::UnitDeath:
      onUnitDeathMessage(static_cast<FUMUnitDeath*>(message), unit);
      break;
    case Type::Forward:
      onForwardMessage(unit);
      break;
    case Type::Backward:
      unit->setState(FUSBackward::sharedState());
      break;
    case Type::Spread:
      unit->setState(FUSSpread::sharedState());
      break;
    case Type::StandBy:
      onStandByMessage(unit);
      break;
    case Type::CastSkill:
      // For a unit that is no hero nothing happens, yet the message still counts as handled.
      if (FightHero* hero = unit->asHero()) {
        // Stored before the handler changes the state, so the hero already carries the new action
        // type when the cast begins.
        hero->setSkillActionType(static_cast<FUMCastSkill*>(message)->skill->getSkillActionType());
        onCastSkillMessage(hero);
      }
      break;
    case Type::AddAdditionalEffect:
      onAddAdditionalEffectMessage(static_cast<FUMAddAdditionalEffect*>(message), unit);
      break;
    case Type::RemoveAdditionalEffect:
      onRemoveAdditionalEffectMessage(static_cast<FUMRemoveAdditionalEffect*>(message), unit);
      break;
    case Type::AddSkillDamage:
      onAddSkillDamageMessage(static_cast<FUMAddSkillDamage*>(message), unit);
      break;
    case Type::RemoveSkillDamage:
      onRemoveSkillDamageMessage(static_cast<FUMRemoveSkillDamage*>(message), unit);
      break;
    case Type::SetPhalanx:
      onSetPhalanxMessage(static_cast<FUMSetPhalanx*>(message), unit, fight);
      break;
    default:
      return kNotHandled;
  }
  return kHandled;
}

void FightUnitState::onAddAdditionalEffectMessage(const FUMAddAdditionalEffect* message, FightUnit* unit) {
  unit->addAdditionalEffect(message->id, message->caster, message->durationMs, message->intervalMs, message->value);
}

void FightUnitState::onRemoveAdditionalEffectMessage(const FUMRemoveAdditionalEffect* message, FightUnit* unit) {
  unit->removeAdditionalEffect(message->id);
}

void FightUnitState::onAddSkillDamageMessage(const FUMAddSkillDamage* message, FightUnit* unit) {
  unit->addSkillDamage(message->damage);
}

void FightUnitState::onRemoveSkillDamageMessage(const FUMRemoveSkillDamage* message, FightUnit* unit) {
  unit->removeSkillDamage(message->damage);
}

void FightUnitState::onAttackMessage(const FUMAttack* message, FightUnit* unit, Fight*) {
  // The flag marks the target as ordered; states that pick a target by themselves pass false.
  unit->setTarget(message->unit, true);
  unit->setState(FUSMoveToTarget::sharedState());
}

void FightUnitState::onMoveToMessage(const FUMMoveTo* message, FightUnit* unit, Fight*) {
  unit->setPosMoveTo(message->point, true);
  unit->setState(FUSMoveToPoint::sharedState());
}

void FightUnitState::onForwardMessage(FightUnit* unit) { unit->setState(FUSForward::sharedState()); }

void FightUnitState::onStandByMessage(FightUnit* unit) {
  unit->setTarget(nullptr, false);
  unit->setState(FUSStandBy::sharedState());
}

// Pushed, not set: when the cast ends, `popState` brings back what the hero was doing.
void FightUnitState::onCastSkillMessage(FightHero* hero) { hero->pushState(FUSCastSkill::sharedState()); }

// The order matters. The death is settled and reported before the soldier count is announced, and
// both hooks come last. They run on the state that received the message, even if the unit has just
// been set to `FUSDead`; that state refuses further damage, so it does not report the death again.
void FightUnitState::onDamageMessage(const FUMDamage* message, FightUnit* unit, Fight* fight) {
  unit->takeDamage(message->amount, message->attacker, message->isSkill);
  if (!unit->isAlive()) {
    unit->setState(FUSDead::sharedState());
    fight->onMessage(FMUnitDeath::create(unit));
    if (unit->isSummonSlot()) {
      fight->onMessage(FMRemoveFightGlobalState::create(global_state_id::kSummonOnField, unit->getSideType()));
    }
  }
  fight->onMessage(FMSoldierCountChange::create());
  afterDamage(message, unit);
  // An amount of 0 still counts as a hit and is answered; -50 is a heal and is not.
  if (unit->isAlive() && message->attacker && message->amount >= 0) answerHit(message->attacker, unit, fight);
}

}  // namespace tolvar
