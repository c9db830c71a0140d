#pragma once

namespace tolvar {

class Fight;
class FightUnit;

/// How a fighter chooses whom to fight. Every search answers null when it finds nobody.
namespace targeting {

/// Whether `unit` would rather fight `candidate` than `best`: the lower rank, then the better match of
/// soldier types, then the one nearer to death.
bool prefers(FightUnit* unit, FightUnit* candidate, FightUnit* best);
FightUnit* bestEnemyInReach(FightUnit* unit, const Fight* fight);
FightUnit* firstEnemyInReach(const FightUnit* unit, const Fight* fight, const FightUnit* except = nullptr);
FightUnit* nearestEnemy(const FightUnit* unit, const Fight* fight);

/// The target that a holding or advancing fighter takes by itself: its leader's, a new partner's, that
/// of a nearby ally, or the best enemy in reach.
FightUnit* pickTarget(FightUnit* unit, const Fight* fight);
/// A follower stops following; a leader stays one.
void leavePair(FightUnit* unit);

}  // namespace targeting
}  // namespace tolvar
