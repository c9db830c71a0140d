/*
 * Moves scripted fighters tick by tick and reports to the script when one is blocked, arrives, or
 * finds or loses an enemy. The work is done by the shared movement and action helpers; their
 * outcome is told to the script, which may answer at once by putting the fighter into another
 * state. The states hold no data of their own: target and move point belong to the fighter.
 */
#include "fight/tutorial/demo_unit_states.h"

#include "fight/dice.h"
#include "fight/fight.h"
#include "fight/states/movement.h"
#include "fight/states/targeting.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "fight/units/fight_hero.h"

namespace tolvar {
namespace {

using Kind = DemoFightUnitMessageType;

constexpr int kSkillPercentPerSwing = 10;

void tellScript(Kind kind, FightUnit* unit, Fight* fight, FightUnit* enemy = nullptr) {
  DemoFightUnitMessage* event = DemoFightUnitMessage::create(kind);
  if (enemy) event->setData(demo_key::kEnemy, enemy);
  FightTutorialStateManager::sharedManager()->onDemoFightUnitMessage(event, fight, unit);
}

bool feelsLikeASkill(FightHero*, const Fight*) { return dice::chance(kSkillPercentPerSwing); }

}  // namespace

void DemoFightUnitState::onAttackMessage(const FUMAttack*, FightUnit* unit, Fight* fight) {
  tellScript(Kind::AttackOrdered, unit, fight);
}

void DemoFightUnitState::onMoveToMessage(const FUMMoveTo*, FightUnit* unit, Fight* fight) {
  tellScript(Kind::MoveOrdered, unit, fight);
}

void DFUSForward::act(float dt, FightUnit* unit, Fight* fight) {
  // A blocked step does not end the tick: the check for enemies still runs, so one tick can send
  // both AdvanceBlocked and EnemyInReach.
  if (!movement::stepStraightFully(unit, forwardOf(unit->getSideType()), dt, fight))
    tellScript(Kind::AdvanceBlocked, unit, fight);
  // The player's hero must live through the lesson, so the defence does not see it.
  const FightUnit* spared = unit->getSideType() == FightUnitSideType::Defence ? fight->getOffenceHero() : nullptr;
  if (FightUnit* enemy = targeting::firstEnemyInReach(unit, fight, spared))
    tellScript(Kind::EnemyInReach, unit, fight, enemy);
}

void DFUSAttack::onEnter(FightUnit* unit) {
  actions::beginAttack(unit);
  unit->changeAnimation(unit_animation::kStandBy);
}

void DFUSAttack::act(float dt, FightUnit* unit, Fight* fight) {
  constexpr actions::AttackRules kRules{.wantsSkill = feelsLikeASkill, .combos = false};
  // The target is checked first, so the attack cycle runs only against a living one.
  if (!unit->getLivingTarget()) return tellScript(Kind::AttackTargetGone, unit, fight);
  if (!actions::runAttackCycle(dt, unit, fight, kRules)) tellScript(Kind::AttackTargetOutOfReach, unit, fight);
}

void DFUSMoveToPoint::act(float dt, FightUnit* unit, Fight* fight) {
  if (unit->getPosition() == unit->getPosMoveTo()) {
    // Cleared before the script is told, since its answer may set a new point that must survive.
    unit->setPosMoveTo(movement::kNoPoint, false);
    tellScript(Kind::PointReached, unit, fight);
  } else if (!movement::stepToPoint(unit, dt, fight)) {
    tellScript(Kind::PointUnreachable, unit, fight);
  }
}

void DFUSMoveToTarget::act(float dt, FightUnit* unit, Fight* fight) {
  // One report at most per tick: a lost target comes before reach, and a step is tried only when
  // the target lives and is still too far.
  if (!unit->getLivingTarget()) {
    unit->setTarget(nullptr, false);
    tellScript(Kind::ChaseTargetGone, unit, fight);
  } else if (unit->hasInReach(*unit->getTarget())) {
    tellScript(Kind::ChaseTargetInReach, unit, fight);
  } else if (!movement::stepToTarget(unit, dt, fight)) {
    tellScript(Kind::ChaseBlocked, unit, fight);
  }
}

void DFUSBackward::act(float dt, FightUnit* unit, Fight* fight) {
  // Backward for one side is forward for the other, so the offence retreats the way the defence
  // advances.
  if (!movement::stepStraightFully(unit, forwardOf(otherSide(unit->getSideType())), dt, fight))
    tellScript(Kind::RetreatBlocked, unit, fight);
}

void DFUSSpread::act(float dt, FightUnit* unit, Fight* fight) {
  if (!movement::stepStraightFully(unit, movement::awayFromMiddle(unit), dt, fight))
    tellScript(Kind::SpreadBlocked, unit, fight);
}

void DFUSCastSkill::act(float dt, FightUnit* unit, Fight* fight) {
  if (actions::runCast(dt, unit)) tellScript(Kind::CastOver, unit, fight);
}

}  // namespace tolvar
