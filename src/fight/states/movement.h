#pragma once

#include "engine/base/geometry.h"
#include "fight/field.h"
#include "fight/path_geometry.h"

namespace tolvar {

class Fight;
class FightUnit;

/// How fighters walk among each other, in ordinary and scripted states alike.
namespace movement {

/// The "point to move to" of a fighter that has arrived.
constexpr engine::Point kNoPoint{-1, -1};

/// Whether the columns outside the battle area are closed.
enum class Borders { Closed, Open };

/// Where the mover's corner may not go: round the target (which may be null), then round the others.
Obstacles obstaclesFor(const FightUnit* mover, const FightUnit* target, Borders borders, const Fight* fight);

/// Whether the mover could make a first step toward a point at the target.
bool canStepToward(const FightUnit* mover, const FightUnit* target, engine::Point goal, const Fight* fight,
                   PFSize fieldSize = kFieldSize, PFSize blockSize = kBlockSize);
bool isReachable(const FightUnit* mover, const FightUnit* target, const Fight* fight);

/// One tick's walk along a path, facing the way it goes; false when it could not move.
bool stepToTarget(FightUnit* mover, float dt, const Fight* fight);
bool stepToPoint(FightUnit* mover, float dt, const Fight* fight);

/// One tick's straight walk as far as it is free; false when it could not move at all.
bool stepStraight(FightUnit* mover, PFDirection direction, float dt, const Fight* fight,
                  Borders borders = Borders::Closed);
/// The same, but all or nothing.
bool stepStraightFully(FightUnit* mover, PFDirection direction, float dt, const Fight* fight);
PFDirection awayFromMiddle(const FightUnit* mover);

bool isInBattleArea(const FightUnit* unit);
/// Brings the point to move to onto whole numbers within the battle area.
void clampMovePoint(FightUnit* mover);

}  // namespace movement
}  // namespace tolvar
