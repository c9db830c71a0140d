// The bag.

#include "data/ids.h"
#include "data/item_state.h"
#include "net/exchange.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

// Rebuilds one dictionary of stacks from the reply. Items and treasures share it because they
// differ only in class and in the member that holds the static id.
template <class Stack>
void refillStacks(Dictionary& stacks, const std::vector<Json>& entries, const char* staticIdKey) {
  // Cleared first, so a stack that the reply no longer lists disappears instead of lingering. The
  // dictionary object itself stays the same.
  stacks.clear();
  for (const Json entry : entries) {
    const auto stack = makeRetained<Stack>();
    stack->initWithParams(entry.id("id"), entry.int32(staticIdKey), entry.int32("count"), 0, 0);
    stacks.set(stack->getUuid(), stack);
  }
}

// Replaces the whole cached bag, so it needs a complete reply. Callers run it only after an
// accepted post; with a refused one it would empty the bag.
void refillBag(ServerCache& cache, Json reply) {
  refillStacks<ItemState>(*cache.items, reply.items("items"), "item_id");
  cache.equipment->clear();
  for (const Json entry : reply.items("equips")) {
    const auto piece = makeRetained<EquipmentState>();
    // Equipment does not go through refillStacks: a piece has a strengthening level to carry and a
    // fixed count of 1.
    piece->initWithParams(entry.id("id"), entry.int32("equip_id"), 1, entry.int32("strengthen_level"), 0, 0);
    cache.equipment->set(piece->getUuid(), piece);
  }
  refillStacks<TreasureState>(*cache.treasures, reply.items("treasures"), "treasure_id");
}

/// The ids and counts of what was gained of one class; both are null when that is nothing.
struct Gains {
  // Parallel arrays: the count at an index belongs to the id at the same index.
  Retained<Array> ids;
  Retained<Array> counts;
};

// Picks the gains of one kind out of "add_equip", whose entries are pairs of id and count. The
// kind follows from the id alone. An entry holding an equipment id and 2 is skipped for
// ItemKind::Item, and for ItemKind::Equipment adds the id to ids and 2 to counts.
Gains gainsOfKind(Json reply, ItemKind kind) {
  std::vector<int> ids, counts;
  for (const Json gain : reply.items("add_equip")) {
    if (itemKindOfId(gain.at(0).int32()) != kind) continue;
    ids.push_back(gain.at(0).int32());
    counts.push_back(gain.at(1).int32());
  }
  // Nothing gained gives two null arrays, not empty ones, so receivers must test before they read
  // a size.
  return ids.empty() ? Gains{} : Gains{boxed(ids), boxed(counts)};
}

// Shared by using an item and taking equipment apart, which report their outcome in the same
// shape. Both Params types must therefore declare the same Out list.
template <class Params>
void postForGain(Params* params, const ServerAction& action, const FormFields& fields) {
  Exchange exchange(params, action);
  ServerCache& cache = exchange.cache();
  // The bag is refilled before finish, so the dictionaries handed to the callback already show the
  // result of the action.
  if (exchange.post(fields)) refillBag(cache, exchange.reply());
  exchange.store({kCoin, kGold, kFood, kBagSize, kFreeBagPlaces});
  const Json reply = exchange.accepted();
  const Gains items = gainsOfKind(reply, ItemKind::Item);
  const Gains equipment = gainsOfKind(reply, ItemKind::Equipment);
  const Gains treasures = gainsOfKind(reply, ItemKind::Treasure);
  // Eleven of these arguments are ints, so only their order tells them apart. The new totals run
  // coin, gold, food, then two constant zeros; the gains after the dictionaries run experience,
  // gold, food, coin. The arrays give ids for items, equipment and treasures first, then the
  // counts in that same order.
  exchange.finish(reply.int32("coin"), reply.int32("gold"), reply.int32("food"), 0, 0, exchange.handed(cache.items),
                  exchange.handed(cache.equipment), exchange.handed(cache.treasures), reply.int32("add_exp"),
                  reply.int32("add_gold"), reply.int32("add_food"), reply.int32("add_coin"), items.ids, equipment.ids,
                  treasures.ids, items.counts, equipment.counts, treasures.counts);
}

}  // namespace

struct LoadInfoPlayerItemListParams
    : RequestParams<LoadInfoPlayerItemListParams, In<>, Out<Dictionary*, Dictionary*, Dictionary*>> {};

int GameState::doLoadInfoPlayerItemList(Target target, LoadInfoPlayerItemListParams::Callback callback) {
  return start(doLoadInfoPlayerItemListImpl, target, callback);
}

void GameState::doLoadInfoPlayerItemListImpl(LoadInfoPlayerItemListParams* params) {
  Exchange exchange(params, gameAction("get_player_backpack"));
  ServerCache& cache = exchange.cache();
  // A refused request skips the refill and leaves the cached bag as it was.
  if (exchange.post()) refillBag(cache, exchange.reply());
  exchange.finish(exchange.handed(cache.items), exchange.handed(cache.equipment), exchange.handed(cache.treasures));
}

struct BuyItemParams : RequestParams<BuyItemParams, In<int, int>, Out<Dictionary*>> {};

int GameState::doBuyItem(int staticId, int count, Target target, BuyItemParams::Callback callback) {
  return start(doBuyItemImpl, staticId, count, target, callback);
}

void GameState::doBuyItemImpl(BuyItemParams* params) {
  Exchange exchange(params, gameAction("buy_item"));
  const auto& [staticId, count] = params->args;
  // The reply brings the whole bag, so equipment and treasures are refreshed as well, although the
  // callback is handed only the items.
  if (exchange.post({{"item_id", staticId}, {"count", count}})) refillBag(exchange.cache(), exchange.reply());
  exchange.finish(exchange.handed(exchange.cache().items));
}

// Has to match the finish call in postForGain place by place, and the list in
// DisintegrateEquipmentParams too.
struct UseItemParams : RequestParams<UseItemParams, In<int, int>,
                                     Out<int, int, int, int, int, Dictionary*, Dictionary*, Dictionary*, int, int, int,
                                         int, Array*, Array*, Array*, Array*, Array*, Array*>> {};

int GameState::doUseItem(int itemId, int count, Target target, GainCallback callback) {
  return start(doUseItemImpl, itemId, count, target, callback);
}

void GameState::doUseItemImpl(UseItemParams* params) {
  const auto& [itemId, count] = params->args;
  postForGain(params, gameAction("use_item"), {{"id", uuid(itemId)}, {"count", count}});
}

struct ThrowItemParams : RequestParams<ThrowItemParams, In<int>, Out<>> {};

int GameState::doThrowItem(int itemId, Target target, CodeCallback callback) {
  return start(doThrowItemImpl, itemId, target, callback);
}

void GameState::doThrowItemImpl(ThrowItemParams* params) {
  const auto& [itemId] = params->args;
  // Names only the free places as a value to update. Unlike buying or using, this does not call
  // refillBag.
  postAndReport(params, gameAction("throw_item"), {{"id", uuid(itemId)}}, {kFreeBagPlaces});
}

struct SellEquipmentParams : RequestParams<SellEquipmentParams, In<int>, Out<>> {};

int GameState::doSellEquipment(int equipmentId, Target target, CodeCallback callback) {
  return start(doSellEquipmentImpl, equipmentId, target, callback);
}

void GameState::doSellEquipmentImpl(SellEquipmentParams* params) {
  const auto& [equipmentId] = params->args;
  postAndReport(params, gameAction("sell_equipment"), {{"equip_id", uuid(equipmentId)}}, {kCoin});
}

struct DisintegrateEquipmentParams
    : RequestParams<DisintegrateEquipmentParams, In<int, int>,
                    Out<int, int, int, int, int, Dictionary*, Dictionary*, Dictionary*, int, int, int, int, Array*,
                        Array*, Array*, Array*, Array*, Array*>> {};

int GameState::doDisintegrateEquipment(int playerId, int equipmentId, Target target, GainCallback callback) {
  return start(doDisintegrateEquipmentImpl, playerId, equipmentId, target, callback);
}

void GameState::doDisintegrateEquipmentImpl(DisintegrateEquipmentParams* params) {
  const auto& [playerId, equipmentId] = params->args;
  // The piece is sent as "prop_id" here, while selling sends it as "equip_id".
  postForGain(params, gameAction("disintegrate_equipment").forPlayer(playerId), {{"prop_id", uuid(equipmentId)}});
}

}  // namespace tolvar
