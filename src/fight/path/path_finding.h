#pragma once

#include "fight/path/a_star.h"
#include "fight/path_geometry.h"

/// Moves a fighter's corner across the field: a route over fighter-sized blocks, then single steps
/// inside those blocks that slide round the other fighters. `steps` is a budget of single steps.
namespace tolvar::PathFinding {

/// Where the corner may be after this tick; true when that is not where it started. With
/// `allowPartial` a goal that cannot be reached is approached as far as possible.
bool findNextPos(PFPoint from, PFPoint to, PFSize fieldSize, PFSize blockSize, int steps, const Obstacles& obstacles,
                 bool allowPartial, PFPoint& out);

/// Straight walks: true when every step was made. `out` is the last point reached.
bool moveHorizontal(PFPoint from, PFDirection direction, PFSize fieldSize, int steps, const Obstacles& obstacles,
                    PFPoint& out);
bool moveVertically(PFPoint from, PFDirection direction, PFSize fieldSize, int steps, const Obstacles& obstacles,
                    PFPoint& out);

BlockMap buildAStarMap(PFSize fieldSize, PFSize blockSize, const Obstacles& obstacles);

/// False when the goal cannot be reached; `route` then leads to the block nearest to it.
bool findPathInMap(PFPoint startBlock, PFPoint goalBlock, const BlockMap& blockMap, PFPath& route);

/// Walks from one block into the next; false when stuck.
bool findPathInBlock(PFPoint from, PFDirection direction, const PFRect& blockRect, const PFRect& nextBlockRect,
                     int steps, const Obstacles& obstacles, PFPath& walk);
/// Walks to a point of the last block; false when stuck.
bool findPathInBlock(PFPoint from, PFPoint target, const PFRect& blockRect, int steps, const Obstacles& obstacles,
                     PFPath& walk);

/// The point at which to enter the next block; (-1, -1) without a direction.
PFPoint findTargetPosInBlock(PFPoint from, PFDirection direction, const PFRect& block, const Obstacles& obstacles);

PFPoint nextPos(PFPoint p, PFDirection direction);
bool posCanMove(PFPoint p, const Obstacles& obstacles);

}  // namespace tolvar::PathFinding
