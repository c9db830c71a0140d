#pragma once

#include "data/saturated.h"

/// The geometry, limits and prices of the home city that the screens show and the server enforces.
namespace tolvar::rules {

inline constexpr int kMaxBuildingLevel = 30;
inline constexpr int kOfferRefreshPrice = 20;  // Cash, at the tavern and the academy.
inline constexpr int kArmyFlagPlaces = 3;

/// A square of city tiles. Its anchor is the tile with the lowest column and the highest row.
struct Footprint {
  int column = 0;
  int row = 0;
  int size = 1;

  /// The footprint of a building at a position code.
  static constexpr Footprint at(int position, int size) { return {position / 100, position % 100, size}; }

  constexpr int position() const { return column * 100 + row; }
  constexpr bool covers(int tileColumn, int tileRow) const {
    return column <= tileColumn && tileColumn < column + size && row - size < tileRow && tileRow <= row;
  }
  constexpr bool contains(const Footprint& other) const {
    return covers(other.column, other.row) && covers(other.column + other.size - 1, other.row - other.size + 1);
  }
  constexpr bool overlaps(const Footprint& other) const {
    return column < other.column + other.size && other.column < column + size && row - size < other.row &&
           other.row - other.size < row;
  }
};

/// The city grows by one tile each way every three palace levels: 1 to 10.
constexpr int groundGroup(int palaceLevel) { return minus(palaceLevel, 1) / 3 + 1; }

constexpr Footprint buildableGround(int palaceLevel) {
  const int group = groundGroup(palaceLevel);
  return {7 - group / 2, group + 11, group + 10};
}

/// The highest palace level that a player of this level may build; the grade sets a second limit.
constexpr int palaceLimitByPlayerLevel(int playerLevel) { return playerLevel / 4 + 5; }

/// What a levy brings, from the summed profit of all buildings of the levied kind.
constexpr int levyYield(int summedProfit) { return 2 * summedProfit; }

/// Coin to free an occupied city, from the summed profit of its coin buildings.
constexpr int liberationCost(int summedCoinProfit) { return 3 * summedCoinProfit; }

constexpr int cityDefenceLimit(int palaceLevel, int defenderLevel, int defenderRarity) {
  return saturated(1000 + 300.0 * palaceLevel + 100.0 * defenderLevel * defenderRarity);
}

/// Cash to win over the army at the gate without a fight.
constexpr int embracePrice(int playerLevel) { return playerLevel; }

}  // namespace tolvar::rules
