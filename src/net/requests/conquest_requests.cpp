// State conquest.

#include "data/settlement_state.h"
#include "net/exchange.h"
#include "net/parsers/fight_parsers.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

// The callback gets one small dictionary per state, filed under its state_id.
struct GetAllStateInfoParams : RequestParams<GetAllStateInfoParams, In<int>, Out<Dictionary*>> {};

int GameState::doGetAllStateInfo(int playerId, Target target, GetAllStateInfoParams::Callback callback) {
  return start(doGetAllStateInfoImpl, playerId, target, callback);
}

void GameState::doGetAllStateInfoImpl(GetAllStateInfoParams* params) {
  Exchange exchange(params, gameAction("get_all_state_info").withoutPlayer());
  // Null marks a failed request, while an accepted reply without states gives an empty dictionary.
  if (!exchange.post()) return exchange.finish(nullptr);
  const auto states = makeRetained<Dictionary>();
  for (const Json state : exchange.reply().items("state_info")) {
    // describe takes the numeric field names first and the text ones second. The lock is a flag,
    // so it is added separately below.
    const auto entry = describe(state, {"state_id", "open_time_remain", "player_id"}, {"nick_name"});
    put(*entry, "is_lock", state.flag("is_lock"));
    states->set(state.int32("state_id"), entry);
  }
  exchange.finish(states);
}

struct GetStateInfoParams : RequestParams<GetStateInfoParams, In<int, int>, Out<Dictionary*>> {};

int GameState::doGetStateInfo(int playerId, int stateId, Target target, GetStateInfoParams::Callback callback) {
  return start(doGetStateInfoImpl, playerId, stateId, target, callback);
}

// Gathers one state's details into a flat dictionary. Most numbers are copied by describe under
// their reply names; fields needing a conversion or a fallback are added one by one.
void GameState::doGetStateInfoImpl(GetStateInfoParams* params) {
  const auto& [playerId, stateId] = params->args;
  Exchange exchange(params, gameAction("get_state_info").forPlayer(playerId));
  if (!exchange.post({{"state_id", stateId}})) return exchange.finish(nullptr);
  const Json reply = exchange.reply();
  const auto state = describe(reply,
                              {"general_type", "general_level", "general_quality", "force", "intelligence", "phy", "mp",
                               "detect_coin", "soldier_num", "infantry_price", "archer_price", "cavalry_price"},
                              {"nick_name"});
  // Read through id() and not as a plain number, because the server's ids differ in form from the
  // local ones.
  put(*state, "owner_player_id", reply.id("owner_player_id"));
  // The fallback of -1 keeps a missing count apart from a real zero: a reply with archer at 0
  // stores 0, and one without archer stores -1.
  for (const char* troops : {"infantry", "archer", "cavalry"}) put(*state, troops, reply.int32(troops, -1));
  // Takes just the type of each battle_array element, so elements of types 2 and 3 become the list
  // 2, 3.
  state->set("battle_array", boxed(reply.ints("battle_array", "type")));
  exchange.finish(state);
}

// Here stateId comes before playerId, the reverse of the other state requests. Both are ints, so a
// mix-up would compile.
struct StateDetectParams : RequestParams<StateDetectParams, In<int, int>, Out<int, Array*>> {};

int GameState::doStateDetect(int stateId, int playerId, Target target, StateDetectParams::Callback callback) {
  return start(doStateDetectImpl, stateId, playerId, target, callback);
}

void GameState::doStateDetectImpl(StateDetectParams* params) {
  const auto& [stateId, playerId] = params->args;
  Exchange exchange(params, gameAction("state_detect").forPlayer(playerId));
  // A failed scouting request reports 0 soldiers and a null array. The null array or the result
  // code tells it from a state that has no soldiers.
  if (!exchange.post({{"state_id", stateId}})) return exchange.finish(0, nullptr);
  exchange.finish(exchange.reply().int32("soldier_num"), boxed(exchange.reply().ints("battle_array", "type")));
}

struct SetStateGeneralParams : RequestParams<SetStateGeneralParams, In<int, int, int>, Out<>> {};

int GameState::doSetStateGeneral(int playerId, int stateId, int heroId, Target target, CodeCallback callback) {
  return start(doSetStateGeneralImpl, playerId, stateId, heroId, target, callback);
}

// The hero's id is converted with uuid for the server, while stateId is sent as it is.
void GameState::doSetStateGeneralImpl(SetStateGeneralParams* params) {
  const auto& [playerId, stateId, heroId] = params->args;
  postAndReport(params, gameAction("set_state_general").forPlayer(playerId),
                {{"state_id", stateId}, {"general_id", uuid(heroId)}});
}

struct StateRecruitSoldierParams : RequestParams<StateRecruitSoldierParams, In<int, int, int, int>, Out<>> {};

int GameState::doStateRecruitSoldier(int playerId, int stateId, int soldierType, int count, Target target,
                                     CodeCallback callback) {
  return start(doStateRecruitSoldierImpl, playerId, stateId, soldierType, count, target, callback);
}

// The last argument names the player value to take from the reply, so the coins follow the server
// and aren't calculated from a price here.
void GameState::doStateRecruitSoldierImpl(StateRecruitSoldierParams* params) {
  const auto& [playerId, stateId, soldierType, count] = params->args;
  postAndReport(params, gameAction("state_recruit_soldier").forPlayer(playerId),
                {{"state_id", stateId}, {"soldier_type", soldierType}, {"soldier_num", count}}, {kCoin});
}

struct StateChangeBattleArrayParams : RequestParams<StateChangeBattleArrayParams, In<int, int, std::string>, Out<>> {};

int GameState::doStateChangeBattleArray(int playerId, int stateId, Str soldierCodes, Target target,
                                        CodeCallback callback) {
  return start(doStateChangeBattleArrayImpl, playerId, stateId, soldierCodes, target, callback);
}

// The soldier codes are passed on as one string without being checked or parsed.
void GameState::doStateChangeBattleArrayImpl(StateChangeBattleArrayParams* params) {
  const auto& [playerId, stateId, soldierCodes] = params->args;
  postAndReport(params, gameAction("state_change_battle_array").forPlayer(playerId),
                {{"state_id", stateId}, {"battle_array", soldierCodes}});
}

// The first result is the waiting time for a state that isn't open yet, and the second is the
// fight's id, which doFightStateFinished needs later. Each hero is followed by its own phalanxes.
struct FightStateStartParams
    : RequestParams<FightStateStartParams, In<int, int, int>,
                    Out<int, int, PlayerState*, Dictionary*, HeroState*, Array*, HeroState*, Array*, int, int>> {};

int GameState::doFightStateStart(int playerId, int stateId, int heroId, Target target,
                                 FightStateStartParams::Callback callback) {
  return start(doFightStateStartImpl, playerId, stateId, heroId, target, callback);
}

void GameState::doFightStateStartImpl(FightStateStartParams* params) {
  const auto& [playerId, stateId, heroId] = params->args;
  Exchange exchange(params, gameAction("fight_state_start").forPlayer(playerId));
  // The hero goes out as selected_general_id here, not as general_id as in the other fight
  // requests.
  if (!exchange.post({{"state_id", stateId}, {"selected_general_id", uuid(heroId)}})) {
    // A refusal can still carry data, so this reads reply() and not accepted(). Only the
    // kStateNotOpen code gives a waiting time; other failures report 0.
    const int opensIn = exchange.code() == result::kStateNotOpen ? exchange.reply().int32("open_time_remain") : 0;
    return exchange.finish(opensIn, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
  }
  const Json reply = exchange.reply();
  // A separate dictionary keeps this fight's statuses out of the cached ones.
  const auto statuses = makeRetained<Dictionary>();
  const OpenedFight fight(reply, statuses);
  // The opposing hero starts at full health whatever the reply said: with 350 of 900, the fight
  // begins at 900.
  fight.otherHero->setHp(fight.otherHero->getHpMax());
  // The leading 0 means there is no wait. The fight's id is converted on arrival and turned back
  // with uuid when the fight is finished.
  exchange.finish(0, reply.id("fight_id"), fight.player, statuses, fight.hero, fight.phalanxes, fight.otherHero,
                  fight.otherPhalanxes, reply.int32("g_combo_rate"), reply.int32("s_combo_rate"));
}

// The second number is the fight's id from doFightStateStart, not the state's id.
struct FightStateFinishedParams
    : RequestParams<FightStateFinishedParams, In<int, int, int, std::string, std::string, int, int>,
                    Out<AskTripodSettlementState*>> {};

int GameState::doFightStateFinished(int playerId, int fightId, int outcome, Str alive, Str otherAlive, int heroHp,
                                    int otherHeroHp, Target target, FightStateFinishedParams::Callback callback) {
  return start(doFightStateFinishedImpl, playerId, fightId, outcome, alive, otherAlive, heroHp, otherHeroHp, target,
               callback);
}

void GameState::doFightStateFinishedImpl(FightStateFinishedParams* params) {
  Exchange exchange(params, gameAction("fight_state_finished").withUserAsPlayer());
  const auto& [playerId, fightId, outcome, alive, otherAlive, heroHp, otherHeroHp] = params->args;
  Retained<AskTripodSettlementState> settlement;
  // The survivors of both sides are sent together with the fight's id, in the same form as for a
  // challenge level.
  if (exchange.post(
          survivorFields({"fight_state_id", uuid(fightId)}, outcome, alive, otherAlive, heroHp, otherHeroHp))) {
    const Json reply = exchange.reply();
    // Four groups fill the settlement in order: seven numbers, the growth values, four more
    // numbers and the occupation flag. The flag is wrapped in a tuple so that it can be passed as
    // a group like the others.
    settlement = settle<AskTripodSettlementState>(
        numbers(reply, "soldier_die", "food_cost", "general_exp_addition", "player_exp_addition", "coin_addition",
                "steel", "player_level"),
        growth(reply), numbers(reply, "soldier_num", "state_soldier_num", "food_additon", "prestige_addition"),
        std::tuple(reply.flag("is_occupied")));
    // Food and coins are updated only for an accepted result; after a refusal they stay as they
    // were and the settlement is null.
    exchange.store({kFood, kCoin});
  }
  exchange.finish(settlement);
}

}  // namespace tolvar
