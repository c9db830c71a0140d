/*
 * Holds what fighters do on entering a state and during each tick of an attack or a cast. The
 * begin functions set animation, AI state, target or timer, and the run functions count that timer
 * down, so beginAttack must precede runAttackCycle and beginCast must precede runCast. Hits,
 * bullets and skills go out as messages whose handling can change the fighter before the call
 * returns.
 */
#include "fight/states/actions.h"

#include <algorithm>

#include "fight/dice.h"
#include "fight/fight.h"
#include "fight/fight_messages.h"
#include "fight/fight_sounds.h"
#include "fight/states/movement.h"
#include "fight/states/targeting.h"
#include "fight/units/fight_hero.h"

namespace tolvar::actions {
namespace {

// Time from the start of a swing to its hit; the recovery follows.
constexpr float kSwingSeconds = 0.625F;
constexpr float kCastSeconds = 1;
/// Absorbs the rounding of a timer that is lowered tick by tick.
constexpr float kTimerSlack = 0.0001F;

bool isDefence(const FightUnit* unit) { return unit->getSideType() == FightUnitSideType::Defence; }

/// A walk that was ordered: the fighter goes alone, and holds when it gets there.
void obeyOrder(FightUnit* unit) {
  unit->setAIStateType(FightUnitAIStateType::Hold);
  targeting::leavePair(unit);
}

/// Offers a random skill of the computer's hero, then all in turn, until one is cast.
bool castAnySkill(Fight* fight) {
  const std::vector<int>& ids = fight->getVecSkillId(FightUnitSideType::Defence);
  if (ids.empty()) return false;
  const auto isCast = [fight](int id) { return fight->onMessage(FMAIUseSkill::create(id)) != kNotHandled; };
  if (isCast(ids[dice::index(ids.size())])) return true;
  // The full pass runs from either end by chance and may offer the skill refused above once more.
  return dice::odd() ? std::any_of(ids.rbegin(), ids.rend(), isCast) : std::any_of(ids.begin(), ids.end(), isCast);
}

// Needs a target. A ranged fighter only sends off a bullet: the second hit and the sound below
// belong to close combat.
void strike(FightUnit* unit, Fight* fight) {
  FightUnit* target = unit->getTarget();
  if (unit->isRanged()) {
    fight->onMessage(FMAddBullet::create(BulletState::create(target, unit)));
    return;
  }
  const auto hit = [&](FightUnit* enemy) { enemy->onMessage(FUMDamage::create(unit->getAtk(), unit, false), fight); };
  hit(target);
  const FightHero* hero = unit->asHero();
  if (hero && dice::chance(hero->getDsRate())) {
    // Passes the first target so that it is left out of the search, using the local copy because
    // the hit may have cleared the unit's own.
    if (FightUnit* second = targeting::firstEnemyInReach(unit, fight, target)) hit(second);
  }
  fight_sounds::play(hero ? fight_sounds::kHeroAttack : fight_sounds::kSoldierAttack);
}

bool strikesAgain(FightUnit* unit, const Fight* fight) {
  // Read anew: a hit that kills has already cleared the target and changed the state.
  const FightUnit* target = unit->getLivingTarget();
  if (!isDefence(unit) || !target || !unit->hasInReach(*target)) return false;
  // A hero who fails the first draw still gets the one for soldiers.
  return (unit->asHero() && dice::chance(fight->getAIHeroComboRate())) || dice::chance(fight->getAISoldierComboRate());
}

}  // namespace

void beginHolding(FightUnit* unit) {
  unit->setAIStateType(FightUnitAIStateType::Hold);
  unit->changeAnimation(unit_animation::kStandBy);
}

// Drops the old target and turns the fighter towards the other side: defenders are flipped,
// attackers are not.
void beginAdvance(FightUnit* unit) {
  unit->setAIStateType(FightUnitAIStateType::Advance);
  unit->changeAnimation(unit_animation::kMove);
  unit->setTarget(nullptr, false);
  unit->flip(isDefence(unit));
}

void beginRetreat(FightUnit* unit) {
  beginSpread(unit);
  // The opposite of beginAdvance, so the fighter faces its own side.
  unit->flip(!isDefence(unit));
}

void beginSpread(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kMove);
  unit->setTarget(nullptr, false);
  obeyOrder(unit);
}

void beginMoveToPoint(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kMove);
  unit->setTarget(nullptr, unit->isCommanded());
  obeyOrder(unit);
  movement::clampMovePoint(unit);
}

// Keeps the target, unlike the other walks, since it is the destination.
void beginMoveToTarget(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kMove);
  obeyOrder(unit);
  faceLivingTarget(unit);
}

// A timer below zero makes the first runAttackCycle start a swing at once.
void beginAttack(FightUnit* unit) { unit->setTimer(-kTimerSlack); }

void beginCast(FightUnit* unit) {
  unit->setTimer(kCastSeconds);
  const bool martial = unit->asHero() && unit->asHero()->getSkillActionType() == SkillActionType::MartialArt;
  unit->changeAnimation(martial ? unit_animation::kMartialArt : unit_animation::kCharm);
  fight_sounds::play(fight_sounds::kHeroCastSkill);
}

void beginDeath(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kStandBy);
  unit->resetTeam();
}

void faceLivingTarget(FightUnit* unit) {
  if (const FightUnit* target = unit->getLivingTarget()) unit->face(target->getPosition().x);
}

// The timer runs from recovery plus swing down to zero, and the hit falls where it crosses the
// recovery. With a recovery of 1 s it starts at 1.625 and strikes on reaching 1. Reach is checked
// only during recovery, so a swing once begun still strikes.
bool runAttackCycle(float dt, FightUnit* unit, Fight* fight, const AttackRules& rules) {
  // Haste can take away the recovery, but a negative one would end each swing before its hit.
  const float recovery = secondsOf(std::max(unit->getAtkr(), 0));
  const float timer = unit->getTimer();
  if (timer <= 0) {
    // The order matters, because castAnySkill really casts. After a cast the timer stays at or
    // below zero and no swing begins.
    if (unit->asHero() && isDefence(unit) && rules.wantsSkill(unit->asHero(), fight) && castAnySkill(fight))
      return true;
    unit->changeAnimation(unit_animation::kAttack);
    unit->setTimer(recovery + kSwingSeconds);
  } else if (timer <= recovery) {
    if (!unit->hasInReach(*unit->getTarget())) return false;
  } else if (timer - dt <= recovery) {
    // Happens once per swing, as the timer is at or below the recovery afterwards.
    strike(unit, fight);
    unit->changeAnimation(unit_animation::kStandBy);
    // Zero skips the recovery, so the next tick starts a new swing.
    if (rules.combos && strikesAgain(unit, fight)) unit->setTimer(0);
  }
  unit->setTimer(unit->getTimer() - dt);
  return true;
}

// Lowers the timer before testing it, so the tick that uses up the time also reports the end.
bool runCast(float dt, FightUnit* unit) {
  unit->setTimer(unit->getTimer() - dt);
  return unit->getTimer() < kTimerSlack;
}

}  // namespace tolvar::actions
