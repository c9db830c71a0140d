/*
 * Moves fighters over the field by asking `PathFinding` for a free spot and writing the result
 * back as the unit's position. Every walk converts the position to a whole-numbered corner, turns
 * speed and time into a step budget, and gathers the obstacles anew, so nothing is remembered
 * between ticks. Walks along a path go around obstacles toward a goal, while straight walks stop
 * at them. A walk that fails leaves the unit where it was.
 */
#include "fight/states/movement.h"

#include <algorithm>

#include "fight/fight.h"
#include "fight/path/path_finding.h"

namespace tolvar::movement {
namespace {

constexpr int kRowCount = kFieldSize.height / kBlockSize.height;

/// The corners at which another fighter would overlap one that stands here.
constexpr PFRect areaAround(PFPoint corner) {
  // For a block 100 wide and a corner at x = 400 the area starts at 301 and is 199 wide. It closes
  // 301 to 499, while 300 and 500, where the two would stand edge to edge, stay free.
  return {corner.x - kBlockSize.width + 1, corner.y - kBlockSize.height + 1, 2 * kBlockSize.width - 1,
          2 * kBlockSize.height - 1};
}

PFPoint cornerOf(const FightUnit* unit) { return toPathPoint(unit->getPosition()); }

// The fraction is dropped and not carried to the next tick: a speed of 130 over 0.25 seconds gives
// 32 steps, not 32.5.
int stepBudget(const FightUnit* mover, float dt) { return static_cast<int>(static_cast<float>(mover->getSpd()) * dt); }

bool stepAlongPath(FightUnit* mover, const FightUnit* target, engine::Point goal, float dt, const Fight* fight) {
  PFPoint next;
  if (!PathFinding::findNextPos(cornerOf(mover), toPathPoint(goal), kFieldSize, kBlockSize, stepBudget(mover, dt),
                                obstaclesFor(mover, target, Borders::Closed, fight), mover->isRanged(), next)) {
    return false;
  }
  // Turns before it moves, while the next spot still differs from where the mover stands.
  mover->face(static_cast<float>(next.x));
  mover->setPosition(toFieldPoint(next));
  return true;
}

bool walkStraight(const FightUnit* mover, PFDirection direction, float dt, Borders borders, const Fight* fight,
                  PFPoint& end) {
  const auto walk = direction == kUp || direction == kDown ? PathFinding::moveVertically : PathFinding::moveHorizontal;
  return walk(cornerOf(mover), direction, kFieldSize, stepBudget(mover, dt),
              obstaclesFor(mover, nullptr, borders, fight), end);
}

}  // namespace

Obstacles obstaclesFor(const FightUnit* mover, const FightUnit* target, Borders borders, const Fight* fight) {
  Obstacles obstacles;
  obstacles.reserve(fight->allUnits().size() + std::size_t{2} * kRowCount);
  // The first entry belongs to the target even when there is none; an empty rectangle then holds
  // its place.
  obstacles.push_back(target ? areaAround(cornerOf(target)) : PFRect{});
  for (const FightUnit* other : fight->allUnits()) {
    // The dead block nobody, and the target is left out because it already has the first entry.
    if (other != mover && other != target && other->isAlive()) obstacles.push_back(areaAround(cornerOf(other)));
  }
  // Closes each side with a column of imagined fighters, one per row, standing a block beyond the
  // edge. Their areas overlap from row to row, so there is no gap, and they end one short of the
  // edge: a corner may stand on `kBattleAreaLeft` but not on the column before it.
  for (int row = 0; borders == Borders::Closed && row < kRowCount; ++row) {
    obstacles.push_back(areaAround({kBattleAreaLeft - kBlockSize.width, row * kBlockSize.height}));
    obstacles.push_back(areaAround({kBattleAreaRight + kBlockSize.width, row * kBlockSize.height}));
  }
  return obstacles;
}

bool canStepToward(const FightUnit* mover, const FightUnit* target, engine::Point goal, const Fight* fight,
                   PFSize fieldSize, PFSize blockSize) {
  PFPoint next;
  // A budget of one step is enough to learn whether there is a way; the spot found is thrown away
  // and the mover stays put.
  return PathFinding::findNextPos(cornerOf(mover), toPathPoint(goal), fieldSize, blockSize, 1,
                                  obstaclesFor(mover, target, Borders::Closed, fight), mover->isRanged(), next);
}

bool isReachable(const FightUnit* mover, const FightUnit* target, const Fight* fight) {
  return canStepToward(mover, target, target->getCenterPosition(), fight);
}

bool stepToTarget(FightUnit* mover, float dt, const Fight* fight) {
  // The mover must have a target; the chasing states check for a living one first.
  return stepAlongPath(mover, mover->getTarget(), mover->getTarget()->getPosition(), dt, fight);
}

bool stepToPoint(FightUnit* mover, float dt, const Fight* fight) {
  return stepAlongPath(mover, nullptr, mover->getPosMoveTo(), dt, fight);
}

bool stepStraight(FightUnit* mover, PFDirection direction, float dt, const Fight* fight, Borders borders) {
  PFPoint end;
  walkStraight(mover, direction, dt, borders, fight, end);
  // Compares positions instead of using the walk's own answer, so a walk cut short, say 4 steps
  // out of 10, still counts as moved.
  if (end == cornerOf(mover)) return false;
  mover->setPosition(toFieldPoint(end));
  return true;
}

bool stepStraightFully(FightUnit* mover, PFDirection direction, float dt, const Fight* fight) {
  PFPoint end;
  if (!walkStraight(mover, direction, dt, Borders::Closed, fight, end)) return false;
  mover->setPosition(toFieldPoint(end));
  return true;
}

PFDirection awayFromMiddle(const FightUnit* mover) { return cornerOf(mover).y > kFieldMiddleY ? kUp : kDown; }

bool isInBattleArea(const FightUnit* unit) {
  const int x = cornerOf(unit).x;
  return x >= kBattleAreaLeft && x <= kBattleAreaRight;
}

void clampMovePoint(FightUnit* mover) {
  const PFPoint point = toPathPoint(mover->getPosMoveTo());
  // Hands the mark for an order back unchanged. Whole numbers matter because `FUSMoveToPoint`
  // takes only an exact match for arrival.
  mover->setPosMoveTo({std::clamp(point.x, kBattleAreaLeft, kBattleAreaRight), std::min(point.y, kBattleAreaTop)},
                      mover->isCommanded());
}

}  // namespace tolvar::movement
