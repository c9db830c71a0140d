// The world map and visits to other players' cities.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"
#include "net/parsers/hero_parser.h"
#include "net/parsers/player_parsers.h"

namespace tolvar {

using engine::Array;

struct LoadWorldMapParams : RequestParams<LoadWorldMapParams, In<>, Out<Array*>> {};

int GameState::doLoadWorldMap(Target target, LoadWorldMapParams::Callback callback) {
  return start(doLoadWorldMapImpl, target, callback);
}

// The callback gets the cache's own array, not a copy. The next load works on the same array, so a
// caller that keeps the pointer sees its contents change.
void GameState::doLoadWorldMapImpl(LoadWorldMapParams* params) {
  Exchange exchange(params, gameAction("world_map"));
  exchange.post();
  parseFriendStateArray(exchange.cache().mapPlayers, exchange.accepted()["players"]);
  exchange.finish(exchange.handed(exchange.cache().mapPlayers));
}

struct VisitPlayerParams
    : RequestParams<VisitPlayerParams, In<int>, Out<Array*, FriendState*, HeroState*, int, int, bool>> {};

int GameState::doVisitPlayer(int otherId, Target target, VisitPlayerParams::Callback callback) {
  return start(doVisitPlayerImpl, otherId, target, callback);
}

// Builds the visited city from objects made for this reply alone, so the player's own buildings
// and heroes in the cache stay untouched.
void GameState::doVisitPlayerImpl(VisitPlayerParams* params) {
  Exchange exchange(params, gameAction("visit_player"));
  const auto& [otherId] = params->args;
  const bool accepted = exchange.post({{"other_id", uuid(otherId)}});
  const Json reply = exchange.accepted();
  const auto buildings = parsedList<MutableBuildingState>(reply["player_building"]);
  auto owner = parsed<MutableFriendState>(reply["player"]);
  auto defender = parsed<MutableHeroState>(reply["general"]);
  // An accepted reply may lack an owner or a defender, which the callback sees as null. The tests
  // differ: an empty object still counts as an owner, but a "general" without members means that
  // nobody defends. After a failure neither is nulled here.
  if (accepted && !reply["player"].isObject()) owner = nullptr;
  if (accepted && reply["general"].members().empty()) defender = nullptr;
  exchange.finish(buildings, owner, defender, reply.int32("city_defence"), reply.int32("destroy_coin"),
                  reply["player"].flag("occupied_by"));
}

}  // namespace tolvar
