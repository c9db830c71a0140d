/*
 * Decides, for each kind of skill, who is hit and when: a single target, enemies along a flight,
 * units in an area or a trap; one kind brings in soldiers instead. The kinds that hit plug into
 * the base tick through beginRegion and runRegion, while SESummon replaces the tick and finishes
 * in one call. Areas and traps remember the affected units per region in the Skill;
 * effectFightUnits adds to that list and forgetUnitsThatLeft takes from it, so the two together
 * decide who can be hit anew.
 */
#include "fight/skills/skill_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/game_info.h"
#include "fight/dice.h"
#include "fight/fight.h"
#include "fight/fight_messages.h"
#include "fight/skills/fight_global_state.h"
#include "fight/skills/skill.h"

namespace tolvar {
namespace {

// Passed as the limit, it leaves the row's target count as the only bound.
constexpr int kNoLimit = std::numeric_limits<int>::max();
// How long a used-up trap region stays unfinished after its last trigger, which also keeps its
// skill on the field.
constexpr float kSpentTrapSeconds = 1;
constexpr std::array<float, 3> kSummonRows = {400, 240, 80};
constexpr float kRightSummonX = 3039;

FightUnitSideType sideOf(const Skill* skill) { return skill->getCaster()->getSideType(); }

// Touching rectangles are tested, not centres, and the dead never count as standing anywhere.
bool standsIn(const FightUnit* unit, const engine::Rect& rect) {
  return unit->isAlive() && unit->getRect().intersects(rect);
}

// Keeps a step from overshooting, whichever way it goes: from 100 to 130 a value of 145 becomes
// 130, and from 130 to 100 a value of 85 becomes 100. The min and max are needed because
// std::clamp requires its bounds in order.
float notPast(float value, float from, float to) { return std::clamp(value, std::min(from, to), std::max(from, to)); }

}  // namespace

// The first hit lands in the very tick the region starts, and is counted just as the repeats in
// runRegion are.
void SESingleTargetNoFlightPath::beginRegion(Skill* skill, Fight* fight, unsigned i) {
  skill->addRegionTimes(i);
  effect(skill, skill->getTarget(), fight);
  setSkillPos(skill, i);
  skill->playSkillAnimation(i, false);
}

void SESingleTargetNoFlightPath::runRegion(float, Skill* skill, Fight* fight, unsigned i) {
  // Checked before the hit, so a repeat that falls due in the tick when the duration ends is not
  // made.
  if (isDurationOver(skill, i)) return stopRegion(skill, i);
  // One hit at most per tick, even if a long tick spans several intervals.
  if (skill->getElapsedTime() >= skill->getNextEffectTime(i)) {
    effect(skill, skill->getTarget(), fight);
    skill->addRegionTimes(i);
  }
  relyOnTarget(skill, i);
}

void SESingleTargetFlightPath::runRegion(float dt, Skill* skill, Fight* fight, unsigned i) {
  FightUnit* target = skill->getTarget();
  const engine::Point from = skill->getCenterPosition(i);
  // Tested before the move, so a projectile that reaches the target in this tick hits it in the
  // next one, if its centre is then still inside the target's rectangle.
  if (target->getRect().contains(from)) {
    effect(skill, target, fight);
    return stopRegion(skill, i);
  }
  const engine::Point to = target->getCenterPosition();
  const engine::Point next = homingStep(from, to, dt * static_cast<float>(skill->getSpeed()));
  const engine::Point centre{notPast(next.x, from.x, to.x), notPast(next.y, from.y, to.y)};
  skill->setPosition(i, centre - skill->getEffectSize().center());
}

// Hits are tested where the projectile stands at the start of the tick, and only then does it
// move. A penetrating one remembers whom it has hit, since it overlaps the same enemy for several
// ticks and would otherwise hit in each.
void SEFlightPathCollision::runRegion(float dt, Skill* skill, Fight* fight, unsigned i) {
  const engine::Rect rect = skill->getRect(i);
  for (FightUnit* enemy : fight->unitsOf(otherSide(sideOf(skill)))) {
    if (!standsIn(enemy, rect) || skill->isFightUnitEffected(i, enemy)) continue;
    effect(skill, enemy, fight);
    if (!skill->canPenetrate()) {
      stopRegion(skill, i);
      break;
    }
    skill->addEffectedFightUnit(i, enemy);
  }
  // Measured from the starting corner in either direction: begun at x 200 with a cast width of
  // 600, it stops once its left edge is past 800 or below -400.
  if (std::fabs(rect.minX() - skill->getBeginPosition(i).x) > skill->getCastWidth()) stopRegion(skill, i);
  const float step = dt * static_cast<float>(skill->getSpeed());
  skill->setPosition(i, rect.origin + engine::Point{skill->isTowardLeft() ? -step : step, 0});
}

// The row's sides are relative to the caster, so OwnSide means the defence when a defender casts.
// A unit already remembered for this region is refused until it is forgotten.
bool AreaSkillEffect::checkEffectFightUnit(const FightUnit* unit, const Skill* skill, unsigned i) {
  if (!standsIn(unit, skill->getRect(i)) || skill->isFightUnitEffected(i, unit)) return false;
  const SkillTargetType wanted = skill->getSkillTargetType();
  const bool ally = unit->getSideType() == sideOf(skill);
  return wanted == SkillTargetType::BothSides ||
         wanted == (ally ? SkillTargetType::OwnSide : SkillTargetType::OtherSide);
}

int AreaSkillEffect::effectFightUnits(Skill* skill, Fight* fight, unsigned i, int limit) {
  // Remembered units use up the target count. With a maximum of 5 and 3 remembered, two more fit;
  // a limit of 1 lowers that to one. Zero or less makes the loop return before any hit.
  const int room = std::min(limit, skill->getTargetCountMax() - skill->getEffectedFightUnitCount(i));
  int hits = 0;
  for (const FightUnitSideType side : {FightUnitSideType::Defence, FightUnitSideType::Offence}) {
    for (FightUnit* unit : fight->unitsOf(side)) {
      if (hits >= room) return hits;
      if (!checkEffectFightUnit(unit, skill, i)) continue;
      effect(skill, unit, fight);
      skill->addEffectedFightUnit(i, unit);
      ++hits;
    }
  }
  return hits;
}

void AreaSkillEffect::forgetUnitsThatLeft(Skill* skill, unsigned i) {
  const engine::Rect rect = skill->getRect(i);
  // Walks backwards because a removal shifts the entries behind it, which have been looked at by
  // then. Units that died are dropped too, and each removal frees a place under the target count.
  for (int k = skill->getEffectedFightUnitCount(i) - 1; k >= 0; --k) {
    const FightUnit* unit = skill->effectedFightUnitByIndex(i, k);
    if (!standsIn(unit, rect)) skill->removeEffectedFightUnit(i, unit);
  }
}

void SEPositionBasedScope::beginRegion(Skill* skill, Fight* fight, unsigned i) {
  skill->addRegionTimes(i);
  // Places the region first, since the hits below are tested against its rectangle.
  SkillEffect::beginRegion(skill, fight, i);
  effectFightUnits(skill, fight, i, kNoLimit);
}

// A skill that takes effect once has made its hits in beginRegion; later ticks only follow the
// target, if there is one, and wait for the duration to end.
void SEPositionBasedScope::runRegion(float, Skill* skill, Fight* fight, unsigned i) {
  if (isDurationOver(skill, i)) return stopRegion(skill, i);
  if (needsTarget()) relyOnTarget(skill, i);
  // relyOnTarget may just have stopped the region, so its state is read again before anyone is
  // hit.
  if (skill->isRegionFinished(i) || skill->isEffectOnce()) return;

  effectFightUnits(skill, fight, i, kNoLimit);
  // Done before the interval hits, so that those who left or died are not among them.
  forgetUnitsThatLeft(skill, i);
  if (skill->getElapsedTime() < skill->getNextEffectTime(i)) return;
  for (int k = 0; k < skill->getEffectedFightUnitCount(i); ++k)
    effect(skill, skill->effectedFightUnitByIndex(i, k), fight);
  skill->addRegionTimes(i);
}

void SESummon::onStart(Skill* skill, Fight* fight) {
  SkillEffect::onStart(skill, fight);
  fight->onMessage(FMAddFightGlobalState::create(global_state_id::kSummonOnField, sideOf(skill)));
}

// Needs neither elapsed time nor region ticks: the first call summons or gives up, and the skill
// is removed either way.
void SESummon::tick(float, Skill* skill, Fight* fight) {
  // The marker goes when the summoned phalanx dies; without one it would bar summons for good.
  if (!summon(skill, fight)) {
    fight->onMessage(FMRemoveFightGlobalState::create(global_state_id::kSummonOnField, sideOf(skill)));
  }
  fight->onMessage(FMRemoveSkill::create(skill));
}

bool SESummon::summon(Skill* skill, Fight* fight) {
  FightUnit* slot = fight->getSummonedUnit(sideOf(skill));
  const SoldierInfo* soldier = GameInfo::sharedInfo()->getSoldierInfo(skill->getSoldierType(), skill->getSoldierRank());
  const unsigned count = skill->getSoldierCount();
  // Refuses before the slot is touched. A region is required because the place is stored as that
  // of region 0.
  if (!slot || !soldier || soldier->getHp() <= 0 || count == 0 || skill->getEffectRegionCount() == 0) return false;
  if (!setSkillPos(skill, fight, slot->getSize())) return false;
  // Reads the place and facing that setSkillPos has just stored, so it has to come after it.
  slot->onMessage(FUMSetPhalanx::create(skill->getSoldierType(), skill->getSoldierRank(), count, skill->getPosition(0),
                                        skill->isTowardLeft()),
                  fight);
  return true;
}

bool SESummon::setSkillPos(Skill* skill, const Fight* fight, engine::Size slotSize) {
  const bool offence = sideOf(skill) == FightUnitSideType::Offence;
  // Offence at its own rear and defence at the enemy's rear both mean the left edge; every other
  // combination gives the right one.
  const bool leftEdge = skill->getReferencePositionType() ==
                        (offence ? ReferencePositionType::OwnRear : ReferencePositionType::EnemyRear);
  // One unit of air, so that a fighter at the very edge of the battle area does not touch it.
  const auto isFree = [&](float y) {
    // For a slot 300 wide, the left edge tests x from 0 to 299 and the right edge x from 3040 to
    // 3340.
    return canBeSummonedAtPos(leftEdge ? engine::Rect{0, y, slotSize.width - 1, slotSize.height}
                                       : engine::Rect{{kRightSummonX + 1, y}, slotSize},
                              fight);
  };
  // Guards the loop below, which draws rows until it meets a free one and would never end if all
  // three were taken.
  if (std::ranges::none_of(kSummonRows, isFree)) return false;
  float y = 0;
  do {
    y = kSummonRows[dice::index(kSummonRows.size())];
  } while (!isFree(y));
  // Stores the edge itself, not the slightly shifted rectangle used for the test.
  skill->setBeginPosition(0, {leftEdge ? 0 : kRightSummonX, y});
  skill->towardLeft(!leftEdge);
  return true;
}

bool SESummon::canBeSummonedAtPos(const engine::Rect& rect, const Fight* fight) { return !fight->isAnyoneIn(rect); }

void SETrap::onStart(Skill* skill, Fight* fight) {
  SkillEffect::onStart(skill, fight);
  fight->onMessage(FMAddFightGlobalState::create(global_state_id::kTrapOnField, sideOf(skill)));
}

// Unlike a summon's marker, this one goes with the skill itself.
void SETrap::onStop(Skill* skill, Fight* fight) {
  fight->onMessage(FMRemoveFightGlobalState::create(global_state_id::kTrapOnField, sideOf(skill)));
}

// Each unit hit costs one use. With 3 uses allowed and 1 spent, three enemies entering together
// leave the third unharmed; if that happens at 12 s, the region finishes at about 13 s.
void SETrap::runRegion(float, Skill* skill, Fight* fight, unsigned i) {
  const int usesLeft = skill->getUsageCountMax() - skill->getRegionTimes(i);
  if (usesLeft <= 0) {
    if (skill->getElapsedTime() >= skill->getRegionWorkingDuration(i) + kSpentTrapSeconds) skill->finishRegion(i);
    return;
  }
  const int triggers = effectFightUnits(skill, fight, i, usesLeft);
  for (int k = 0; k < triggers; ++k) skill->addRegionTimes(i);
  // usesLeft is above zero here, so this holds just once, in the tick that spends the last use.
  if (triggers == usesLeft) skill->addRegionWorkingDuration(i, skill->getElapsedTime());
  // A unit that stays inside triggers the trap once; after leaving it can trigger it again.
  forgetUnitsThatLeft(skill, i);
}

}  // namespace tolvar
