/*
 * Checks pure rule functions with plain numbers, without tables or content. The cases sit on both
 * sides of the points where a rule changes, so moving a threshold by one breaks a test. The
 * expected values are literals, worked out apart from the functions under test.
 */
#include <gtest/gtest.h>

#include "data/rules/achievement_rules.h"
#include "data/rules/city_rules.h"
#include "data/rules/hero_rules.h"

namespace tolvar::rules {
namespace {

TEST(Rules, SpiritGetsCheaperAtFortyAndEighty) {
  // The price is a running total: 39 cost 5 each, 195 in all, and the 40th adds 4. The 79th makes
  // 195 + 40 * 4 = 355, and from the 80th on each adds 3, so 100 cost 355 + 21 * 3 = 418.
  for (const auto& [count, price] : {std::pair{1, 5}, {39, 195}, {40, 199}, {79, 355}, {80, 358}, {100, 418}}) {
    EXPECT_EQ(spiritPrice(count), price) << count;
  }
}

TEST(Rules, PromotionLeadsToTheNextRarity) {
  EXPECT_EQ(promotionGain(1, 300, 1), 79 - 66);
  EXPECT_EQ(promotionGain(2, 300, 11), 127 - 114);
  // Rarity 9 has no next one, so the gain is 0.
  EXPECT_EQ(promotionGain(9, 300, 11), 0);
}

TEST(Rules, GroundGrowsWithThePalaceAndFootprintsReachUpFromTheirAnchor) {
  struct Case {
    int level, firstColumn, lastColumn, lastRow;
  };
  for (const Case& test : {Case{1, 7, 17, 12}, {3, 7, 17, 12}, {4, 6, 17, 13}, {13, 5, 19, 16}, {30, 2, 21, 21}}) {
    const Footprint ground = buildableGround(test.level);
    // Two opposite corners must be inside and the cells next to them outside, which fixes all four
    // edges. The first row is 2 at each tested level.
    EXPECT_TRUE(ground.covers(test.firstColumn, 2) && ground.covers(test.lastColumn, test.lastRow)) << test.level;
    EXPECT_FALSE(ground.covers(test.firstColumn - 1, 2) || ground.covers(test.firstColumn, 1) ||
                 ground.covers(test.lastColumn + 1, 2) || ground.covers(test.lastColumn, test.lastRow + 1));
  }
  // Size 3 at 1004 spans 10 to 12 in the leading digits and 2 to 4 in the trailing ones. Size 2 at
  // 1205 spans 12 to 13 and 4 to 5, so they share a cell; at 1206 it spans 5 to 6 and misses.
  const Footprint palace = Footprint::at(1004, 3);
  for (const auto& [position, overlaps] :
       {std::pair{1205, true}, {1206, false}, {1304, false}, {902, true}, {803, false}}) {
    EXPECT_EQ(palace.overlaps(Footprint::at(position, 2)), overlaps) << position;
  }
}

TEST(Rules, GoalsMeasureCountersPlacesAndLists) {
  AchievementCounters counters{.finishedCampaigns = {10002}, .claimedCount = 4};
  counters.numbers[2] = 7;
  counters.numbers[8] = 2;
  counters.numbers[kArenaRankCounter] = 10;
  struct Case {
    std::vector<int> goal;
    int progress, needed;
  };
  // Progress is capped: counter 2 stands at 7, but a goal of 5 shows 5. Arena rank 10 lies within
  // 1 to 10 but not within 1 to 9. An unknown counter such as 99 gives no progress, yet keeps its
  // needed number.
  for (const Case& test : {Case{{2, 5}, 5, 5},
                           {{2, 9, 8, 1}, 8, 9},
                           {{1, 5}, 4, 5},
                           {{30, 1, 30, 10}, 1, 1},
                           {{30, 1, 30, 9}, 0, 1},
                           {{35, 10002}, 1, 1},
                           {{34, 10002}, 0, 1},
                           {{99, 3}, 0, 3},
                           {{0}, 0, 1}}) {
    EXPECT_EQ(goalProgress(test.goal, counters), test.progress) << testing::PrintToString(test.goal);
    EXPECT_EQ(neededProgress(test.goal), test.needed) << testing::PrintToString(test.goal);
  }
}

}  // namespace
}  // namespace tolvar::rules
