// The shop and the list of money packs.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// The values of the request's pay_type, which purchase compares with the currency of the good's
// tab.
enum PayType : int { kPayCash = 1, kPayGold = 2 };
constexpr int kMostPerPurchase = 9999;

Json::Value listGoods(const Call& call) {
  // Relies on kHotTab being the lowest tab number and kGoldTab the highest.
  const int tab = call.form.integer("classify", kHotTab, kGoldTab);
  const auto goodJson = [&](const Good& good) {
    // One of the two prices is always 0: a good from the gold tab has a gold price, and one from
    // another tab has a cash price. The reserve means something only for goods with limited stock
    // and is 0 for the rest.
    return jsonObject({{"key", good.id},
                       {"id", good.type},
                       {"gold_price", tab == kGoldTab ? good.price : 0},
                       {"money_price", tab == kGoldTab ? 0 : good.price},
                       {"quantity", 1},
                       {"special", good.mark},
                       {"reserve", good.mark == Good::kLimitedStock ? stockLeft(call.player, good) : 0}});
  };
  return jsonObject({{"shop_info", jsonList(goodsOf(call.tables, tab), goodJson)}});
}

/// Pays for the goods and puts them in the bag.
void buy(const Call& call, const Good& good, bool forGold, int quantity) {
  Player& player = call.player;
  if (good.mark == Good::kLimitedStock) {
    require(quantity <= stockLeft(player, good), Code::SoldOut);
    // Counted by the item's type, not by the good's id, in the player's daily record.
    player.daily.limitedBought[good.type] += quantity;
  }
  // The product is taken in 64 bits: 9999 pieces at 300000 make 2999700000, which an int cannot
  // hold.
  spend(forGold ? player.gold : player.cash, std::int64_t{quantity} * good.price,
        forGold ? Code::NotEnoughGold : Code::NotEnoughCash);
  stowAll(call.world, player, good.type, quantity);
}

Json::Value purchase(const Call& call) {
  const Uuid key = call.form.id("item_key");
  const auto goods = goodsOf(call.tables, tabOfGood(key));
  // This refers to an element of the local list above, so that list has to outlive the purchase.
  const Good& good = owned(goods, key);
  const bool forGold = tabOfGood(key) == kGoldTab;
  // The tab alone decides the currency. The request must name the same one, so a player never pays
  // in a currency other than the one the client sent.
  require(call.form.integer("pay_type") == (forGold ? kPayGold : kPayCash), Code::BadRequest);
  buy(call, good, forGold, call.form.integer("quantity", 1, kMostPerPurchase));
  return totalsJson(call.player);
}

// Buying by the item's own id: whatever a cash tab sells, at its price there, answered with the whole bag.
Json::Value buyByType(const Call& call) {
  const int type = call.form.integer("item_id", 1);
  const int quantity = call.form.integer("count", 1, kMostPerPurchase);
  // Tabs are searched in this order and the first match is bought, so an item sold in two of them
  // costs what the earlier one asks. The hot tab and the gold tab are not searched.
  for (const int tab : {kItemTab, kEquipmentTab, kTreasureTab}) {
    for (const Good& good : goodsOf(call.tables, tab)) {
      if (good.type != type) continue;
      buy(call, good, false, quantity);
      return merged(bagJson(call.player), totalsJson(call.player));
    }
  }
  // Reached when none of the three tabs sells the item.
  throw Refusal(Code::NotOnOffer);
}

Json::Value listMoneyPacks(const Call& call) {
  const auto packJson = [](const MoneyPack& pack) {
    return jsonObject({{"pack_id", pack.id}, {"money_num", pack.cash}, {"price", pack.price}});
  };
  // The first-pay flag uses the same test as creditPayment, which doubles the cash while
  // cashBought is still 0.
  return jsonObject({{"packs", jsonList(kMoneyPacks, packJson)}, {"is_first_pay", call.player.cashBought == 0}});
}

}  // namespace

GameActions shopActions() {
  return {{"get_shop_list", listGoods},
          {"shop_purchase", purchase},
          {"buy_item", buyByType},
          {"get_player_money_pack_info", listMoneyPacks}};
}

}  // namespace sandbox
