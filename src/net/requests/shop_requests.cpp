// The shop and the money packs.

#include "net/exchange.h"
#include "net/parsers/world_parsers.h"

namespace tolvar {

using engine::Dictionary;

struct GetShopListParams : RequestParams<GetShopListParams, In<int>, Out<Dictionary*>> {};

int GameState::doGetShopList(int category, Target target, GetShopListParams::Callback callback) {
  return start(doGetShopListImpl, category, target, callback);
}

// Fetches one category but keeps no category in the cache: each call works on the same shop
// dictionary, and the callback receives that dictionary itself. A caller that needs two categories
// at once has to copy the first before asking for the second.
void GameState::doGetShopListImpl(GetShopListParams* params) {
  Exchange exchange(params, gameAction("get_shop_list"));
  const auto& [category] = params->args;
  exchange.post({{"classify", category}});
  refill<MutableShopState>(exchange.cache().shop, exchange.accepted()["shop_info"], "key", KeyKind::Uuid);
  exchange.finish(exchange.handed(exchange.cache().shop));
}

struct ShopPurchaseParams : RequestParams<ShopPurchaseParams, In<int, int, int>, Out<>> {};

int GameState::doShopPurchase(int payType, int entryId, int quantity, Target target, CodeCallback callback) {
  return start(doShopPurchaseImpl, payType, entryId, quantity, target, callback);
}

// The entry's client id is translated to the server's uuid, while pay type and quantity go out as
// they are. No price is worked out here; the listed player values are left to the reply.
void GameState::doShopPurchaseImpl(ShopPurchaseParams* params) {
  const auto& [payType, entryId, quantity] = params->args;
  postAndReport(params, gameAction("shop_purchase"),
                {{"pay_type", payType}, {"item_key", uuid(entryId)}, {"quantity", quantity}},
                {kGold, kCash, kFreeBagPlaces});
}

struct GetMoneyPackInfoParams
    : RequestParams<GetMoneyPackInfoParams, In<>,
                    Out<const std::vector<int>&, const std::vector<int>&, const std::vector<double>&, bool>> {};

int GameState::doGetMoneyPackInfo(Target target, GetMoneyPackInfoParams::Callback callback) {
  return start(doGetMoneyPackInfoImpl, target, callback);
}

void GameState::doGetMoneyPackInfoImpl(GetMoneyPackInfoParams* params) {
  Exchange exchange(params, gameAction("get_player_money_pack_info"));
  exchange.post();
  const Json reply = exchange.accepted();
  // The callback gets three parallel lists. All are drawn from "packs" in the same order, so index
  // 1 means the second pack in each; filtering or sorting one of them alone would pair prices with
  // the wrong packs.
  std::vector<double> prices;
  for (const Json pack : reply.items("packs")) prices.push_back(pack.real("price"));
  exchange.finish(reply.ints("packs", "pack_id"), reply.ints("packs", "money_num"), prices, reply.flag("is_first_pay"));
}

}  // namespace tolvar
