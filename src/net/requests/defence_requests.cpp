// The army flag, city defence and occupation.

#include "net/exchange.h"
#include "net/parsers/building_parser.h"
#include "net/parsers/hero_parser.h"
#include "net/parsers/world_parsers.h"

namespace tolvar {

using engine::Dictionary;

// Sends the army flag, city defence and occupation requests and brings the cached game state into
// line with the replies. A public method hands its arguments and callback to start, together with
// the matching Impl. The Impl unpacks them from params->args, posts the form fields, changes the
// cache where the request calls for it, and ends in finish or postAndReport. The occupation
// requests share two cache entries: the player's own occupation state and the table of occupied
// cities, which doGetOccupyDetail fills and doLiberate shrinks.
struct JoinArmyflagParams : RequestParams<JoinArmyflagParams, In<int, int, int>, Out<>> {};

int GameState::doJoinArmyflag(int heroId, int ownerId, int buildingId, Target target, CodeCallback callback) {
  // The argument order here must match both the In list and the names unpacked in the Impl. All
  // three ids are plain ints, so the compiler cannot notice two of them being swapped.
  return start(doJoinArmyflagImpl, heroId, ownerId, buildingId, target, callback);
}

void GameState::doJoinArmyflagImpl(JoinArmyflagParams* params) {
  const auto& [heroId, ownerId, buildingId] = params->args;
  postAndReport(params, gameAction("join_armyflag"),
                {{"general_id", uuid(heroId)}, {"other_id", uuid(ownerId)}, {"building_id", uuid(buildingId)}});
}

struct RecallArmyflagParams : RequestParams<RecallArmyflagParams, In<int, int, int>, Out<>> {};

int GameState::doRecallArmyflag(int heroId, int ownerId, int buildingId, Target target, CodeCallback callback) {
  return start(doRecallArmyflagImpl, heroId, ownerId, buildingId, target, callback);
}

// Handles two kinds of recall. With both ids non-zero they are sent along, and the cached hero
// keeps its state. With both zero only general_id is sent, and success frees the hero. For ownerId
// 7 and buildingId 0 neither rule applies: only general_id goes out and the hero's state stays as
// it was.
void GameState::doRecallArmyflagImpl(RecallArmyflagParams* params) {
  Exchange exchange(params, gameAction("recall_armyflag"));
  const auto& [heroId, ownerId, buildingId] = params->args;
  FormFields fields{{"general_id", uuid(heroId)}};
  if (ownerId != 0 && buildingId != 0) {
    fields.push_back({"other_id", uuid(ownerId)});
    fields.push_back({"building_id", uuid(buildingId)});
  }
  // The post stands first in the condition because && stops at the first false operand. With the
  // zero tests in front, a recall that names an owner and a building would not be sent at all.
  if (exchange.post(fields) && ownerId == 0 && buildingId == 0) {
    if (HeroState* hero = exchange.cache().hero(heroId)) hero->setState(hero_state::kFree);
  }
  exchange.finish();
}

struct StartConquestParams : RequestParams<StartConquestParams, In<int>, Out<>> {};

int GameState::doStartConquest(int buildingId, Target target, CodeCallback callback) {
  return start(doStartConquestImpl, buildingId, target, callback);
}

void GameState::doStartConquestImpl(StartConquestParams* params) {
  Exchange exchange(params, gameAction("start_conquest"));
  const auto& [buildingId] = params->args;
  if (exchange.post({{"building_id", uuid(buildingId)}})) {
    // The whole reply describes the conquest, so it is passed on undivided. A building that is not
    // in the cache is skipped, and the request still finishes normally.
    if (auto* flag = exchange.cache().building(buildingId)) flag->setConquestFromJson(exchange.reply());
  }
  exchange.finish();
}

struct GetCityDefenceParams : RequestParams<GetCityDefenceParams, In<>, Out<CityDefence>> {};

int GameState::doGetCityDefence(Target target, GetCityDefenceParams::Callback callback) {
  return start(doGetCityDefenceImpl, target, callback);
}

void GameState::doGetCityDefenceImpl(GetCityDefenceParams* params) {
  Exchange exchange(params, gameAction("get_city_defence"));
  exchange.post();
  const Json reply = exchange.accepted();
  // The five values follow the field order of CityDefence, since aggregate initialisation goes by
  // position. All are int32, so a changed order would still compile and show wrong figures.
  exchange.finish(CityDefence{reply.int32("city_defence"), reply.int32("city_defence_max"), reply.int32("effect"),
                              reply.int32("next_max"), reply.int32("needed_coin")});
}

struct ReinforceCityDefenceParams : RequestParams<ReinforceCityDefenceParams, In<>, Out<int>> {};

int GameState::doReinforceCityDefence(Target target, ReinforceCityDefenceParams::Callback callback) {
  return start(doReinforceCityDefenceImpl, target, callback);
}

void GameState::doReinforceCityDefenceImpl(ReinforceCityDefenceParams* params) {
  Exchange exchange(params, gameAction("reinforce_city_defence"));
  exchange.post();
  // The coin balance is stored before finish, so the cache is already up to date when the new
  // defence value is handed on.
  exchange.store({kCoin});
  exchange.finish(exchange.accepted().int32("city_defence"));
}

struct DestroyCityDefenceParams : RequestParams<DestroyCityDefenceParams, In<int>, Out<int>> {};

int GameState::doDestroyCityDefence(int otherId, Target target, DestroyCityDefenceParams::Callback callback) {
  return start(doDestroyCityDefenceImpl, otherId, target, callback);
}

void GameState::doDestroyCityDefenceImpl(DestroyCityDefenceParams* params) {
  Exchange exchange(params, gameAction("destroy_city_defence"));
  const auto& [otherId] = params->args;
  exchange.post({{"other_id", uuid(otherId)}});
  exchange.finish(exchange.accepted().int32("city_defence"));
}

struct GetOccupyInfoParams : RequestParams<GetOccupyInfoParams, In<int>, Out<OccupyState*, int>> {};

int GameState::doGetOccupyInfo(int playerId, Target target, GetOccupyInfoParams::Callback callback) {
  return start(doGetOccupyInfoImpl, playerId, target, callback);
}

void GameState::doGetOccupyInfoImpl(GetOccupyInfoParams* params) {
  Exchange exchange(params, gameAction("get_occupy_info").traced(__func__, kDashedTrace));
  exchange.post();
  // The occupation object in the cache is updated in place and then handed on, while npc_state
  // travels beside it as a separate number.
  exchange.cache().occupation->setStateFromJson(exchange.accepted());
  exchange.finish(exchange.handed(exchange.cache().occupation), exchange.accepted().int32("npc_state"));
}

struct GetOccupyDetailParams : RequestParams<GetOccupyDetailParams, In<>, Out<Dictionary*, int, int>> {};

int GameState::doGetOccupyDetail(Target target, GetOccupyDetailParams::Callback callback) {
  return start(doGetOccupyDetailImpl, target, callback);
}

void GameState::doGetOccupyDetailImpl(GetOccupyDetailParams* params) {
  Exchange exchange(params, gameAction("get_occupy_detail"));
  exchange.post();
  const Json reply = exchange.accepted();
  // The table is keyed by the id in other_id. doLiberateImpl relies on this when it removes a city
  // by otherId.
  refill<MutableOccupyDetailState>(exchange.cache().occupiedCities, reply["detail"], "other_id", KeyKind::Uuid);
  exchange.finish(exchange.handed(exchange.cache().occupiedCities), reply.int32("occupy_num"),
                  reply.int32("occupy_num_max"));
}

struct LiberateParams : RequestParams<LiberateParams, In<int, bool>, Out<>> {};

int GameState::doLiberate(int otherId, bool isAfterBattle, Target target, CodeCallback callback) {
  return start(doLiberateImpl, otherId, isAfterBattle, target, callback);
}

// Liberation has two meanings, told apart by otherId. If it is the session's own player, the
// player's city becomes free and the gains are booked; otherwise another player's city leaves the
// table of occupied cities. A failed post finishes early and changes neither.
void GameState::doLiberateImpl(LiberateParams* params) {
  Exchange exchange(params, gameAction("liberate"));
  const auto& [otherId, isAfterBattle] = params->args;
  if (!exchange.post({{"other_id", uuid(otherId)}, {"is_after_battle", isAfterBattle}})) return exchange.finish();
  if (otherId == exchange.session().playerId) {
    PlayerState& player = exchange.player();
    exchange.store({kCoin});
    // gain_food and gain_prestige are increments, unlike the coin, which goes through store. With
    // 500 provisions and a gain_food of 120 the player ends at 620, so applying the same reply
    // twice would count the gain twice.
    player.setProvisions(plus(player.getProvisions(), exchange.reply().int32("gain_food")));
    player.setPrestige(plus(player.getPrestige(), exchange.reply().int32("gain_prestige")));
    exchange.cache().occupation->setIsOccupied(false);
  } else {
    exchange.cache().occupiedCities->remove(otherId);
  }
  exchange.finish();
}

struct GetLiberateCostParams : RequestParams<GetLiberateCostParams, In<int>, Out<int>> {};

int GameState::doGetLiberateCost(int otherId, Target target, GetLiberateCostParams::Callback callback) {
  return start(doGetLiberateCostImpl, otherId, target, callback);
}

void GameState::doGetLiberateCostImpl(GetLiberateCostParams* params) {
  // The action is spelled get_liberation_cost, unlike the method name, so the one cannot be
  // derived from the other.
  Exchange exchange(params, gameAction("get_liberation_cost"));
  const auto& [otherId] = params->args;
  exchange.post({{"other_id", uuid(otherId)}});
  exchange.finish(exchange.accepted().int32("cost"));
}

}  // namespace tolvar
