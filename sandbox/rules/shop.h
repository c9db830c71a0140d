#pragma once

#include <vector>

#include "sandbox/state/tables.h"

/// The goods of the shop's five tabs and the money packs.
namespace sandbox {

enum ShopTab : int { kHotTab = 1, kItemTab, kEquipmentTab, kTreasureTab, kGoldTab };

struct Good {
  static constexpr int kLimitedStock = 4;  // The other marks only decorate the cell.

  Uuid id = 0;
  int type = 0;
  int price = 0;  // Gold on the gold tab, cash on the others.
  int mark = 0;
};

std::vector<Good> goodsOf(const Tables& tables, int tab);
int tabOfGood(Uuid id);
/// How many more of a limited good the player may buy today.
int stockLeft(const Player& player, const Good& good);

struct MoneyPack {
  int id;
  int cash;
  double price;
};

inline constexpr std::array<MoneyPack, 6> kMoneyPacks{
    {{1, 60, 0.99}, {2, 320, 4.99}, {3, 680, 9.99}, {4, 1400, 19.99}, {5, 3600, 49.99}, {6, 7500, 99.99}}};

}  // namespace sandbox
