// Fights against other players, and the lottery after a victory.

#include "data/settlement_state.h"
#include "net/exchange.h"
#include "net/parsers/fight_parsers.h"
#include "net/schedule.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::Retained;

namespace {

// Divides the reply's "effect" as whole numbers, so the fraction is dropped: 250 becomes 2 and 99
// becomes 0.
constexpr int kEffectScale = 100;

}  // namespace

// After the same eight kinds of value as in the NPC fight's front part come plain ints: the fight
// id, the scaled effect and the two combo rates, in that order.
struct StartBattleParams
    : RequestParams<StartBattleParams, In<int, int, FightType, bool>,
                    Out<PlayerState*, Dictionary*, HeroState*, HeroState*, Array*, Array*, int, int, int, int>> {};

int GameState::doStartBattle(int heroId, int otherId, FightType fightType, bool isRevenge, Target target,
                             StartBattleParams::Callback callback) {
  return start(doStartBattleImpl, heroId, otherId, fightType, isRevenge, target, callback);
}

void GameState::doStartBattleImpl(StartBattleParams* params) {
  Exchange exchange(params, gameAction("fight_start"));
  const auto& [heroId, otherId, fightType, isRevenge] = params->args;
  // The fight type goes out as the number behind the enumerator, so renumbering FightType would
  // change what the server is told.
  if (exchange.post({{"selected_general_id", uuid(heroId)},
                     {"other_id", uuid(otherId)},
                     {"fight_type", static_cast<int>(fightType)},
                     {"is_revenge", isRevenge}})) {
    // An accepted attack ends the truce locally at once, without waiting for doLoadInfoPlayer to
    // set it from the player's record. A refused attack leaves the truce as it was.
    Schedule::shareSchedule()->setTruceTime(0);
  }
  const Json reply = exchange.accepted();
  const OpenedFight fight(reply, exchange.cache().statuses);
  // The fight id is looked up only in a non-empty reply and is otherwise 0. The rates come from
  // accepted() too, whereas the NPC fight also reads them after some refusals.
  exchange.finish(fight.player, exchange.handed(exchange.cache().statuses), fight.hero, fight.otherHero,
                  fight.phalanxes, fight.otherPhalanxes, reply ? reply.id("fight_id") : 0,
                  reply.int32("effect") / kEffectScale, reply.int32("g_combo_rate"), reply.int32("s_combo_rate"));
}

struct FightFinishedParams : RequestParams<FightFinishedParams, In<int, int, int, std::string, std::string, int, int>,
                                           Out<FightSettlementState*>> {};

int GameState::doFightFinished(int playerId, int fightId, int outcome, Str alive, Str otherAlive, int heroHp,
                               int otherHeroHp, Target target, FightFinishedParams::Callback callback) {
  return start(doFightFinishedImpl, playerId, fightId, outcome, alive, otherAlive, heroHp, otherHeroHp, target,
               callback);
}

void GameState::doFightFinishedImpl(FightFinishedParams* params) {
  Exchange exchange(params, gameAction("fight_finished"));
  const auto& [playerId, fightId, outcome, alive, otherAlive, heroHp, otherHeroHp] = params->args;
  Retained<FightSettlementState> settlement;
  // Both texts list survivors, own side first, and the hit points follow in the same order.
  if (exchange.post(survivorFields({"fight_id", uuid(fightId)}, outcome, alive, otherAlive, heroHp, otherHeroHp))) {
    const Json reply = exchange.reply();
    // The groups are positional and mirror doFightFinishedConfirmImpl. The seven battle figures
    // stand where that one has zeros<7>(), and zeros<9>() stands where it gives level, grade and
    // growth. Adding a figure to one group means adjusting the zeros in the other method.
    settlement =
        settle<FightSettlementState>(numbers(reply, "soldier_die", "lose_food", "lose_coin", "general_exp_addition",
                                             "coin_addition", "food_addition", "prestige_addition"),
                                     zeros<9>(), lottery(reply));
  }
  exchange.finish(settlement);
}

struct FightFinishedConfirmParams : RequestParams<FightFinishedConfirmParams, In<>, Out<FightSettlementState*>> {};

int GameState::doFightFinishedConfirm(Target target, FightFinishedConfirmParams::Callback callback) {
  return start(doFightFinishedConfirmImpl, target, callback);
}

void GameState::doFightFinishedConfirmImpl(FightFinishedConfirmParams* params) {
  Exchange exchange(params, gameAction("fight_finished_confirm"));
  Retained<FightSettlementState> settlement;
  if (exchange.post()) {
    const Json reply = exchange.reply();
    // Fills the part that doFightFinishedImpl leaves at zero and zeroes the battle figures in
    // turn. The lottery part is built from an empty Json, so nothing in this reply is taken for a
    // lottery result. A caller wanting the whole picture needs both settlements.
    settlement = settle<FightSettlementState>(zeros<7>(), numbers(reply, "player_level", "player_grade"), growth(reply),
                                              lottery(Json()));
    exchange.store({kFreeBagPlaces});
  }
  exchange.finish(settlement);
}

struct RefreshFightLotteryParams : RequestParams<RefreshFightLotteryParams, In<int>, Out<int, int, int>> {};

int GameState::doRefreshFightLottery(int lotteryKind, Target target, RefreshFightLotteryParams::Callback callback) {
  return start(doRefreshFightLotteryImpl, lotteryKind, target, callback);
}

void GameState::doRefreshFightLotteryImpl(RefreshFightLotteryParams* params) {
  Exchange exchange(params, gameAction("refresh_fight_lottery"));
  const auto& [lotteryKind] = params->args;
  // The lottery kind travels in a field called fight_type, so it is a plain int here and not a
  // FightType.
  exchange.post({{"fight_type", lotteryKind}});
  exchange.store({kCash});
  const Json reply = exchange.accepted();
  exchange.finish(reply.int32("final_award"), reply.int32("lottery_need_money"), reply.int32("money"));
}

}  // namespace tolvar
