// Prices, currencies and quantities of the shop.
#pragma once

#include <string_view>

#include "data/item_info.h"
#include "data/player_state.h"
#include "data/shop_state.h"

namespace tolvar {

/// The shop's tabs, numbered as the server knows them.
enum class ShopType : int { Hot = 1, Items, Equipment, Treasures, Gold };

/// What one tab's goods are paid with.
struct ShopCurrency {
  int payType;
  const char* icon;
  /// A key of "commonTips".
  const char* shortageTip;
  int (*priceOf)(const ShopState& entry);
  int (*heldBy)(const PlayerState& player);
};
const ShopCurrency& currencyOf(ShopType type);

/// The record of the good that an entry sells; a blank one when the tables lack it.
const BaseItemInfo& goodOf(const ShopState& entry);

/// The most of one good that a single purchase may hold.
int stackLimitOf(int itemId);
/// Typed digits as a number from 0 to the limit.
int quantityOf(std::string_view digits, int limit);
inline long long totalPrice(int unitPrice, int quantity) { return static_cast<long long>(unitPrice) * quantity; }
inline bool canAfford(int money, int unitPrice, int quantity) {
  return unitPrice <= 0 || totalPrice(unitPrice, quantity) <= money;
}

}  // namespace tolvar
