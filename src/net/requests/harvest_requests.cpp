// Harvests and levies.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"

namespace tolvar {

namespace {

// Collects harvests, raises levies and asks how many levies are free and what the next one costs.
// A harvest is applied building by building to the cache, and the balances are stored afterwards;
// a levy only updates balances. The levy query changes no cache entry and gives its callback two
// numbers.
constexpr int kCoinResource = 1;
constexpr int kFoodResource = 2;
/// The price of a levy that could not be asked for.
constexpr int kUnknownLevyPrice = 999;

}  // namespace

struct BuildingHarvestParams : RequestParams<BuildingHarvestParams, In<std::vector<int>, int>, Out<>> {};

int GameState::doBuildingHarvest(Ints buildingIds, int ownerId, Target target, CodeCallback callback) {
  return start(doBuildingHarvestImpl, buildingIds, ownerId, target, callback);
}

void GameState::doBuildingHarvestImpl(BuildingHarvestParams* params) {
  Exchange exchange(params, gameAction("buildings_harvest").withoutPlayer());
  const auto& [buildingIds, ownerId] = params->args;
  exchange.post({{"other_id", uuid(ownerId)}, {"buildings_id", joinUuids(buildingIds)}});
  ServerCache& cache = exchange.cache();
  for (const Json harvest : exchange.accepted().items("buildings")) {
    // Buildings that are not cached are skipped singly, so one unknown id does not stop the rest
    // of the harvest.
    if (auto* building = cache.building(harvest.id("building_id"))) {
      building->applyHarvest(harvest, *cache.injuredSoldiers, *cache.injuredHeroes);
    }
  }
  // The balances belong to the reply as a whole, so they are stored once after the loop and not
  // per building.
  exchange.store({kCoin, kFood});
  exchange.finish();
}

struct BuildingForcedParams : RequestParams<BuildingForcedParams, In<int, std::vector<int>>, Out<>> {};

int GameState::doBuildingForced(int levyType, Ints buildingIds, Target target, CodeCallback callback) {
  return start(doBuildingForcedImpl, levyType, buildingIds, target, callback);
}

void GameState::doBuildingForcedImpl(BuildingForcedParams* params) {
  const auto& [levyType, buildingIds] = params->args;
  postAndReport(params, gameAction("building_forced"), {{"type", levyType}, {"building_ids", joinUuids(buildingIds)}},
                {kCoin, kFood, kCash});
}

struct GetBuildingForceInfoParams : RequestParams<GetBuildingForceInfoParams, In<int>, Out<int, int>> {};

int GameState::doGetBuildingForceInfo(int resourceType, Target target, GetBuildingForceInfoParams::Callback callback) {
  return start(doGetBuildingForceInfoImpl, resourceType, target, callback);
}

void GameState::doGetBuildingForceInfoImpl(GetBuildingForceInfoParams* params) {
  Exchange exchange(params, gameAction("get_building_force_info"));
  const auto& [resourceType] = params->args;
  // The post comes first, so a type other than 1 or 2 is still sent, but its answer is ignored:
  // type 3 yields 0 free levies at a price of 999, just like a failed post.
  if (!exchange.post({{"type", resourceType}}) || (resourceType != kCoinResource && resourceType != kFoodResource)) {
    return exchange.finish(0, kUnknownLevyPrice);
  }
  const Json reply = exchange.reply();
  // Ordinary and VIP free levies are added up: coin_free 1 and vip_coin_free 2 give 3.
  const int freeLevies = resourceType == kCoinResource ? plus(reply.int32("coin_free"), reply.int32("vip_coin_free"))
                                                       : plus(reply.int32("food_free"), reply.int32("vip_food_free"));
  exchange.finish(freeLevies, reply.int32("need_money"));
}

}  // namespace tolvar
