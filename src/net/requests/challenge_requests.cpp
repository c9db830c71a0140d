// The tower of challenge levels.

#include "data/settlement_state.h"
#include "net/exchange.h"
#include "net/parsers/fight_parsers.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::Retained;

// The result is a plain dictionary and not a typed state object.
struct GetPlayerChallengeInfoParams : RequestParams<GetPlayerChallengeInfoParams, In<int>, Out<Dictionary*>> {};

int GameState::doGetPlayerChallengeInfo(int playerId, Target target, WholeReplyCallback callback) {
  return start(doGetPlayerChallengeInfoImpl, playerId, target, callback);
}

// The accepted reply is converted whole, so the dictionary's keys are the server's own field
// names. Code that reads them depends on those names directly.
void GameState::doGetPlayerChallengeInfoImpl(GetPlayerChallengeInfoParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_player_challenge_info").forPlayer(playerId));
  exchange.post();
  exchange.finish(jsonObjectToDictionary(exchange.accepted()));
}

struct AddChallengeChanceParams : RequestParams<AddChallengeChanceParams, In<int>, Out<>> {};

int GameState::doAddChallengeChance(int playerId, Target target, CodeCallback callback) {
  return start(doAddChallengeChanceImpl, playerId, target, callback);
}

// postAndReport covers the whole exchange when no reply data is needed: it posts the action and
// reports the result code. Nothing is stored locally, so new chances must be fetched separately.
void GameState::doAddChallengeChanceImpl(AddChallengeChanceParams* params) {
  const auto& [playerId] = params->args;
  postAndReport(params, gameAction("add_challenge_chance").forPlayer(playerId));
}

struct AddCurrentLevelChallengeChanceParams : RequestParams<AddCurrentLevelChallengeChanceParams, In<int>, Out<>> {};

int GameState::doAddCurrentLevelChallengeChance(int playerId, Target target, CodeCallback callback) {
  return start(doAddCurrentLevelChallengeChanceImpl, playerId, target, callback);
}

// Works like doAddChallengeChanceImpl and differs only in the action name. The level isn't sent.
void GameState::doAddCurrentLevelChallengeChanceImpl(AddCurrentLevelChallengeChanceParams* params) {
  const auto& [playerId] = params->args;
  postAndReport(params, gameAction("add_current_level_challenge_chance").forPlayer(playerId));
}

// The results run player, statuses, both heroes, both sets of phalanxes, then the combo rates.
// doFightStateStart instead puts each hero next to its own phalanxes, so the two callbacks aren't
// interchangeable.
struct ChallengeStartParams
    : RequestParams<ChallengeStartParams, In<int, int, int>,
                    Out<PlayerState*, Dictionary*, HeroState*, HeroState*, Array*, Array*, int, int>> {};

int GameState::doChallengeStart(int playerId, int level, int heroId, Target target, FightStartCallback callback) {
  return start(doChallengeStartImpl, playerId, level, heroId, target, callback);
}

void GameState::doChallengeStartImpl(ChallengeStartParams* params) {
  const auto& [playerId, level, heroId] = params->args;
  Exchange exchange(params, gameAction("challenge_start").forPlayer(playerId));
  exchange.post({{"level", level}, {"general_id", uuid(heroId)}});
  const Json reply = exchange.accepted();
  // The cached status dictionary is passed in, not a fresh one as in doFightStateStartImpl. The
  // fight must be opened before the finish call below, which hands that same dictionary to the
  // callback.
  const OpenedFight fight(reply, exchange.cache().statuses);
  exchange.finish(fight.player, exchange.handed(exchange.cache().statuses), fight.hero, fight.otherHero,
                  fight.phalanxes, fight.otherPhalanxes, reply.int32("g_combo_rate"), reply.int32("s_combo_rate"));
}

// The two strings and the two hero health values are pairs of the same type, own side first.
// Swapping a pair would compile and credit the wrong side.
struct ChallengeFinishedParams
    : RequestParams<ChallengeFinishedParams, In<int, int, int, std::string, std::string, int, int>,
                    Out<SkyLevelSettlementState*>> {};

int GameState::doChallengeFinished(int playerId, int level, int outcome, Str alive, Str otherAlive, int heroHp,
                                   int otherHeroHp, Target target, ChallengeFinishedParams::Callback callback) {
  return start(doChallengeFinishedImpl, playerId, level, outcome, alive, otherAlive, heroHp, otherHeroHp, target,
               callback);
}

// Reports the survivors of both sides, unlike doBattleFinishedImpl, which reports the dead. The
// settlement stays empty unless the server accepts.
void GameState::doChallengeFinishedImpl(ChallengeFinishedParams* params) {
  const auto& [playerId, level, outcome, alive, otherAlive, heroHp, otherHeroHp] = params->args;
  Exchange exchange(params, gameAction("challenge_finished").forPlayer(playerId));
  Retained<SkyLevelSettlementState> settlement;
  // The level takes the leading place in the form that a fight id takes in
  // doFightStateFinishedImpl; the remaining fields are built the same way.
  if (exchange.post(survivorFields({"level", level}, outcome, alive, otherAlive, heroHp, otherHeroHp))) {
    const Json reply = exchange.reply();
    // Eleven numbers, the growth values and three more numbers fill the settlement in that order.
    // The names are looked up in the reply, but their place in the list decides the slot, so they
    // can't be sorted or regrouped.
    settlement = settle<SkyLevelSettlementState>(
        numbers(reply, "soldier_die", "food_additon", "coin_addition", "exp_addition", "coin", "general_exp_addition",
                "money", "food", "prestige", "player_level", "player_grade"),
        growth(reply), numbers(reply, "backpack_lattice", "soldier_num", "prestige_addition"));
  }
  exchange.finish(settlement);
}

}  // namespace tolvar
