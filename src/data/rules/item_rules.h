#pragma once

#include <cstdint>
#include <string>

#include "data/ids.h"

namespace kvo {
class KVOIniFile;
}

/// The arithmetic of the bag and of equipment that the screens show and the server applies.
namespace tolvar::rules {

inline constexpr int kStrengthenChanceLimit = 50;  // The level at which the chance of success reaches 0.
inline constexpr int kFullChance = 100;
inline constexpr int kBagGridCells = 120;

/// The bag's kind of a static id: every digit but equipment's and treasures' counts as an item.
constexpr int bagKindOfId(int id) {
  const ItemKind kind = itemKindOfId(id);
  return static_cast<int>(kind == ItemKind::Equipment || kind == ItemKind::Treasure ? kind : ItemKind::Item);
}

/// What selling a piece pays: its use level times its rank times 10.
constexpr std::int64_t salePrice(int useLevel, int rank) { return std::int64_t{useLevel} * rank * 10; }

/// An amount as a list of gains shows it: "1.23" and the ten-thousand unit for 12345.
std::string rewardAmountText(int amount, const std::string& tenThousand, const std::string& hundredMillion);

/// The three parameter-table values that price strengthening a piece.
struct StrengthenFactors {
  int bracket = 0;  // "equipmentLv", by use level / 10
  int weight = 0;   // "weighing", by equipment type
  int rank = 0;     // "rank", by rank

  /// Reads them for a piece from the parameter file; all are 0 without one.
  static StrengthenFactors of(const kvo::KVOIniFile* parameters, int useLevel, int equipmentType, int rank);
};

/// The coin of the step from `level` to the next, as the strengthen dialog shows it.
std::int64_t strengthenCost(StrengthenFactors factors, int level);
/// The chance of that step in percent.
constexpr int strengthenChance(int level) { return (kStrengthenChanceLimit - level) * 2; }

/// The level that a shift of `sourceLevel` onto a piece at level 0 is expected to reach, below its `destinationLimit`.
int shiftLevel(StrengthenFactors source, int sourceLevel, StrengthenFactors destination, int destinationLimit);

/// A running refinement's time left: "1h: 2m: 5s".
std::string refinementTimeText(int seconds);

}  // namespace tolvar::rules
