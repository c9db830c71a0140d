#pragma once

#include "fight/states/actions.h"
#include "fight/states/fight_unit_state.h"

namespace tolvar {

/// Base of the scripted fight's states. They decide nothing: where an ordinary state would act, they
/// tell the script and carry on. Orders are told as well, and not obeyed.
class DemoFightUnitState : public FightUnitState {
  void onAttackMessage(const FUMAttack*, FightUnit* unit, Fight* fight) override;
  void onMoveToMessage(const FUMMoveTo*, FightUnit* unit, Fight* fight) override;
};

template <class State>
using SharedDemoState = SharedUnitState<State, DemoFightUnitState>;

/// Holds its place, whatever happens.
class DFUSStandby : public SharedDemoState<DFUSStandby> {
  void onEnter(FightUnit* unit) override { actions::beginHolding(unit); }
};

/// Walks straight toward the enemy's edge, in whole steps only.
class DFUSForward : public SharedDemoState<DFUSForward> {
  void onEnter(FightUnit* unit) override { actions::beginAdvance(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Attacks its target, without combos.
class DFUSAttack : public SharedDemoState<DFUSAttack> {
  void onEnter(FightUnit* unit) override;
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Finds its way to its move point.
class DFUSMoveToPoint : public SharedDemoState<DFUSMoveToPoint> {
  void onEnter(FightUnit* unit) override { actions::beginMoveToPoint(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Finds its way to its target.
class DFUSMoveToTarget : public SharedDemoState<DFUSMoveToTarget> {
  void onEnter(FightUnit* unit) override { actions::beginMoveToTarget(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Walks straight back.
class DFUSBackward : public SharedDemoState<DFUSBackward> {
  void onEnter(FightUnit* unit) override { actions::beginRetreat(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Walks away from the middle line.
class DFUSSpread : public SharedDemoState<DFUSSpread> {
  void onEnter(FightUnit* unit) override { actions::beginSpread(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

/// Dead, without even the upkeep.
class DFUSDead : public SharedDemoState<DFUSDead> {
  void onEnter(FightUnit* unit) override { actions::beginDeath(unit); }
  void onGameTick(float, FightUnit*, Fight*) override {}
};

/// Pauses for a cast.
class DFUSCastSkill : public SharedDemoState<DFUSCastSkill> {
  void onEnter(FightUnit* unit) override { actions::beginCast(unit); }
  void act(float dt, FightUnit* unit, Fight* fight) override;
};

}  // namespace tolvar
