/*
 * Walks a point cell by cell through a field of rectangular obstacles, for a limited number of
 * steps. findNextPos builds a coarse block map, has AStar find a route over it, then walks each
 * block of the route toward the next one and the last block toward the target itself. The map only
 * guides the walk: every step is still tested against the obstacles. moveHorizontal and
 * moveVertically do without the search and go straight.
 */
#include "fight/path/path_finding.h"

#include <algorithm>
#include <cstdlib>

namespace tolvar::PathFinding {
namespace {

constexpr int kRefusalsUntilStuck = 3;
constexpr PFPoint kNoEntry{-1, -1};

bool isHorizontal(PFDirection direction) { return direction == kLeft || direction == kRight; }
bool isVertical(PFDirection direction) { return direction == kUp || direction == kDown; }

// The x axis goes first, and y counts only once the columns agree. Equal points give kDown, so
// callers compare them before they step.
PFDirection directionToward(PFPoint from, PFPoint to) {
  if (from.x != to.x) return from.x < to.x ? kRight : kLeft;
  return from.y < to.y ? kUp : kDown;
}

// After a refused step the walk tries the other axis, if the target lies that way.
PFDirection turnToward(PFDirection direction, PFPoint from, PFPoint to) {
  if (isVertical(direction)) {
    if (to.x != from.x) return to.x < from.x ? kLeft : kRight;
  } else if (to.y != from.y) {
    return to.y < from.y ? kDown : kUp;
  }
  return direction;
}

// Tells whether the value lies past the target as seen from the start: from 3 to 7, 8 overshoots
// and 7 does not. With start and target equal it is false for every value.
bool overshoots(int start, int target, int value) {
  return (start < target && value > target) || (start > target && value < target);
}

// Rounds the obstacle's low corner up to a whole block: with blocks 20 wide, x = 40 gives 59 / 20
// = 2 and x = 41 gives 60 / 20 = 3.
PFPoint blockOfObstacle(const PFRect& obstacle, PFSize block) {
  return {(block.width + obstacle.x - 1) / block.width, (block.height + obstacle.y - 1) / block.height};
}

PFRect rectOfBlock(PFPoint block, PFSize size) {
  return {block.x * size.width, block.y * size.height, size.width, size.height};
}

// Two obstacles that overlap leave no room, or only a diagonal gap, in the blocks between them.
void markGap(BlockMap& map, PFPoint a, PFPoint b) {
  const int columns = std::abs(b.x - a.x);
  const int rows = std::abs(b.y - a.y);
  const PFPoint low{std::min(a.x, b.x), std::min(a.y, b.y)};
  const int slope = (b.y - a.y) * (b.x - a.x) <= 0 ? kSqueezedFalling : kSqueezedRising;
  const auto squeeze = [&](int dx, int dy) {
    const PFPoint block{low.x + dx, low.y + dy};
    map.set(block, map.at(block) & slope);
  };
  // Two obstacles in one row with a single block between them close it: {2, 5} and {4, 5} close
  // {3, 5}.
  if (columns == 2 && rows == 0) {
    map.set({low.x + 1, low.y}, kClosedBlock);
  } else if (columns == 0 && rows == 2) {
    map.set({low.x, low.y + 1}, kClosedBlock);
  } else if (columns == 2 && rows == 1) {
    squeeze(1, 0);
    squeeze(1, 1);
  } else if (columns == 2 && rows == 2) {
    squeeze(1, 1);
  } else if (columns == 1 && rows == 2) {
    squeeze(0, 1);
    squeeze(1, 1);
  }
}

// The point moves with each accepted step, so after a refusal it holds the last cell reached. True
// means that all the steps were made.
bool moveStraight(PFDirection direction, int limit, int steps, const Obstacles& obstacles, PFPoint& point) {
  const bool rising = direction == kRight || direction == kUp;
  for (int step = 0; step < steps; ++step) {
    const PFPoint next = nextPos(point, direction);
    const int coordinate = isHorizontal(direction) ? next.x : next.y;
    const bool offField = rising ? coordinate >= limit - 1 : coordinate < 0;
    if (offField || !posCanMove(next, obstacles)) return false;
    point = next;
  }
  return true;
}

}  // namespace

bool findNextPos(PFPoint from, PFPoint to, PFSize fieldSize, PFSize blockSize, int steps, const Obstacles& obstacles,
                 bool allowPartial, PFPoint& out) {
  out = from;
  const auto blockOf = [&](PFPoint p) { return PFPoint{p.x / blockSize.width, p.y / blockSize.height}; };
  const BlockMap blockMap = buildAStarMap(fieldSize, blockSize, obstacles);
  PFPath route;
  // Even a failed search fills the route, up to the block nearest the goal; allowPartial walks
  // that one.
  if (!findPathInMap(blockOf(from), blockOf(to), blockMap, route) && !allowPartial) return false;

  PFPath walk;
  bool walking = true;
  for (std::size_t k = 0; walking && steps > 0 && k < route.size(); ++k) {
    const PFRect block = rectOfBlock(route[k], blockSize);
    walking = k + 1 == route.size() ? findPathInBlock(out, to, block, steps, obstacles, walk)
                                    : findPathInBlock(out, directionToward(route[k], route[k + 1]), block,
                                                      rectOfBlock(route[k + 1], blockSize), steps, obstacles, walk);
    // A walk that got stuck still counts as far as it came. The step budget is shared by all
    // blocks of the route.
    if (!walk.empty()) out = walk.back();
    steps -= static_cast<int>(walk.size());
  }
  return out != from;
}

bool moveHorizontal(PFPoint from, PFDirection direction, PFSize fieldSize, int steps, const Obstacles& obstacles,
                    PFPoint& out) {
  out = from;
  return isHorizontal(direction) && moveStraight(direction, fieldSize.width, steps, obstacles, out);
}

bool moveVertically(PFPoint from, PFDirection direction, PFSize fieldSize, int steps, const Obstacles& obstacles,
                    PFPoint& out) {
  out = from;
  return isVertical(direction) && moveStraight(direction, fieldSize.height, steps, obstacles, out);
}

BlockMap buildAStarMap(PFSize fieldSize, PFSize blockSize, const Obstacles& obstacles) {
  // Whole blocks only: a field 650 wide with blocks of 40 gets 16 columns, and the 10 cells left
  // over read as closed.
  const PFSize gridSize{fieldSize.width / blockSize.width, fieldSize.height / blockSize.height};
  BlockMap map(gridSize);
  for (std::size_t i = 1; i < obstacles.size(); ++i) {
    const PFPoint block = blockOfObstacle(obstacles[i], blockSize);
    map.set(block, kClosedBlock);
    for (std::size_t later = i + 1; later < obstacles.size(); ++later) {
      if (obstacles[i].intersects(obstacles[later])) {
        markGap(map, block, blockOfObstacle(obstacles[later], blockSize));
      }
    }
  }
  return map;
}

bool findPathInMap(PFPoint startBlock, PFPoint goalBlock, const BlockMap& blockMap, PFPath& route) {
  AStar search;
  search.run(startBlock, goalBlock, blockMap);
  route = search.getPath();
  return search.isPathFound();
}

// Goes straight on first and turns toward the entry cell only when a step is refused, so it may
// cross into the next block at another cell. False means stuck, with the steps made so far left in
// the walk.
bool findPathInBlock(PFPoint from, PFDirection direction, const PFRect& blockRect, const PFRect& nextBlockRect,
                     int steps, const Obstacles& obstacles, PFPath& walk) {
  walk.clear();
  const PFPoint entry = findTargetPosInBlock(from, direction, blockRect, obstacles);
  if (entry == kNoEntry) return false;

  PFPoint p = from;
  int refusals = 0;
  while (!nextBlockRect.contains(p)) {
    const PFPoint q = nextPos(p, direction);
    if ((blockRect.contains(q) || nextBlockRect.contains(q)) && !overshoots(from.x, entry.x, q.x) &&
        !overshoots(from.y, entry.y, q.y) && posCanMove(q, obstacles)) {
      walk.push_back(q);
      if (std::ssize(walk) >= steps) return true;
      p = q;
      refusals = 0;
    } else {
      // Refusals count in a row, as any step made resets them. The first turns to the other axis,
      // the second can turn back, and the third gives up, which keeps a cornered walk from looping
      // forever.
      if (++refusals == kRefusalsUntilStuck) return false;
      direction = turnToward(direction, p, entry);
    }
  }
  walk.push_back(p);  // Entering a block costs one step more.
  return true;
}

bool findPathInBlock(PFPoint from, PFPoint target, const PFRect& blockRect, int steps, const Obstacles& obstacles,
                     PFPath& walk) {
  walk.clear();
  PFDirection direction = directionToward(from, target);
  PFPoint p = from;
  int refusals = 0;
  while (p != target) {
    const PFPoint q = nextPos(p, direction);
    // Reaching the target's column or row counts as a refusal, which makes the walk turn. From (3,
    // 5) to (6, 7) it goes right to x = 6, is refused there, turns up and ends at y = 7.
    const bool axisDone = isHorizontal(direction) ? p.x == target.x : p.y == target.y;
    if (!axisDone && blockRect.contains(q) && posCanMove(q, obstacles)) {
      walk.push_back(q);
      if (std::ssize(walk) > steps) return true;  // The last block grants one step more.
      p = q;
      refusals = 0;
    } else {
      if (++refusals == kRefusalsUntilStuck) return false;
      direction = turnToward(direction, p, target);
    }
  }
  // The target cell is in the walk already; repeating it keeps the walk non-empty when the point
  // stood on the target from the start.
  walk.push_back(p);
  return true;
}

// Looks along the row or column just outside the block, from its low end, for the first free cell.
// A block at x = 40, 20 wide, is left at x = 60 to the right and x = 39 to the left.
PFPoint findTargetPosInBlock(PFPoint from, PFDirection direction, const PFRect& block, const Obstacles& obstacles) {
  if (isHorizontal(direction)) {
    const int x = direction == kLeft ? block.x - 1 : block.x + block.width;
    for (int y = block.y; y < block.y + block.height; ++y) {
      if (posCanMove({x, y}, obstacles)) return {x, y};
    }
    // With the whole edge blocked the cell straight ahead is the answer, so the walk still closes
    // up to the obstacle.
    return {x, from.y};
  }
  if (isVertical(direction)) {
    const int y = direction == kDown ? block.y - 1 : block.y + block.height;
    for (int x = block.x; x < block.x + block.width; ++x) {
      if (posCanMove({x, y}, obstacles)) return {x, y};
    }
    return {from.x, y};
  }
  return kNoEntry;
}

PFPoint nextPos(PFPoint p, PFDirection direction) {
  switch (direction) {
    case kLeft:
      return {p.x - 1, p.y};
    case kRight:
      return {p.x + 1, p.y};
    case kUp:
      return {p.x, p.y + 1};
    case kDown:
      return {p.x, p.y - 1};
    default:
      return p;
  }
}

// Tests obstacles only, so the field's bounds are the caller's concern. Without obstacles every
// cell is free.
bool posCanMove(PFPoint p, const Obstacles& obstacles) {
  return std::none_of(obstacles.begin(), obstacles.end(), [p](const PFRect& obstacle) { return obstacle.contains(p); });
}

}  // namespace tolvar::PathFinding
