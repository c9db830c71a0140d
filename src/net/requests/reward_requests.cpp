// Rewards, cards and money.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"

namespace tolvar {

namespace {

// Card types 2 and 3 offer heroes and types 4 and 5 offer books. The two sets do not overlap, and
// any other type, such as 1 or 6, belongs to neither.
bool isHeroCard(int type) { return type == 2 || type == 3; }
bool isBookCard(int type) { return type == 4 || type == 5; }

}  // namespace

struct UseCardParams : RequestParams<UseCardParams, In<int>, Out<>> {};

int GameState::doUseCard(int cardId, Target target, CodeCallback callback) {
  return start(doUseCardImpl, cardId, target, callback);
}

// Uses a card and passes on what it offers. The card's kind is taken from the reply, so the caller
// needs to know nothing but its id. Hero cards fill the tavern's offer and book cards the
// academy's; other types change no building.
void GameState::doUseCardImpl(UseCardParams* params) {
  Exchange exchange(params, gameAction("use_card"));
  const auto& [cardId] = params->args;
  exchange.post({{"treasure_id", uuid(cardId)}});
  const Json reply = exchange.accepted();
  if (isHeroCard(reply.int32("type"))) {
    // Without a tavern in the cache the offered heroes are dropped and the request still finishes
    // normally. The academy branch treats its books the same way.
    if (auto* tavern = exchange.cache().firstBuilding(building_id::kTavern))
      tavern->offerHeroes(reply.ints("generals"));
  } else if (isBookCard(reply.int32("type"))) {
    if (auto* academy = exchange.cache().firstBuilding(building_id::kAcademy))
      academy->offerBooks(reply.ints("skill_book"));
  }
  // Done for every card type, as it stands outside both branches.
  exchange.store({kFreeBagPlaces});
  exchange.finish();
}

struct GetOnlineAwardParams : RequestParams<GetOnlineAwardParams, In<>, Out<int, int>> {};

int GameState::doGetOnlineAward(Target target, GetOnlineAwardParams::Callback callback) {
  return start(doGetOnlineAwardImpl, target, callback);
}

void GameState::doGetOnlineAwardImpl(GetOnlineAwardParams* params) {
  Exchange exchange(params, gameAction("get_online_award"));
  exchange.post();
  // Updates the cached cash before the caller hears about the award, so the callback need not add
  // the award itself.
  exchange.store({kCash});
  exchange.finish(exchange.accepted().int32("count"), exchange.accepted().int32("award"));
}

struct GainDailyRewardParams : RequestParams<GainDailyRewardParams, In<>, Out<>> {};

int GameState::doGainDailyReward(Target target, CodeCallback callback) {
  return start(doGainDailyRewardImpl, target, callback);
}

void GameState::doGainDailyRewardImpl(GainDailyRewardParams* params) {
  // The empty braces mean that no fields are sent. The last list names the player's values to
  // store, in the role that store() has in the longer requests.
  postAndReport(params, gameAction("gain_daily_reward"), {}, {kGold, kFreeBagPlaces});
}

struct GetDailyRewardInfoParams : RequestParams<GetDailyRewardInfoParams, In<>, Out<int, int, int>> {};

int GameState::doGetDailyRewardInfo(Target target, GetDailyRewardInfoParams::Callback callback) {
  return start(doGetDailyRewardInfoImpl, target, callback);
}

void GameState::doGetDailyRewardInfoImpl(GetDailyRewardInfoParams* params) {
  Exchange exchange(params, gameAction("get_daily_reward_info"));
  exchange.post();
  const Json reply = exchange.accepted();
  // Three ints in a fixed order: days logged in, VIP level, salary. The callback can tell them
  // apart only by position.
  exchange.finish(reply.int32("login_days"), reply.int32("vip_level"), reply.int32("salary"));
}

struct GetMoneyParams : RequestParams<GetMoneyParams, In<>, Out<int>> {};

int GameState::doGetMoney(Target target, GetMoneyParams::Callback callback) {
  return start(doGetMoneyImpl, target, callback);
}

void GameState::doGetMoneyImpl(GetMoneyParams* params) {
  Exchange exchange(params, gameAction("get_money"));
  exchange.post();
  exchange.finish(exchange.accepted().int32("money"));
}

struct GetPlayerMoneyParams : RequestParams<GetPlayerMoneyParams, In<int>, Out<int>> {};

int GameState::doGetPlayerMoney(int resourceType, Target target, GetPlayerMoneyParams::Callback callback) {
  return start(doGetPlayerMoneyImpl, resourceType, target, callback);
}

// Asks for the amount of one resource. The answer is read from "money" whichever type was asked
// for, and it goes to the callback without changing the cache.
void GameState::doGetPlayerMoneyImpl(GetPlayerMoneyParams* params) {
  Exchange exchange(params, gameAction("get_player_resource"));
  const auto& [resourceType] = params->args;
  exchange.post({{"type", resourceType}});
  exchange.finish(exchange.accepted().int32("money"));
}

struct PurchaseSoulParams : RequestParams<PurchaseSoulParams, In<int, int>, Out<>> {};

int GameState::doPurchaseSoul(int playerId, int quantity, Target target, CodeCallback callback) {
  return start(doPurchaseSoulImpl, playerId, quantity, target, callback);
}

// The spirit total is left to the stored kSpirit value, with no sum done here.
// doPurchaseStoneImpl, by contrast, adds the bought amount to the player itself.
void GameState::doPurchaseSoulImpl(PurchaseSoulParams* params) {
  const auto& [playerId, quantity] = params->args;
  postAndReport(params, gameAction("purchase_soul").forPlayer(playerId).traced(__func__), {{"quantity", quantity}},
                {kSpirit});
}

struct PurchaseStoneParams : RequestParams<PurchaseStoneParams, In<int, int>, Out<>> {};

int GameState::doPurchaseStone(int playerId, int count, Target target, CodeCallback callback) {
  return start(doPurchaseStoneImpl, playerId, count, target, callback);
}

void GameState::doPurchaseStoneImpl(PurchaseStoneParams* params) {
  const auto& [playerId, count] = params->args;
  Exchange exchange(params, gameAction("purchase_stone").forPlayer(playerId));
  // Everything that changes the player stays inside this branch, so a refused purchase leaves the
  // cached amounts alone.
  if (exchange.post({{"num", count}})) {
    exchange.store({kCash, kFreeBagPlaces});
    // Pure spirit is not in the list passed to store(), so it is worked out locally from the
    // current value and the count requested, not from a total in the reply. Adding it to that list
    // as well could count the purchase twice.
    exchange.player().setPureSpirit(plus(exchange.player().getPureSpirit(), count));
  }
  exchange.finish();
}

}  // namespace tolvar
