// The campaign.

#include "data/settlement_state.h"
#include "net/exchange.h"
#include "net/parsers/fight_parsers.h"
#include "net/parsers/world_parsers.h"

namespace tolvar {

using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

/// The fresh records of an accepted reply under their plain ids; null when there is no such reply.
template <class Record>
Retained<Dictionary> recordsById(Json reply, const char* list, const char* key) {
  // A refused request gives null, whereas an accepted one with an empty list gives an empty
  // dictionary. Callers can tell the two apart.
  if (!reply) return nullptr;
  auto records = makeRetained<Dictionary>();
  refill<Record>(records, reply[list], key, KeyKind::Number);
  return records;
}

}  // namespace

struct GetBattleInfoParams : RequestParams<GetBattleInfoParams, In<int, int>, Out<Dictionary*>> {};

int GameState::doGetBattleInfo(int playerId, int battleType, Target target, GetBattleInfoParams::Callback callback) {
  return start(doGetBattleInfoImpl, playerId, battleType, target, callback);
}

// The arguments are unpacked before the Exchange is made because the action needs playerId. The
// result of post isn't tested: accepted() yields an empty reply after a failure, and recordsById
// turns that into null.
void GameState::doGetBattleInfoImpl(GetBattleInfoParams* params) {
  const auto& [playerId, battleType] = params->args;
  Exchange exchange(params, gameAction("get_battle_info").forPlayer(playerId).traced(__func__));
  exchange.post({{"battle_type", battleType}});
  exchange.finish(recordsById<MutableBattleState>(exchange.accepted(), "battles", "battle_id"));
}

// The callback gets the cities by city_id, and the battle's progress as a separate number.
struct GetBattleCitiesEvaluateParams
    : RequestParams<GetBattleCitiesEvaluateParams, In<int, int>, Out<Dictionary*, int>> {};

int GameState::doGetBattleCitiesEvaluate(int playerId, int battleId, Target target,
                                         GetBattleCitiesEvaluateParams::Callback callback) {
  return start(doGetBattleCitiesEvaluateImpl, playerId, battleId, target, callback);
}

void GameState::doGetBattleCitiesEvaluateImpl(GetBattleCitiesEvaluateParams* params) {
  const auto& [playerId, battleId] = params->args;
  Exchange exchange(params, gameAction("get_battle_cities_evaluate").forPlayer(playerId).traced(__func__));
  exchange.post({{"battle_id", battleId}});
  const Json reply = exchange.accepted();
  // Both values are read from the same accepted reply. After a refusal the dictionary is null,
  // which is the sign to check before using the progress.
  exchange.finish(recordsById<MutableBattleCityState>(reply, "cities", "city_id"), reply.int32("battle_progress"));
}

// The two results describe one city's defence: a hero and an NPC, both null when the request
// fails.
struct GetBattleFightInfoParams : RequestParams<GetBattleFightInfoParams, In<int, int>, Out<HeroState*, NPCState*>> {};

int GameState::doGetBattleFightInfo(int playerId, int cityId, Target target,
                                    GetBattleFightInfoParams::Callback callback) {
  return start(doGetBattleFightInfoImpl, playerId, cityId, target, callback);
}

void GameState::doGetBattleFightInfoImpl(GetBattleFightInfoParams* params) {
  const auto& [playerId, cityId] = params->args;
  Exchange exchange(params, gameAction("get_battle_fight_info").forPlayer(playerId).traced(__func__));
  // The early return still calls finish, so the callback is told about the failure too.
  if (!exchange.post({{"city_id", cityId}})) return exchange.finish(nullptr, nullptr);
  const Json city = exchange.reply()["battle_city"];
  // The hero is parsed from the nested defend_general object, but the NPC from the city object
  // itself.
  exchange.finish(parsed<MutableHeroState>(city["defend_general"]), parsed<MutableNPCState>(city));
}

struct FastRecoverParams : RequestParams<FastRecoverParams, In<int, int>, Out<int, int>> {};

int GameState::doFastRecover(int playerId, int heroId, Target target, FastRecoverParams::Callback callback) {
  return start(doFastRecoverImpl, playerId, heroId, target, callback);
}

// The reply carries the hero's new totals, not amounts to add, so they overwrite the cached
// values.
void GameState::doFastRecoverImpl(FastRecoverParams* params) {
  const auto& [playerId, heroId] = params->args;
  Exchange exchange(params, gameAction("fast_recover").forPlayer(playerId).traced(__func__));
  if (exchange.post({{"general_id", uuid(heroId)}})) {
    // A hero missing from the cache is skipped, but the player's soldier count below is still
    // stored.
    if (HeroState* hero = exchange.cache().hero(heroId)) {
      hero->setHp(exchange.reply().int32("general_hp"));
      hero->setSoldierCount(exchange.reply().int32("soldier"));
    }
    exchange.store({kSoldierCount});
  }
  // This line also runs after a refusal, so it reads through accepted() and not through reply() as
  // the branch above does.
  exchange.finish(exchange.accepted().int32("soldier_state"), exchange.accepted().int32("general_state"));
}

// The callback gets the player's statuses by id, followed by the two combo rates.
struct BattleFightStartParams : RequestParams<BattleFightStartParams, In<int, int, int>, Out<Dictionary*, int, int>> {};

int GameState::doBattleFightStart(int playerId, int cityId, int heroId, Target target,
                                  BattleFightStartParams::Callback callback) {
  return start(doBattleFightStartImpl, playerId, cityId, heroId, target, callback);
}

void GameState::doBattleFightStartImpl(BattleFightStartParams* params) {
  const auto& [playerId, cityId, heroId] = params->args;
  Exchange exchange(params, gameAction("battle_fight_start").forPlayer(playerId).traced(__func__));
  exchange.post({{"city_id", cityId}, {"general_id", uuid(heroId)}});
  const Json reply = exchange.accepted();
  // A fresh dictionary is used, so the cached statuses aren't touched. It exists even after a
  // refusal, so the callback can't take a non-null pointer as proof of success.
  const auto statuses = makeRetained<Dictionary>();
  parsePlayerGlobalStateDictionary(statuses, reply["player_status"], "status_id", false);
  exchange.finish(statuses, reply.int32("g_combo_rate"), reply.int32("s_combo_rate"));
}

// The order must match both the start call and the unpacking in the Impl. Several neighbours share
// a type, such as cityId, outcome and heroId, so swapping them would still compile and send wrong
// values.
struct BattleFinishedParams
    : RequestParams<BattleFinishedParams, In<int, int, int, int, std::string, int, std::string, std::string>,
                    Out<BattleSettlementState*>> {};

int GameState::doBattleFinished(int playerId, int cityId, int outcome, int heroId, Str dead, int heroHp, Str otherDead,
                                Str otherCodes, Target target, BattleFinishedParams::Callback callback) {
  return start(doBattleFinishedImpl, playerId, cityId, outcome, heroId, dead, heroHp, otherDead, otherCodes, target,
               callback);
}

void GameState::doBattleFinishedImpl(BattleFinishedParams* params) {
  const auto& [playerId, cityId, outcome, heroId, dead, heroHp, otherDead, otherCodes] = params->args;
  Exchange exchange(params, gameAction("battle_finished").forPlayer(playerId).traced(__func__));
  Retained<BattleSettlementState> settlement;
  // The first pair names what was fought over, here the city. The fight's outcome and losses make
  // up the rest of the form.
  if (exchange.post(casualtyFields({"city_id", cityId}, outcome, heroId, dead, heroHp, otherDead, otherCodes))) {
    const Json reply = exchange.reply();
    // Slots are filled by position. Seven numbers from the reply come first, then nine zeros for
    // the part that doBattleFinishedConfirmImpl fills, then the lottery result. Adding or dropping
    // a name shifts everything after it.
    settlement = settle<BattleSettlementState>(numbers(reply, "soldier_die", "food_cost", "general_exp_addition",
                                                       "player_exp_addition", "coin", "prop_id", "evaluate"),
                                               zeros<9>(), lottery(reply));
  }
  exchange.finish(settlement);
}

struct BattleFinishedConfirmParams : RequestParams<BattleFinishedConfirmParams, In<>, Out<BattleSettlementState*>> {};

int GameState::doBattleFinishedConfirm(Target target, BattleFinishedConfirmParams::Callback callback) {
  return start(doBattleFinishedConfirmImpl, target, callback);
}

// Builds the same kind of settlement as doBattleFinishedImpl, but from the confirming reply. It
// takes no arguments, and the callback gets null on failure.
void GameState::doBattleFinishedConfirmImpl(BattleFinishedConfirmParams* params) {
  Exchange exchange(params, gameAction("battle_finished_confirm").traced(__func__));
  Retained<BattleSettlementState> settlement;
  if (exchange.post()) {
    const Json reply = exchange.reply();
    // The mirror image of the first settlement: the seven leading slots are zero, and the slots
    // zeroed there now hold state, player_level and the growth values.
    settlement = settle<BattleSettlementState>(zeros<7>(), numbers(reply, "state", "player_level"), growth(reply),
                                               lottery(reply));
    // Stored only after acceptance, so a refused confirmation leaves the player's free bag places
    // as they were.
    exchange.store({kFreeBagPlaces});
  }
  exchange.finish(settlement);
}

}  // namespace tolvar
