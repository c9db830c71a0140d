/*
 * Decides tick by tick what a fighter does in each state and which state comes next. Holding and
 * advancing fighters pick a target and go over to a chase; a chase pushes `FUSAttack` once the
 * target is in reach, and when the attack pops, the state beneath goes on. Walks and chases that
 * end fall back to standing by or advancing, often according to the unit's AI state type. The unit
 * carries the target, the point to move to and the pairing, so these are set before the state that
 * reads them is entered. Units beyond the edge first walk in through `FUSEnterIntoBattle`.
 */
#include "fight/states/unit_states.h"

#include <algorithm>

#include "fight/dice.h"
#include "fight/fight.h"
#include "fight/states/movement.h"
#include "fight/states/targeting.h"
#include "fight/units/fight_hero.h"
#include "fight/units/fight_phalanx.h"

namespace tolvar {
namespace {

using Type = FightUnitMessageType;

/// How far from its own box a fighter follows an attacker.
constexpr float kPassiveChaseMargin = 380;
/// The blocks on which a chasing fighter checks the way to a new attacker.
constexpr PFSize kCoarseBlockSize{160, 160};

// The computer's hero tries a skill every 7 to 10 attacks, and sometimes again at the very next.
constexpr int kFewestAttacksBetweenSkills = 7;
constexpr int kSpreadOfAttacksBetweenSkills = 4;
constexpr int kPercentWithoutSecondTry = 70;

// Also as soon as the states are loaded, for fighters that are shown outside any fight.
[[maybe_unused]] const bool kFallbacksNamed = (nameFallbackStates(), true);

bool isOffence(const FightUnit* unit) { return unit->getSideType() == FightUnitSideType::Offence; }

// Forward and stand-by are missing on purpose of their own handling: the states that use this test
// deal with those two separately.
bool isOrderToWalk(Type type) {
  return type == Type::Attack || type == Type::MoveTo || type == Type::Backward || type == Type::Spread;
}

// The AI state type outlives the single states, so a fighter returns to its last general order
// after a chase or a walk.
void resumeDefault(FightUnit* unit) {
  if (unit->getAIStateType() == FightUnitAIStateType::Advance) {
    unit->setState(FUSForward::sharedState());
  } else {
    unit->setState(FUSStandBy::sharedState());
  }
}

void dropTarget(FightUnit* unit) {
  unit->setTarget(nullptr, false);
  resumeDefault(unit);
}

// The pair is left first. A follower would otherwise get its leader's target again from
// `pickTarget` and take up the chase it has just given up.
void giveUpChase(FightUnit* unit) {
  targeting::leavePair(unit);
  dropTarget(unit);
}

void chase(FightUnit* unit, FightUnit* target) {
  // Set before the state, because `ChaseState::onEnter` turns the unit toward its living target.
  unit->setTarget(target, false);
  unit->setState(FUSActiveMoveToTarget::sharedState());
}

// Differs from `chase` in the state alone: this pursuit ends when the target gets too far away.
void turnOn(FightUnit* unit, FightUnit* target) {
  unit->setTarget(target, false);
  unit->setState(FUSPassiveMoveToTarget::sharedState());
}

void attackIfAny(FightUnit* unit, FightUnit* enemy) {
  if (!enemy) return;
  unit->setTarget(enemy, false);
  // Pushed, so the retreat, the entry or the wait beneath continues after the fight.
  unit->pushState(FUSAttack::sharedState());
}

/// False when the target is out of reach.
bool attackTarget(FightUnit* unit) {
  // The unit must have a target; callers make sure of it with `getLivingTarget`.
  if (!unit->hasInReach(*unit->getTarget())) return false;
  unit->pushState(FUSAttack::sharedState());
  return true;
}

bool canAnswer(const FightUnit* unit, const FightUnit* attacker, const Fight* fight) {
  return unit->hasInReach(*attacker) || movement::isReachable(unit, attacker, fight);
}

/// Whom a chasing fighter might turn on after a hit.
FightUnit* candidateAfterHit(FightUnit* unit, FightUnit* attacker, const Fight* fight, PFSize field, PFSize block) {
  // With the attacker in reach, the answer is the best enemy in reach, which may be somebody else.
  // Null means that the unit keeps to its present chase.
  if (unit->hasInReach(*attacker)) return targeting::bestEnemyInReach(unit, fight);
  return movement::canStepToward(unit, attacker, attacker->getPosition(), fight, field, block) ? attacker : nullptr;
}

/// Summoned enemies do not count: they may come from behind.
bool hasEnemyAhead(const FightUnit* unit, const Fight* fight) {
  return std::ranges::any_of(fight->enemiesOf(unit), [unit](const FightUnit* enemy) {
    const float ahead = enemy->getPosition().x - unit->getPosition().x;
    // Offence looks toward larger x and defence toward smaller. For an offence unit at 500 an
    // enemy at 700 is ahead; for a defence unit at 500 it is not. An enemy at the same x is ahead
    // of neither.
    return enemy->isAlive() && !enemy->isSummonSlot() && (isOffence(unit) ? ahead > 0 : ahead < 0);
  });
}

// Counts attacks down. From 7, six calls answer false and the seventh, reaching 0, answers true.
// Then in 70 of 100 cases the count restarts at 7 to 10; otherwise it stays at 0, so the next
// attack is due as well. A count that is due but not 0 restarts whatever the dice say.
bool isSkillDue(FightHero* hero, const Fight*) {
  hero->decSkillPoint();
  if (hero->getSkillPoint() >= 1) return false;
  if (dice::chance(kPercentWithoutSecondTry) || hero->getSkillPoint() != 0) {
    hero->resetSkillPoint(kFewestAttacksBetweenSkills + dice::below(kSpreadOfAttacksBetweenSkills));
  }
  return true;
}

}  // namespace

void FUSStandBy::act(float, FightUnit* unit, Fight* fight) {
  // Even an enemy already in reach goes through the chase, whose next `act` pushes the attack.
  if (FightUnit* target = targeting::pickTarget(unit, fight)) chase(unit, target);
}

// Before the answer, as reach depends on the way it faces.
void FUSStandBy::afterDamage(const FUMDamage* message, FightUnit* unit) {
  if (message->attacker) unit->face(message->attacker->getPosition().x);
}

void FUSStandBy::answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) {
  // A hit that cannot be answered changes nothing, so the unit also keeps its partner.
  if (!canAnswer(unit, attacker, fight)) return;
  targeting::leavePair(unit);
  turnOn(unit, attacker);
}

void FUSForward::act(float dt, FightUnit* unit, Fight* fight) {
  if (FightUnit* target = targeting::pickTarget(unit, fight)) return chase(unit, target);

  const FightUnitSideType side = unit->getSideType();
  const bool summoned = unit->isSummonSlot();
  // The flag belongs to the side, with a separate one for summoned units. While it is unset,
  // advancing units walk and update it; the first to find no enemy ahead sets it, and from then on
  // the others of its kind hunt too instead of walking on.
  if (!(summoned ? fight->getSummonedForwardFlag(side) : fight->getForwardFlag(side))) {
    movement::stepStraight(unit, forwardOf(side), dt, fight);
    const auto store = summoned ? &Fight::setSummonedForwardFlag : &Fight::setForwardFlag;
    (fight->*store)(side, !hasEnemyAhead(unit, fight));
  } else if (FightUnit* nearest = targeting::nearestEnemy(unit, fight)) {
    // A follower whose leader has no target also gets here, and must be released before it hunts
    // by itself.
    targeting::leavePair(unit);
    chase(unit, nearest);
  }
}

void FUSForward::answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) {
  if (canAnswer(unit, attacker, fight)) turnOn(unit, attacker);
}

void ChaseState::onEnter(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kMove);
  actions::faceLivingTarget(unit);
}

void ChaseState::onUnitDeathMessage(const FUMUnitDeath* message, FightUnit* unit) {
  // Only the target is dropped, not the pair, so a follower can still take over its leader's next
  // target.
  if (message->unit == unit->getTarget()) dropTarget(unit);
}

void FUSActiveMoveToTarget::act(float dt, FightUnit* unit, Fight* fight) {
  if (!unit->getLivingTarget()) return dropTarget(unit);
  // An attack that was pushed ends the tick's work; the step is tried only when the target is out
  // of reach.
  if (!attackTarget(unit) && !movement::stepToTarget(unit, dt, fight)) giveUpChase(unit);
}

void FUSActiveMoveToTarget::answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) {
  // The way is checked on coarse blocks and a taller field, and the candidate is taken without
  // comparing it to the present target.
  FightUnit* candidate = candidateAfterHit(unit, attacker, fight, kTallFieldSize, kCoarseBlockSize);
  if (!candidate) return;
  targeting::leavePair(unit);
  turnOn(unit, candidate);
}

void FUSPassiveMoveToTarget::act(float dt, FightUnit* unit, Fight* fight) {
  const FightUnit* target = unit->getLivingTarget();
  if (!target) return resumeDefault(unit);
  if (attackTarget(unit)) return;
  // The margin widens the unit's box: with its right edge at 500, a target whose left edge is at
  // 870 is still near, one at 890 is not. Reach was tested before, so this limits the pursuit and
  // not the attack.
  const bool near = unit->getRectWithMargin(kPassiveChaseMargin).intersects(target->getRect());
  if (!near || !movement::stepToTarget(unit, dt, fight)) giveUpChase(unit);
}

void FUSPassiveMoveToTarget::answerHit(FightUnit* attacker, FightUnit* unit, Fight* fight) {
  FightUnit* candidate = candidateAfterHit(unit, attacker, fight, kFieldSize, kBlockSize);
  if (!candidate) return;
  // `prefers` comes last because it needs a present target to compare with. A candidate in reach
  // wins without that comparison.
  if (unit->hasInReach(*candidate) || !unit->getTarget() || targeting::prefers(unit, candidate, unit->getTarget())) {
    targeting::leavePair(unit);
    turnOn(unit, candidate);
  }
}

void FUSAttack::act(float dt, FightUnit* unit, Fight* fight) {
  constexpr actions::AttackRules kRules{.wantsSkill = isSkillDue, .combos = true};
  // Popping returns to the state that pushed the attack, which then finds a new target or walks
  // on.
  if (!unit->getLivingTarget() || !actions::runAttackCycle(dt, unit, fight, kRules)) unit->popState();
}

bool FUSAttack::accepts(Type type, const FightUnit* unit) const {
  return !isOrderToWalk(type) || movement::isInBattleArea(unit);
}

void FUSAttack::onUnitDeathMessage(const FUMUnitDeath* message, FightUnit* unit) {
  if (message->unit != unit->getTarget()) return;
  // Cleared before the pop, so the state beneath does not resume with the dead target.
  unit->setTarget(nullptr, false);
  unit->popState();
}

void FUSAttack::onForwardMessage(FightUnit* unit) {
  if (movement::isInBattleArea(unit)) return FightUnitState::onForwardMessage(unit);
  // Outside the battle area the order is only noted, so the state beneath is not replaced before
  // the unit has walked in. `resumeDefault` reads the note later.
  unit->setAIStateType(FightUnitAIStateType::Advance);
}

void FUSAttack::onStandByMessage(FightUnit* unit) {
  if (movement::isInBattleArea(unit)) return FightUnitState::onStandByMessage(unit);
  unit->setAIStateType(FightUnitAIStateType::Hold);
}

void FUSBackward::act(float dt, FightUnit* unit, Fight* fight) {
  const int ownEdge = isOffence(unit) ? kBattleAreaLeft : kBattleAreaRight;
  // An exact match is enough, as the closed borders stop a step on the edge and not beyond it.
  if (toPathPoint(unit->getPosition()).x == ownEdge) return unit->setState(FUSStandBy::sharedState());
  if (!movement::stepStraight(unit, forwardOf(otherSide(unit->getSideType())), dt, fight)) {
    attackIfAny(unit, targeting::firstEnemyInReach(unit, fight));
  }
}

void FUSSpread::act(float dt, FightUnit* unit, Fight* fight) {
  // Ends when not a single step is free; a shortened step still counts as moving, and the state
  // goes on.
  if (!movement::stepStraight(unit, movement::awayFromMiddle(unit), dt, fight))
    unit->setState(FUSStandBy::sharedState());
}

void FUSMoveToPoint::act(float dt, FightUnit* unit, Fight* fight) {
  // Arrival is tested before the step, so the tick that reaches the point does not end the walk;
  // the next one does. A blocked walk ends at once.
  const bool arrived = unit->getPosition() == unit->getPosMoveTo();
  if (arrived) unit->setPosMoveTo(movement::kNoPoint, false);
  if (arrived || !movement::stepToPoint(unit, dt, fight)) resumeDefault(unit);
}

void FUSMoveToTarget::act(float dt, FightUnit* unit, Fight* fight) {
  if (!unit->getLivingTarget()) return dropTarget(unit);
  if (!attackTarget(unit) && !movement::stepToTarget(unit, dt, fight)) resumeDefault(unit);
}

void FUSDead::onSetPhalanxMessage(const FUMSetPhalanx* message, FightUnit* unit, Fight* fight) {
  // Any other unit stays dead, and the message has no effect on it.
  if (!unit->isSummonSlot()) return;
  auto* record = engine::make<SoldierPhalanxState>();
  record->initWithParams(0, message->soldierType, message->rank, static_cast<int>(message->soldierCount));
  unit->setPosition(message->position);
  // A summon slot must be a phalanx, as the cast is used unchecked. The new soldiers are set
  // before the fight's global states are applied, so that those act on the newcomer.
  unit->asPhalanx()->setPhalanx(record);
  unit->flip(message->flipped);
  fight->effectFightGlobalStateToFightUnit(unit);
  const auto advances = [](const FightUnit* ally) {
    return ally->isAlive() && ally->getAIStateType() == FightUnitAIStateType::Advance;
  };
  // The newcomer joins an advance that is under way; if no living ally advances, its AI state type
  // stays as it was.
  if (std::ranges::any_of(fight->alliesOf(unit), advances)) unit->setAIStateType(FightUnitAIStateType::Advance);
  unit->setState(FUSEnterIntoBattle::sharedState());
  fight->onMessage(FMSoldierCountChange::create());
}

void FUSCastSkill::act(float dt, FightUnit* unit, Fight*) {
  if (actions::runCast(dt, unit)) unit->popState();
}

// Forward still gets through, because the handler below has a use for it; damage and effects are
// not held back either.
bool FUSCastSkill::accepts(Type type, const FightUnit*) const { return !isOrderToWalk(type) && type != Type::StandBy; }

void FUSCastSkill::onForwardMessage(FightUnit* unit) {
  // The defence is sent forward only once, so its hero must not miss that.
  if (unit->asHero() && !isOffence(unit)) unit->popAndSetState(FUSForward::sharedState());
}

// Replaces the running cast instead of pushing a second one, so a single pop still leads back to
// what the hero did before.
void FUSCastSkill::onCastSkillMessage(FightHero* hero) { hero->setState(this); }

bool OutsideBattleState::accepts(Type type, const FightUnit*) const {
  return type != Type::Backward && type != Type::Spread && type != Type::CastSkill;
}

void OutsideBattleState::onAttackMessage(const FUMAttack* message, FightUnit* unit, Fight*) {
  // The order becomes a point: where the enemy's centre is now. If the enemy moves on, the point
  // does not follow.
  noteGoal(message->unit->getCenterPosition(), unit);
}

void OutsideBattleState::onMoveToMessage(const FUMMoveTo* message, FightUnit* unit, Fight*) {
  noteGoal(message->point, unit);
}

void FUSEnterIntoBattle::onEnter(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kMove);
  // Keeps the mark for an order, since a goal noted while waiting outside is stored just before
  // this state is entered.
  unit->setTarget(nullptr, unit->isCommanded());
}

void FUSEnterIntoBattle::act(float dt, FightUnit* unit, Fight* fight) {
  if (movement::isInBattleArea(unit))
    return isOffence(unit) ? resumeDefault(unit) : unit->setState(FUSForward::sharedState());
  const PFDirection inward = unit->getPosition().x < kBattleAreaLeft ? kRight : kLeft;
  // The borders must be open, because closed ones would block the very columns that the unit has
  // to cross.
  if (!movement::stepStraight(unit, inward, dt, fight, movement::Borders::Open)) {
    attackIfAny(unit, targeting::bestEnemyInReach(unit, fight));
  }
}

void FUSStandByOutSideBattle::onEnter(FightUnit* unit) {
  unit->changeAnimation(unit_animation::kStandByOutside);
  unit->setTarget(nullptr, false);
}

void FUSStandByOutSideBattle::act(float, FightUnit* unit, Fight* fight) {
  // It does not walk toward anyone; only enemies that come into reach are fought.
  attackIfAny(unit, targeting::bestEnemyInReach(unit, fight));
}

void FUSStandByOutSideBattle::noteGoal(engine::Point point, FightUnit* unit) {
  // The point and its mark come first, as entering the next state reads the mark.
  OutsideBattleState::noteGoal(point, unit);
  unit->setState(FUSEnterIntoBattle::sharedState());
}

void nameFallbackStates() {
  // Passes functions instead of pointers, so an instance is fetched when it is needed and one
  // reset by `purgeState` is not held on to.
  fallback_states::name({.standBy = []() -> UnitState* { return FUSStandBy::sharedState(); },
                         .dead = []() -> UnitState* { return FUSDead::sharedState(); }});
}

}  // namespace tolvar
