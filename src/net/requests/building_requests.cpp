// Listing, building, moving and raising the buildings of the home city.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"

namespace tolvar {

using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

/// Levels rise locally by one; the palace's level is also the player's.
MutableBuildingState* raiseLevel(ExchangeBase& exchange, int buildingId) {
  // The building is looked up in the cache by its own id. One that isn't cached yields null and
  // leaves the player's palace level alone, so callers must test the pointer before using it.
  MutableBuildingState* building = exchange.cache().building(buildingId);
  if (!building) return nullptr;
  building->setLv(plus(building->getLv(), 1));
  // The test compares getId() with a kind constant, not with buildingId. Both counters are raised
  // separately: a palace at 4 and a player palace level of 4 both become 5.
  if (building->getId() == building_id::kPalace)
    exchange.player().setPalaceLevel(plus(exchange.player().getPalaceLevel(), 1));
  return building;
}

}  // namespace

// In lists the argument types in the order the Impl unpacks them, and Out lists what finish hands
// to the callback. Here staticId and position go in, and the new building's id comes out. The
// other request types follow the same pattern.
struct BuildingConstractParams : RequestParams<BuildingConstractParams, In<int, int>, Out<int>> {};

int GameState::doBuildingConstract(int staticId, int position, Target target,
                                   BuildingConstractParams::Callback callback) {
  return start(doBuildingConstractImpl, staticId, position, target, callback);
}

// Nothing local changes until the server accepts. The new building is then assembled from the
// arguments plus the id in the reply, and its cost is worked out locally.
void GameState::doBuildingConstractImpl(BuildingConstractParams* params) {
  Exchange exchange(params, gameAction("building_constract"));
  const auto& [staticId, position] = params->args;
  // Stays 0 when the post fails, so the callback gets 0 in place of an id.
  int buildingId = 0;
  // The server is sent the kind derived from staticId, while the local record below keeps staticId
  // itself.
  if (exchange.post({{"typeid", buildingKindOfId(staticId)}, {"position", position}})) {
    buildingId = exchange.reply().id("building_id");
    const auto building = makeRetained<MutableBuildingState>();
    // A new building starts at level 1.
    building->initWithParams(buildingId, staticId, 1, position);
    building->seedProperties();
    exchange.cache().buildings->set(buildingId, building);
    // The price comes from the building's own properties, so this must follow initWithParams and
    // seedProperties. With 500 coins and a price of 120, the player is left with 380.
    exchange.player().setCoin(minus(exchange.player().getCoin(), building->getUpgradeGoldRequired()));
  }
  exchange.finish(buildingId);
}

struct BuildingDestractParams : RequestParams<BuildingDestractParams, In<int>, Out<>> {};

int GameState::doBuildingDestract(int buildingId, Target target, CodeCallback callback) {
  return start(doBuildingDestractImpl, buildingId, target, callback);
}

// The cached building is removed only after the server agrees, so a refusal leaves the city as it
// was. No coins are changed here.
void GameState::doBuildingDestractImpl(BuildingDestractParams* params) {
  Exchange exchange(params, gameAction("building_destract"));
  const auto& [buildingId] = params->args;
  if (exchange.post({{"building_id", uuid(buildingId)}})) exchange.cache().buildings->remove(buildingId);
  exchange.finish();
}

// The single argument holds pairs of building id and new position, so one request can move several
// buildings.
struct BuildingMoveParams : RequestParams<BuildingMoveParams, In<BuildingPositions>, Out<>> {};

int GameState::doBuildingMove(const BuildingPositions& positions, Target target, CodeCallback callback) {
  return start(doBuildingMoveImpl, positions, target, callback);
}

void GameState::doBuildingMoveImpl(BuildingMoveParams* params) {
  Exchange exchange(params, gameAction("building_move").withoutPlayer());
  const auto& [positions] = params->args;
  FormFields fields;
  // Each field is named after the converted building id in decimal, with the position as its
  // value. Moving two buildings therefore sends two fields and no separate list.
  for (const auto& [buildingId, position] : positions) fields.push_back({std::to_string(uuid(buildingId)), position});
  if (exchange.post(fields)) {
    // The positions are walked a second time so that the cache changes only after acceptance.
    // Buildings missing from the cache are skipped.
    for (const auto& [buildingId, position] : positions) {
      if (auto* building = exchange.cache().building(buildingId)) building->setPos(position);
    }
  }
  exchange.finish();
}

struct BuildingUpgradeParams : RequestParams<BuildingUpgradeParams, In<int>, Out<>> {};

int GameState::doBuildingUpgrade(int buildingId, Target target, CodeCallback callback) {
  return start(doBuildingUpgradeImpl, buildingId, target, callback);
}

// The level and income sent are fixed values. The local level doesn't come from the reply:
// raiseLevel adds one to whatever the cache holds, and its result isn't needed here.
void GameState::doBuildingUpgradeImpl(BuildingUpgradeParams* params) {
  Exchange exchange(params, gameAction("change_building_attributes").withoutPlayer());
  const auto& [buildingId] = params->args;
  if (exchange.post({{"building_id", uuid(buildingId)}, {"level", 1}, {"income", 0}})) raiseLevel(exchange, buildingId);
  exchange.finish();
}

struct UpgradeBuildingLevelParams : RequestParams<UpgradeBuildingLevelParams, In<int>, Out<>> {};

int GameState::doUpgradeBuildingLevel(int buildingId, Target target, CodeCallback callback) {
  return start(doUpgradeBuildingLevelImpl, buildingId, target, callback);
}

// Differs from doBuildingUpgradeImpl in that the reply is also used, for the production timer and
// the coins.
void GameState::doUpgradeBuildingLevelImpl(UpgradeBuildingLevelParams* params) {
  Exchange exchange(params, gameAction("upgrade_building_level"));
  const auto& [buildingId] = params->args;
  if (exchange.post({{"building_id", uuid(buildingId)}})) {
    MutableBuildingState* building = raiseLevel(exchange, buildingId);
    // raiseLevel may have returned null, and only producers take a timer from the reply.
    if (building && building->isProducer()) building->setTimerFromJson(exchange.reply());
    // Runs even when the building isn't cached, because the player's coins don't depend on it.
    exchange.store({kCoin});
  }
  exchange.finish();
}

struct LoadInfoBuildingParams : RequestParams<LoadInfoBuildingParams, In<int>, Out<BuildingState*>> {};

int GameState::doLoadInfoBuilding(int buildingId, Target target, LoadInfoBuildingParams::Callback callback) {
  return start(doLoadInfoBuildingImpl, buildingId, target, callback);
}

// Refreshes a cached building in place. One that isn't cached is built just for the callback and
// isn't added to the cache here. After a refusal the pointer stays empty.
void GameState::doLoadInfoBuildingImpl(LoadInfoBuildingParams* params) {
  Exchange exchange(params, gameAction("get_building").withoutPlayer());
  const auto& [buildingId] = params->args;
  Retained<MutableBuildingState> building;
  if (exchange.post({{"building_id", uuid(buildingId)}})) {
    building = exchange.cache().building(buildingId);
    // Must be decided before the next line fills the pointer. The shared dictionary of injured
    // soldiers is passed along only for a building that came from the cache; a temporary one gets
    // null.
    Dictionary* wounded = building ? exchange.cache().injuredSoldiers.get() : nullptr;
    if (!building) building = makeRetained<MutableBuildingState>();
    // The reply files the record under the converted id, so the lookup uses uuid(buildingId),
    // while setUuid below receives the local id.
    building->setStateFromJson(exchange.reply().numbered(uuid(buildingId)), wounded);
    building->setUuid(buildingId);
  }
  exchange.finish(building);
}

struct LoadInfoPlayerBuildingParams : RequestParams<LoadInfoPlayerBuildingParams, In<>, Out<Dictionary*>> {};

int GameState::doLoadInfoPlayerBuilding(Target target, LoadInfoPlayerBuildingParams::Callback callback) {
  return start(doLoadInfoPlayerBuildingImpl, target, callback);
}

// Refills the cached buildings as a whole from the reply's building_set and hands that same
// dictionary to the callback. The city object is passed as well, next to the set taken from it.
void GameState::doLoadInfoPlayerBuildingImpl(LoadInfoPlayerBuildingParams* params) {
  Exchange exchange(params, gameAction("get_player_building"));
  exchange.post();
  ServerCache& cache = exchange.cache();
  const Json city = exchange.accepted()["player_building"];
  refillFromSet<MutableBuildingState>(cache.buildings, city["building_set"], city, cache.injuredSoldiers.get());
  exchange.finish(exchange.handed(cache.buildings));
}

}  // namespace tolvar
