// The tower and the fights for states: each one's overview, fight start and settlement.
#include "sandbox/actions/settlement.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/states.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

constexpr int kTowerAttemptPrice = 10;
constexpr int kTowerLevelPrice = 3;
constexpr int kCashReward = 1;  // The two extra rewards of the tower that are not items.
constexpr int kSpiritReward = 2;

// Books and pays a fight that has no lottery. Both replies that come from here misspell the food.
Json::Value settleAtOnce(const Call& call, const Outcome& outcome) {
  const int fallen = bookOutcome(call.world, call.player, outcome);
  const Gains& gains = call.player.fight.gains;
  return with(payGains(call.world, call.player), {{"soldier_die", fallen},
                                                  {"food_cost", call.player.fight.foodCost},
                                                  {"coin_addition", gains.coin},
                                                  {"food_additon", gains.food},
                                                  {"prestige_addition", gains.prestige},
                                                  {"exp_addition", gains.playerExp},
                                                  {"player_exp_addition", gains.playerExp},
                                                  {"general_exp_addition", gains.heroExp}});
}

Json::Value showTower(const Call& call) {
  const Player* best = &call.player;
  for (const Player* player : call.world.everyone()) {
    if (player->towerRecord > best->towerRecord) best = player;
  }
  return jsonObject({{"highest_level", best->towerRecord},
                     {"highest_nickname", best->nickname},
                     {"player_max_level", call.player.towerRecord},
                     {"player_current_level", call.player.towerLevel},
                     {"challenge_count", call.player.daily.towerAttempts},
                     {"backpack_lattice", freeSlots(call.player)}});
}

Json::Value sellTowerAttempt(Player& player, int price) {
  spendCash(player, price);
  ++player.daily.towerAttempts;
  return {};
}

Json::Value buyTowerAttempt(const Call& call) { return sellTowerAttempt(call.player, kTowerAttemptPrice); }

// Another try at the level just lost, which takes the run up again there. The failure panel shows the level's number
// as its price.
Json::Value buyTowerRetry(const Call& call) {
  Player& player = call.player;
  require(player.fight.kind == kTowerFight && player.fight.target > 0, Code::NoOpenFight);
  const int level = static_cast<int>(player.fight.target);
  sellTowerAttempt(player, level);
  player.towerLevel = level;
  return {};
}

// A run in progress goes on at its level; a new one may start at any level up to one above the best, for 3 gems a
// level above the first.
Json::Value climbTower(const Call& call) {
  Player& player = call.player;
  const int level = call.form.integer("level");
  const bool newRun = player.towerLevel == 1;
  require(newRun ? level >= 1 && level <= std::min(player.towerRecord + 1, tolvar::kSkyLevelCount)
                 : level == player.towerLevel,
          Code::RoadClosed);
  require(player.daily.towerAttempts > 0, Code::NoAttemptsLeft);
  if (newRun) spendCash(player, std::int64_t{kTowerLevelPrice} * (level - 1));
  return openFight(call.world, call.player, kTowerFight, call.form.id("general_id"), level,
                   towerOpponent(call.tables, level));
}

void giveTowerExtras(const Call& call, const tolvar::SkyLevelInfo& floor) {
  const auto& counts = floor.getVecExRewardCount();
  for (std::size_t index = 0; index < std::min(counts.size(), floor.getVecExReward().size()); ++index) {
    const int reward = floor.getVecExReward()[index];
    if (reward == kCashReward || reward == kSpiritReward) {
      earn(reward == kCashReward ? call.player.cash : call.player.spirit, counts[index]);
    } else if (reward != 0) {
      stow(call.world, call.player, reward, counts[index]);
    }
  }
}

// Only a defeat uses up an attempt, so that a run in progress always has one.
Json::Value settleTower(const Call& call) {
  Player& player = call.player;
  const int level = call.form.integer("level");
  return settleOnce(call, player.fight.kind == kTowerFight && player.fight.target == level, [&] {
    const Outcome outcome = outcomeFromSurvivors(call);
    const Json::Value settled = settleAtOnce(call, outcome);
    if (outcome.won) {
      giveTowerExtras(call, known(call.tables->getSkyLevelInfo(level)));
      player.towerRecord = std::max(player.towerRecord, level);
      player.towerLevel = level % tolvar::kSkyLevelCount + 1;
    } else {
      // The run ends, and a try is used up.
      player.daily.towerAttempts = std::max(0, player.daily.towerAttempts - 1);
      player.towerLevel = 1;
    }
    return merged(settled, totalsJson(player));
  });
}

Json::Value listStates(const Call& call) {
  Json::Value states = jsonArray();
  for (int state = 1; state <= kStateCount; ++state) {
    const Player* ruler = rulerOf(call.world, state);
    states.append(jsonObject({{"state_id", state},
                              {"is_lock", isClosed(call.world, state)},
                              {"open_time_remain", restLeft(call.world, state)},
                              {"player_id", ruler ? ruler->id : 0},
                              {"nick_name", ruler ? ruler->nickname : ""}}));
  }
  return jsonObject({{"state_info", states}});
}

// The attacker keeps a free hero at home besides the one who marches.
Json::Value attackState(const Call& call) {
  const int state = call.form.integer("state_id", 1, kStateCount);
  require(!holdingOf(call.player, state), Code::CannotOccupy);
  require(state < kFirstStateWithLevelLimit || call.player.level >= stateLevelLimit(state), Code::LevelTooLow);
  if (isClosed(call.world, state)) {
    throw Refusal(Code::StateNotOpen, jsonObject({{"open_time_remain", restLeft(call.world, state)}}));
  }
  require(call.player.grade >= stateGradeLimit(state), Code::GradeTooLow);
  require(std::ssize(call.player.garrisons) >= stateHoldingsNeeded(state), Code::CannotOccupy);
  require(std::ranges::count(call.player.heroes, rules::kHeroFree, &Hero::duty) >= 2, Code::HeroBusy);
  return openFight(call.world, call.player, kStateFight, call.form.id("selected_general_id"), state,
                   stateDefence(call.world, state));
}

// A won state changes hands with its garrison gone; the winning hero stays to protect it. A lost fight leaves the
// holder's garrison without its fallen. Either way the panel counts the soldiers that the state has now.
Json::Value settleState(const Call& call) {
  const Fight& fight = call.player.fight;
  return settleOnce(call, fight.kind == kStateFight && fight.id == call.form.id("fight_state_id"), [&] {
    const Outcome outcome = outcomeFromSurvivors(call);
    const Json::Value settled = settleAtOnce(call, outcome);
    const bool steel = outcome.won && stow(call.world, call.player, tolvar::treasure_id::kSteel) == 0;
    const int state = static_cast<int>(fight.target);
    const int standing = bookDefence(call.world, state, fight.enemy, outcome.enemyLosses);
    if (outcome.won) {
      Player* ruler = rulerOf(call.world, state);
      handOver(call.world, call.player, fight.hero, state);
      reportStateTaken(call.world, call.player, ruler, state, soldiersIn(fight.own));
    }
    return with(
        merged(settled, totalsJson(call.player)),
        {{"steel", int{steel}}, {"is_occupied", outcome.won}, {"state_soldier_num", outcome.won ? 0 : standing}});
  });
}

}  // namespace

GameActions challengeActions() {
  return {
      {"get_player_challenge_info", showTower},
      {"add_challenge_chance", buyTowerAttempt},
      {"add_current_level_challenge_chance", buyTowerRetry},
      {"challenge_start", climbTower},
      {"challenge_finished", settleTower},
      {"get_all_state_info", listStates},
      {"fight_state_start", attackState},
      {"fight_state_finished", settleState},
  };
}

}  // namespace sandbox
