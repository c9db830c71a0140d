#pragma once

namespace tolvar {

class FightHero;
class Fight;
class FightUnit;

/// What the ordinary states and the scripted ones do alike.
namespace actions {

// How each state begins.
void beginHolding(FightUnit* unit);
void beginAdvance(FightUnit* unit);
void beginRetreat(FightUnit* unit);
void beginSpread(FightUnit* unit);
void beginMoveToPoint(FightUnit* unit);
void beginMoveToTarget(FightUnit* unit);
void beginAttack(FightUnit* unit);
void beginCast(FightUnit* unit);
void beginDeath(FightUnit* unit);

void faceLivingTarget(FightUnit* unit);

/// Where the attack and scripted attack cycles differ.
struct AttackRules {
  /// Asked at each swing of the computer's hero.
  bool (*wantsSkill)(FightHero* hero, const Fight* fight);
  /// Whether a defending fighter may strike again at once.
  bool combos;
};

/// One tick of swing, hit and recovery against a living target. False when the target has left reach
/// during the recovery.
bool runAttackCycle(float dt, FightUnit* unit, Fight* fight, const AttackRules& rules);

/// Runs the cast's timer; true once the cast is over.
bool runCast(float dt, FightUnit* unit);

}  // namespace actions
}  // namespace tolvar
