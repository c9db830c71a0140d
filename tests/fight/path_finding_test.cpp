/*
 * Checks the route finder one step at a time and over whole walks, then its block map, its search
 * and its straight moves. Positions are the corners of boxes of one block, 160 by 80, and
 * obstacles are the areas which such a corner may not enter. The first obstacle is a slot for the
 * target's own area, and the helpers keep it filled, if only with an empty rectangle.
 */
#include "fight/path/path_finding.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tolvar {
namespace {

constexpr PFSize kField{3040, 560};
constexpr PFSize kBlock{160, 80};

// A corner 160 across or 80 up or down is just outside this area, so boxes may touch. Hence the
// sizes 2*160-1 = 319 and 2*80-1 = 159.
PFRect areaOf(PFPoint fighter) { return {fighter.x - 159, fighter.y - 79, 319, 159}; }

Obstacles fightersAt(std::initializer_list<PFPoint> corners) {
  Obstacles obstacles{PFRect{}};
  for (const PFPoint corner : corners) obstacles.push_back(areaOf(corner));
  return obstacles;
}

PFPoint step(PFPoint from, PFPoint to, int steps, const Obstacles& obstacles, bool partial = false) {
  PFPoint out;
  const bool moved = PathFinding::findNextPos(from, to, kField, kBlock, steps, obstacles, partial, out);
  // The result must agree with the position: true exactly when the fighter has moved.
  EXPECT_EQ(moved, out != from);
  return out;
}

PFPoint walkToTheEnd(PFPoint at, PFPoint to, const Obstacles& obstacles, bool partial = false) {
  for (int tick = 0; tick < 2000; ++tick) {
    at = step(at, to, 7, obstacles, partial);
    EXPECT_TRUE(PathFinding::posCanMove(at, obstacles));
  }
  return at;
}

TEST(PathFinding, SpendsItsBudgetWithAnExtraStepGivenInTheLastBlockAndTakenAtABorder) {
  const Obstacles none = fightersAt({});
  // Ten steps lead from 170 to 180. With the goal in the same block, 160 to 319, one more is
  // given, hence 181; crossing the border at 320 costs one, so 315 gets to 324.
  EXPECT_EQ(step({170, 90}, {1000, 90}, 10, none), (PFPoint{180, 90}));
  EXPECT_EQ(step({170, 90}, {300, 90}, 10, none), (PFPoint{181, 90}));
  EXPECT_EQ(step({315, 90}, {1000, 90}, 10, none), (PFPoint{324, 90}));
  EXPECT_EQ(step({170, 90}, {172, 93}, 10, none), (PFPoint{172, 93}));
  EXPECT_EQ(step({170, 90}, {1000, 90}, 0, none), (PFPoint{170, 90}));
}

TEST(PathFinding, GoesRoundFightersAndStopsBesideItsTarget) {
  // The three areas close y from 81 to 399 around x = 800, so the way round leads along the top or
  // bottom of the field.
  Obstacles obstacles = fightersAt({{800, 160}, {800, 240}, {800, 320}});
  EXPECT_EQ(walkToTheEnd({320, 240}, {1440, 240}, obstacles), (PFPoint{1440, 240}));

  obstacles.front() = areaOf({1440, 240});
  const PFPoint end = walkToTheEnd({320, 240}, {1440, 240}, obstacles);
  EXPECT_TRUE(std::abs(end.x - 1440) == 160 || std::abs(end.y - 240) == 80);
  EXPECT_LE(end - (PFPoint{1440, 240}), 179);
}

TEST(PathFinding, OnlyAPartialRouteApproachesAGoalThatCannotBeReached) {
  const Obstacles ring = fightersAt({{1280, 240}, {1600, 240}, {1440, 160}, {1440, 320}});
  EXPECT_EQ(step({320, 240}, {1440, 240}, 10, ring), (PFPoint{320, 240}));
  // The ring's left fighter forbids x from 1121 on in the goal's row, so a partial route can come
  // close but not through.
  EXPECT_GT(walkToTheEnd({320, 240}, {1440, 240}, ring, true).x, 1100);

  const Obstacles none = fightersAt({});
  EXPECT_EQ(step({320, 240}, {320, -500}, 10, none), (PFPoint{320, 240}));
  EXPECT_EQ(walkToTheEnd({320, 240}, {320, -500}, none, true), (PFPoint{320, 0}));
}

TEST(PathFinding, OverlappingFightersCloseOrSqueezeTheBlocksBetweenThem) {
  const auto blockAt = [](PFPoint block, const Obstacles& obstacles) {
    return PathFinding::buildAStarMap(kField, kBlock, obstacles).at(block);
  };
  // These areas overlap between x = 481 and 559 and leave no way through. In the next case they
  // end at 479 and begin at 541, which leaves a gap.
  EXPECT_EQ(blockAt({3, 1}, fightersAt({{400, 80}, {640, 80}})), kClosedBlock);
  EXPECT_EQ(blockAt({3, 1}, fightersAt({{320, 80}, {700, 80}})), kFreeBlock);
  EXPECT_EQ(blockAt({2, 2}, fightersAt({{320, 120}, {320, 240}})), kClosedBlock);
  EXPECT_EQ(blockAt({3, 1}, fightersAt({{400, 80}, {640, 160}})), kFreeBlock);
  EXPECT_EQ(blockAt({3, 1}, fightersAt({{480, 80}, {400, 80}, {640, 160}})), kSqueezedRising);
  EXPECT_EQ(blockAt({2, 1}, {areaOf({320, 80})}), kFreeBlock) << "the target's area is left out";
}

TEST(AStar, TakesTheNewestOfEquallyCheapNodesFirst) {
  PFPath route;
  // Both routes, by (1, 0) and by (0, 1), cost the same, so the order of taking nodes decides. The
  // route holds its start and its goal.
  EXPECT_TRUE(PathFinding::findPathInMap({0, 0}, {1, 1}, BlockMap({3, 3}), route));
  EXPECT_EQ(route, (PFPath{{0, 0}, {0, 1}, {1, 1}}));
}

TEST(PathFinding, StraightWalksEndAtTheFieldEdgeOrAFighter) {
  PFPoint out;
  // Here false means that the walk was cut short, not that nothing moved: out still gets the 8
  // steps from 3030 to 3038.
  EXPECT_FALSE(PathFinding::moveHorizontal({3030, 0}, kRight, kField, 20, {}, out));
  EXPECT_EQ(out.x, 3038);
  EXPECT_FALSE(PathFinding::moveVertically({0, 5}, kDown, kField, 20, {}, out));
  EXPECT_EQ(out.y, 0);
  EXPECT_FALSE(PathFinding::moveHorizontal({630, 0}, kRight, kField, 20, fightersAt({{800, 0}}), out));
  EXPECT_EQ(out.x, 640);
  EXPECT_TRUE(PathFinding::moveHorizontal({630, 0}, kLeft, kField, 20, {}, out));
  EXPECT_EQ(out.x, 610);
  EXPECT_FALSE(PathFinding::moveHorizontal({630, 0}, kUp, kField, 20, {}, out));
}

}  // namespace
}  // namespace tolvar
