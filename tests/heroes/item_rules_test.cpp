/*
 * Checks the item arithmetic with plain numbers, without a screen or a server.
 */
#include <gtest/gtest.h>

#include "data/rules/item_rules.h"

namespace tolvar::rules {
namespace {

// A digit other than 1, 2 or 3 falls back to kind 1, as 401001, 441001 and 491001 show.
TEST(ItemRules, KindComesFromTheTenThousandsDigit) {
  const std::pair<int, int> cases[] = {{411001, 1}, {421001, 2}, {431001, 3}, {401001, 1}, {441001, 1}, {491001, 1}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(bagKindOfId(id), kind) << id;
  EXPECT_EQ(salePrice(30, 3), 900);
}

TEST(ItemRules, AmountsReadInTenThousandsAndHundredMillions) {
  // Digits are cut, not rounded, to three at most, and trailing zeros go: 99999 is 9.9999 and
  // reads 9.99W.
  const std::pair<int, const char*> cases[] = {
      {9999, "9999"},      {12345, "1.23W"}, {10500, "1.05W"},      {12000, "1.2W"},      {10000, "1W"},
      {99999, "9.99W"},    {100000, "10W"},  {123456, "12.3W"},     {1234567, "123W"},    {150000000, "1.5Y"},
      {2000000000, "20Y"}, {-5, "-5"},       {1050000000, "10.5Y"}, {123456789, "1.23Y"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(rewardAmountText(amount, "W", "Y"), text) << amount;
}

TEST(ItemRules, StrengthenCostGrowsByThirteenPercentAndTheChanceFalls) {
  const StrengthenFactors even{10000, 100, 1};
  EXPECT_EQ(strengthenCost(even, 0), 100);
  EXPECT_EQ(strengthenCost(even, 1), 113);
  // 100 * 1.13 * 1.13 is 127.69, and the fraction is dropped.
  EXPECT_EQ(strengthenCost(even, 2), 127);
  EXPECT_EQ(strengthenCost({5000, 3, 1}, 1), 1);
  // The largest tables overflow 32 bits long before the last level.
  EXPECT_GT(strengthenCost({2000000, 2000000, 6}, 49), std::int64_t{1} << 32);
  // The rows fit two points lost a level: 100 - 2 * 49 = 2.
  const std::pair<int, int> chances[] = {{0, 100}, {10, 80}, {49, 2}};
  for (const auto& [level, chance] : chances) EXPECT_EQ(strengthenChance(level), chance) << level;
}

TEST(ItemRules, AShiftReachesTheStepAtWhichTheSourcesCoinIsMatched) {
  const StrengthenFactors same{10000, 100, 1};
  // Between equal tables one level is lost: 3 gives 2, and 30 gives 29 below.
  EXPECT_EQ(shiftLevel(same, 3, same, 20), 2);
  EXPECT_EQ(shiftLevel(same, 1, same, 20), 0);
  EXPECT_EQ(shiftLevel({10000, 100, 6}, 10, same, 4), 4);  // a cheaper destination stops at its own limit
  EXPECT_LE(shiftLevel({10000, 100, 6}, 5, same, 50), 5);
  EXPECT_EQ(shiftLevel({100, 10, 1}, 7, same, 20), 0);  // below 10,000 every step is free
  EXPECT_EQ(shiftLevel({2000000, 2000000, 6}, 30, {2000000, 2000000, 6}, 50), 29);
}

}  // namespace
}  // namespace tolvar::rules
