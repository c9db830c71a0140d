#pragma once

#include "data/saturated.h"

/// The limits and prices of soldiers and fights that the screens show and the server enforces.
namespace tolvar::rules {

inline constexpr int kFormationCells = 9;
inline constexpr int kHeroCell = 4;
inline constexpr int kMaxSoldiersPerCell = 999;
inline constexpr int kMaxSoldiersPerPurchase = 10000;
inline constexpr int kLotteryCards = 16;
inline constexpr int kUnlimitedFights = 99;
inline constexpr int kPassingGrade = 2;  // A campaign city counts as conquered from this grade on.

/// The food that it takes to march out.
constexpr int fightFoodCost(int soldiers, int heroLevel) { return saturated(2 * (soldiers + 5.0 * heroLevel + 50)); }

/// A lottery card is either an item id or a factor on the fight's gains.
constexpr bool isItemCard(int card) { return card > 1000; }
constexpr int cardMultiplier(int card) { return isItemCard(card) ? 1 : card; }

}  // namespace tolvar::rules
