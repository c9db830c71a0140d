/*
 * Searches the lists of allies and enemies for someone to fight, from a plain scan by distance up
 * to joining a partner's fight. `pickTarget` tries the sources in a fixed order and stops at the
 * first that applies. The searches only read the fight, except that joining a partner writes the
 * pairing to both units, which later calls then follow. Ties between enemies can be settled by
 * dice, so the same situation may give different answers.
 */
#include "fight/states/targeting.h"

#include "fight/dice.h"
#include "fight/fight.h"
#include "fight/retained_list.h"
#include "fight/states/movement.h"
#include "fight/units/fight_phalanx.h"

namespace tolvar::targeting {
namespace {

bool restrains(const FightPhalanx* strong, const FightPhalanx* weak) {
  return strong->getRestraintType() == weak->getSoldierType();
}

bool notices(const FightUnit* unit, const FightUnit* other) {
  // Not mutual: it is the first unit's warning area that counts, so one may notice the other
  // without being noticed.
  return unit->getWarningRect().intersects(other->getRect());
}

/// The computer's archers back a melee hero, and its other phalanxes guard archers.
FightUnit* joinPartner(FightUnit* unit, const Fight* fight) {
  if (unit->asHero() || unit->getSideType() != FightUnitSideType::Defence ||
      unit->getTeamType() != FightUnitTeamType::None)
    return nullptr;
  for (FightUnit* ally : fight->alliesOf(unit)) {
    if (!ally->isAlive() || ally->getTeamType() != FightUnitTeamType::None || !ally->getTarget() ||
        !notices(unit, ally))
      continue;
    // The unit needs no check against itself, since a ranged one looks for a melee hero and a
    // melee one for a ranged phalanx.
    const bool suits = unit->isRanged() ? ally->asHero() && !ally->isRanged() : ally->asPhalanx() && ally->isRanged();
    if (!suits || !movement::isReachable(unit, ally->getTarget(), fight)) continue;
    // Both ends of the pair are written together, because `pickTarget` reads a follower's teammate
    // without a null check.
    unit->setTeammate(ally);
    ally->setTeammate(unit);
    unit->setTeamType(FightUnitTeamType::Follower);
    ally->setTeamType(FightUnitTeamType::Leader);
    return ally->getTarget();
  }
  return nullptr;
}

/// The target of the last ally in the list whose fight the unit can join.
FightUnit* allysFight(const FightUnit* unit, const Fight* fight) {
  const FightUnits& allies = fight->alliesOf(unit);
  for (auto ally = allies.rbegin(); ally != allies.rend(); ++ally) {
    FightUnit* enemy = (*ally)->getLivingTarget();
    if (*ally == unit || !(*ally)->isAlive() || !enemy || !notices(unit, *ally)) continue;
    // Reach is tested first and the way last, so path finding runs only for an enemy that is
    // noticed but out of reach.
    if (unit->hasInReach(*enemy) || (notices(unit, enemy) && movement::isReachable(unit, enemy, fight))) return enemy;
  }
  return nullptr;
}

}  // namespace

// Ranks count only between two phalanxes, and soldier types only if the unit is a phalanx too.
// With equal ranks, a challenger that the unit restrains wins with 900 HP against a holder of
// another type with 100. As equal HP is left to dice, this is no ordering to sort by.
bool prefers(FightUnit* unit, FightUnit* candidate, FightUnit* best) {
  const FightPhalanx* own = unit->asPhalanx();
  const FightPhalanx* challenger = candidate->asPhalanx();
  const FightPhalanx* holder = best->asPhalanx();
  if (challenger && holder) {
    if (challenger->getSoldierRank() != holder->getSoldierRank())
      return challenger->getSoldierRank() < holder->getSoldierRank();
    if (own && challenger->getSoldierType() != holder->getSoldierType()) {
      if (restrains(own, challenger)) return true;
      // The unit restrains one type only and the two types differ here, so after the test above
      // the holder can be restrained without the challenger being so.
      if (restrains(own, holder) || restrains(challenger, own)) return false;
      if (restrains(holder, own)) return true;
    }
  }
  return candidate->getHp() != best->getHp() ? candidate->getHp() < best->getHp() : dice::odd();
}

FightUnit* bestEnemyInReach(FightUnit* unit, const Fight* fight) {
  if (!unit->isAlive()) return nullptr;
  const engine::Rect reach = unit->getAttackRect();
  FightUnit* best = nullptr;
  for (FightUnit* enemy : fight->enemiesOf(unit)) {
    // The null test must come before `prefers`, which reads the best so far.
    if (enemy->isAlive() && reach.intersects(enemy->getRect()) && (!best || prefers(unit, enemy, best))) best = enemy;
  }
  return best;
}

FightUnit* firstEnemyInReach(const FightUnit* unit, const Fight* fight, const FightUnit* except) {
  // Takes the first match in list order, which need not be the nearest or the weakest.
  return retained_list::first(fight->enemiesOf(unit), [&](const FightUnit& enemy) {
    return &enemy != except && enemy.isAlive() && unit->hasInReach(enemy);
  });
}

FightUnit* nearestEnemy(const FightUnit* unit, const Fight* fight) {
  const auto distanceTo = [unit](const FightUnit* other) {
    return engine::distance(unit->getPosition(), other->getPosition());
  };
  FightUnit* nearest = nullptr;
  for (FightUnit* enemy : fight->enemiesOf(unit)) {
    // There is no limit to the distance, and of two equally near enemies the earlier in the list
    // stays.
    if (enemy->isAlive() && (!nearest || distanceTo(enemy) < distanceTo(nearest))) nearest = enemy;
  }
  return nearest;
}

FightUnit* pickTarget(FightUnit* unit, const Fight* fight) {
  // A follower looks no further: if its leader has no target, the answer is null even with an
  // enemy in reach.
  if (unit->getTeamType() == FightUnitTeamType::Follower) return unit->getTeammate()->getTarget();
  if (FightUnit* target = joinPartner(unit, fight)) return target;
  if (FightUnit* target = allysFight(unit, fight)) return target;
  return bestEnemyInReach(unit, fight);
}

void leavePair(FightUnit* unit) {
  if (unit->getTeamType() == FightUnitTeamType::Follower) unit->resetTeam();
}

}  // namespace tolvar::targeting
