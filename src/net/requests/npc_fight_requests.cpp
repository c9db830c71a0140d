// The city's computer opponent, and scouting.

#include "data/settlement_state.h"
#include "net/exchange.h"
#include "net/parsers/fight_parsers.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

/// The piece that each of the five roaming armies always wears, by hero type.
constexpr std::pair<int, int> kNpcEquipment[] = {
    {800001, 421131}, {800002, 421134}, {800003, 421130}, {800004, 421132}, {800005, 421133}};

}  // namespace

struct GetNpcInfoParams : RequestParams<GetNpcInfoParams, In<int>, Out<HeroState*>> {};

int GameState::doGetNpcInfo(int playerId, Target target, GetNpcInfoParams::Callback callback) {
  return start(doGetNpcInfoImpl, playerId, target, callback);
}

// The callback gets a hero only when post() returns true. On a refusal npc is never created, so
// finish() passes it on still unset.
void GameState::doGetNpcInfoImpl(GetNpcInfoParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_npc_info").forPlayer(playerId));
  Retained<MutableHeroState> npc;
  if (exchange.post()) {
    npc = makeRetained<MutableHeroState>();
    // The NPC's type number is stored as the hero's id. doFightWithNpcImpl relies on the same
    // convention when it compares the opponent's id with the hero types in kNpcEquipment.
    npc->setId(exchange.reply().int32("npc_type"));
    npc->setSoldierCount(exchange.reply().int32("soldier_num"));
  }
  exchange.finish(npc);
}

// Own side comes before the other side in both the hero pair and the array pair, and the general
// combo rate before the second one. Each pair has a single type, so swapping its two values in
// finish() would still compile and would show the sides reversed.
struct FightWithNpcParams
    : RequestParams<FightWithNpcParams, In<int, int>,
                    Out<PlayerState*, Dictionary*, HeroState*, HeroState*, Array*, Array*, int, int>> {};

int GameState::doFightWithNpc(int playerId, int heroId, Target target, FightStartCallback callback) {
  return start(doFightWithNpcImpl, playerId, heroId, target, callback);
}

void GameState::doFightWithNpcImpl(FightWithNpcParams* params) {
  // The arguments are unpacked before the Exchange is built because forPlayer() needs playerId.
  const auto& [playerId, heroId] = params->args;
  Exchange exchange(params, gameAction("fight_with_npc").forPlayer(playerId));
  // The result of post() is not tested. The fight is built from accepted() either way, and the
  // rates below are chosen by the result code.
  exchange.post({{"general_id", uuid(heroId)}});
  const OpenedFight fight(exchange.accepted(), exchange.cache().statuses, OpenedFight::Opponent::Npc);
  // Matches the opponent's id against the table. Hero 800003 puts on piece 421130, for example,
  // while an id outside the five rows matches nothing and gets no piece here.
  for (const auto& [heroType, equipmentId] : kNpcEquipment) {
    if (fight.otherHero->getId() == heroType) fight.otherHero->wear(0, equipmentId, 1, 0);
  }
  // A refusal still says the rates; a reply that is no answer says nothing.
  const Json rates = exchange.code() == result::kFailed ? Json() : exchange.reply();
  exchange.finish(fight.player, exchange.handed(exchange.cache().statuses), fight.hero, fight.otherHero,
                  fight.phalanxes, fight.otherPhalanxes, rates.int32("g_combo_rate"), rates.int32("s_combo_rate"));
}

struct NpcFightFinishedParams
    : RequestParams<NpcFightFinishedParams, In<int, int, int, std::string, int, std::string, std::string, int>,
                    Out<NpcFightSettlementState*>> {};

// The order of the arguments passed to start() must match both In<> and the unpacking in the Impl.
// Several neighbours are plain ints or strings, so the compiler would not catch a swap.
int GameState::doNpcFightFinished(int playerId, int outcome, int heroId, Str dead, int heroHp, Str otherDead,
                                  Str otherCodes, int npcType, Target target,
                                  NpcFightFinishedParams::Callback callback) {
  return start(doNpcFightFinishedImpl, playerId, outcome, heroId, dead, heroHp, otherDead, otherCodes, npcType, target,
               callback);
}

void GameState::doNpcFightFinishedImpl(NpcFightFinishedParams* params) {
  const auto& [playerId, outcome, heroId, dead, heroHp, otherDead, otherCodes, npcType] = params->args;
  Exchange exchange(params, gameAction("npc_fight_finished").forPlayer(playerId));
  Retained<NpcFightSettlementState> settlement;
  // This fight reports the dead of both sides through casualtyFields(), whereas
  // doFightFinishedImpl reports those still alive through survivorFields(). The two text lists
  // therefore have opposite meanings.
  if (exchange.post(casualtyFields({"npc_type", npcType}, outcome, heroId, dead, heroHp, otherDead, otherCodes))) {
    const Json reply = exchange.reply();
    // The groups are positional: the soldiers lost, one zero for a figure this reply is not asked
    // for, then the three gains. Dropping the zero would change the number of values handed to
    // settle().
    settlement = settle<NpcFightSettlementState>(numbers(reply, "soldier_die"), zeros<1>(),
                                                 numbers(reply, "coin_addition", "food_addition", "inherit_stone"));
  }
  exchange.finish(settlement);
}

struct EmbraceNpcParams : RequestParams<EmbraceNpcParams, In<>, Out<int, int, int>> {};

int GameState::doEmbraceNpc(Target target, EmbraceNpcParams::Callback callback) {
  return start(doEmbraceNpcImpl, target, callback);
}

void GameState::doEmbraceNpcImpl(EmbraceNpcParams* params) {
  Exchange exchange(params, gameAction("embrace_npc"));
  exchange.post();
  // store() comes before finish(), so the cache step is done before the caller is told the
  // outcome.
  exchange.store({kCash, kCoin, kFood, kFreeBagPlaces});
  const Json reply = exchange.accepted();
  exchange.finish(reply.int32("coin_addition"), reply.int32("food_addition"), reply.int32("inherit_stone"));
}

struct DetectParams : RequestParams<DetectParams, In<int>, Out<HeroState*, int, int>> {};

int GameState::doDetect(int otherId, Target target, DetectParams::Callback callback) {
  return start(doDetectImpl, otherId, target, callback);
}

void GameState::doDetectImpl(DetectParams* params) {
  Exchange exchange(params, gameAction("detect"));
  const auto& [otherId] = params->args;
  // The client's int id goes through uuid() before it is sent, as hero, fight and card ids do in
  // the other requests.
  exchange.post({{"other_id", uuid(otherId)}});
  exchange.store({kCoin});
  const Json reply = exchange.accepted();
  exchange.finish(parsed<MutableHeroState>(reply), reply.int32("city_defence"), reply.int32("destroy_coin"));
}

struct GetDetectHeroParams : RequestParams<GetDetectHeroParams, In<int>, Out<HeroState*>> {};

int GameState::doGetDetectHero(int otherId, Target target, GetDetectHeroParams::Callback callback) {
  return start(doGetDetectHeroImpl, otherId, target, callback);
}

void GameState::doGetDetectHeroImpl(GetDetectHeroParams* params) {
  Exchange exchange(params, gameAction("get_detect_general").traced(__func__));
  const auto& [otherId] = params->args;
  Retained<MutableHeroState> hero;
  // reply() is looked at only after post() succeeded, thanks to the short circuit. An accepted
  // reply without general_id skips the parsing and leaves hero unset, while a refusal still goes
  // through parsed() with whatever accepted() gives.
  if (!exchange.post({{"other_id", uuid(otherId)}}) || exchange.reply().has("general_id")) {
    hero = parsed<MutableHeroState>(exchange.accepted());
  }
  exchange.finish(hero);
}

}  // namespace tolvar
