#pragma once

#include "sandbox/rules/opponents.h"
#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// A fight runs in the game. The sandbox hands out both sides, takes the reported outcome on trust within what it
/// handed out, and pays once.
namespace sandbox {

/// The game's report of how a fight ended.
struct Outcome {
  using Counts = std::array<int, rules::kFormationCells>;

  bool won = false;
  int heroHp = 0;
  Counts ownLosses{};
  Counts enemyLosses{};
};

/// Opens a fight in place of any earlier one and returns what every start reply shares.
Json::Value openFight(World& world, Player& player, FightKind kind, Uuid hero, std::int64_t target,
                      const Opponent& opponent);

/// Books the losses, wounds and kills of the open fight and returns how many soldiers the player lost.
int bookOutcome(World& world, Player& player, const Outcome& outcome);

/// Pays the open fight's gains and returns the levels and hero values that result.
Json::Value payGains(World& world, Player& player, int multiplier = 1);

/// Lays out the cards after a victory and draws one; the prize is then due.
void dealLottery(World& world, Player& player);
int redrawPrice(const Fight& fight);
/// "award_list", "final_award" and "lottery_need_money".
Json::Value lotteryJson(const Fight& fight);
/// Pays the prize if one is due. An item that does not fit into the bag is lost, as the game has warned.
void payPrize(World& world, Player& player);

/// Sends the army at the gate away; the next one takes a while.
void dismissArmy(const World& world, Player& player);
/// Ends an occupation on both sides.
void freeCity(World& world, Player& city);
int holdingLimit(const Player& player);

}  // namespace sandbox
