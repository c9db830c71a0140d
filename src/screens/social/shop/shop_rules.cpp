/*
 * Decides which currency a tab's goods are priced and paid in, finds the record behind an entry,
 * and bounds how many one purchase may hold.
 */
#include "screens/social/shop/shop_rules.h"

#include <algorithm>

#include "data/game_info.h"
#include "platform/number_text.h"

namespace tolvar {
namespace {

constexpr ShopCurrency kCash{1, "u_01_07.png", "notEnoughCash",
                             [](const ShopState& entry) { return entry.getCashPrice(); },
                             [](const PlayerState& player) { return player.getCash(); }};
constexpr ShopCurrency kGold{2, "u_01_06.png", "notEnoughGold",
                             [](const ShopState& entry) { return entry.getGoldPrice(); },
                             [](const PlayerState& player) { return player.getGold(); }};

}  // namespace

const ShopCurrency& currencyOf(ShopType type) { return type == ShopType::Gold ? kGold : kCash; }

const BaseItemInfo& goodOf(const ShopState& entry) {
  // Made once and never deleted, so the returned reference stays valid and callers need no null
  // check.
  static const BaseItemInfo* const unknown = new BaseItemInfo;
  const BaseItemInfo* good = GameInfo::sharedInfo()->getBaseItemInfo(entry.getId());
  return good ? *good : *unknown;
}

int stackLimitOf(int itemId) {
  const BaseItemInfo* good = GameInfo::sharedInfo()->getBaseItemInfo(itemId);
  // A limit of 0 or less counts as 1, and goods that are neither items nor treasures are bought
  // singly.
  if (const auto* item = dynamic_cast<const ItemInfo*>(good)) return std::max(item->getAddLimit(), 1);
  if (const auto* treasure = dynamic_cast<const TreasureInfo*>(good)) return std::max(treasure->getAddLimit(), 1);
  return 1;
}

// With a limit of 20, "35" gives 20 and "0" stays 0.
int quantityOf(std::string_view digits, int limit) { return std::clamp(kvo::from_string<int>(digits), 0, limit); }

}  // namespace tolvar
