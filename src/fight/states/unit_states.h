#pragma once

#include "fight/states/actions.h"
#include "fight/states/fight_unit_state.h"

namespace tolvar {

/// Holds its place, but takes up a fight nearby.
class FUSStandBy : public SharedUnitState<FUSStandBy> {
  void onEnter(FightUnit* unit) override { actions::beginHolding(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
  void onStandByMessage(FightUnit*) override {}
  void afterDamage(const FUMDamage* message, FightUnit* unit) override;
  void answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) override;
};

/// Advances toward the enemy's edge, and hunts the nearest enemy once none is left ahead.
class FUSForward : public SharedUnitState<FUSForward> {
  void onEnter(FightUnit* unit) override { actions::beginAdvance(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
  void onForwardMessage(FightUnit*) override {}
  void answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) override;
};

/// What the two chases that nobody ordered share.
class ChaseState : public FightUnitState {
  void onEnter(FightUnit* unit) override;
  void onUnitDeathMessage(const FUMUnitDeath* message, FightUnit* unit) override;
};

/// Chases a target that it chose itself.
class FUSActiveMoveToTarget : public SharedUnitState<FUSActiveMoveToTarget, ChaseState> {
  void act(float dt, FightUnit* unit, Fight* fight) override;
  void answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) override;
};

/// Chases an attacker, but not far.
class FUSPassiveMoveToTarget : public SharedUnitState<FUSPassiveMoveToTarget, ChaseState> {
  void act(float dt, FightUnit* unit, Fight* fight) override;
  void answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) override;
};

/// Attacks its target; pushed onto the state that brought it there. Outside the battle area it takes no
/// orders to walk.
class FUSAttack : public SharedUnitState<FUSAttack> {
  void onEnter(FightUnit* unit) override { actions::beginAttack(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
  bool accepts(FightUnitMessageType type, const FightUnit* unit) const override;
  void onUnitDeathMessage(const FUMUnitDeath* message, FightUnit* unit) override;
  void onForwardMessage(FightUnit* unit) override;
  void onStandByMessage(FightUnit* unit) override;
};

/// Falls back to its own edge, fighting only whoever blocks the way.
class FUSBackward : public SharedUnitState<FUSBackward> {
  void onEnter(FightUnit* unit) override { actions::beginRetreat(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
  bool accepts(FightUnitMessageType type, const FightUnit*) const override {
    return type != FightUnitMessageType::Backward;
  }
};

/// Moves away from the middle line of the field.
class FUSSpread : public SharedUnitState<FUSSpread> {
  void onEnter(FightUnit* unit) override { actions::beginSpread(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
  bool accepts(FightUnitMessageType type, const FightUnit*) const override {
    return type != FightUnitMessageType::Spread;
  }
};

/// Walks to the point that the player tapped.
class FUSMoveToPoint : public SharedUnitState<FUSMoveToPoint> {
  void onEnter(FightUnit* unit) override { actions::beginMoveToPoint(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Chases the enemy that the player tapped.
class FUSMoveToTarget : public SharedUnitState<FUSMoveToTarget> {
  void onEnter(FightUnit* unit) override { actions::beginMoveToTarget(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Dead; only a summon slot comes back.
class FUSDead : public SharedUnitState<FUSDead> {
  void onEnter(FightUnit* unit) override { actions::beginDeath(unit); }
  void onGameTick(float, FightUnit*, Fight*) override {}
  bool accepts(FightUnitMessageType type, const FightUnit*) const override {
    return type == FightUnitMessageType::SetPhalanx;
  }
  void onSetPhalanxMessage(const FUMSetPhalanx* message, FightUnit* unit, Fight* fight) override;
};

/// A hero plays its cast, deaf to orders; pushed onto whatever it was doing.
class FUSCastSkill : public SharedUnitState<FUSCastSkill> {
  void onEnter(FightUnit* unit) override { actions::beginCast(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
  bool accepts(FightUnitMessageType type, const FightUnit* unit) const override;
  void onForwardMessage(FightUnit* unit) override;
  void onCastSkillMessage(FightHero* hero) override;
};

/// What the states beyond the field's edge share: no upkeep, and orders are only noted.
class OutsideBattleState : public FightUnitState {
 protected:
  void onGameTick(float dt, FightUnit* unit, Fight* fight) override { act(dt, unit, fight); }
  bool accepts(FightUnitMessageType type, const FightUnit* unit) const override;
  void onAttackMessage(const FUMAttack* message, FightUnit* unit, Fight*) override;
  void onMoveToMessage(const FUMMoveTo* message, FightUnit* unit, Fight*) override;
  virtual void noteGoal(engine::Point point, FightUnit* unit) { unit->setPosMoveTo(point, true); }
};

/// A summoned phalanx walks onto the field.
class FUSEnterIntoBattle : public SharedUnitState<FUSEnterIntoBattle, OutsideBattleState> {
  void onEnter(FightUnit* unit) override;
  void act(float dt, FightUnit* unit, Fight* fight) override;
  void onForwardMessage(FightUnit* unit) override { unit->setAIStateType(FightUnitAIStateType::Advance); }
  void onStandByMessage(FightUnit* unit) override { unit->setAIStateType(FightUnitAIStateType::Hold); }
};

/// Waits beyond the field's edge until it is sent somewhere.
class FUSStandByOutSideBattle : public SharedUnitState<FUSStandByOutSideBattle, OutsideBattleState> {
  void onEnter(FightUnit* unit) override;
  void act(float dt, FightUnit* unit, Fight* fight) override;
  void onForwardMessage(FightUnit*) override {}
  void onStandByMessage(FightUnit*) override {}
  void noteGoal(engine::Point point, FightUnit* unit) override;
};

/// Tells the fighters that they stand by in `FUSStandBy` and lie dead in `FUSDead`. Deploying a fight does it first.
void nameFallbackStates();

}  // namespace tolvar
