// Fights against other players and against the army at the gate, and the lottery.
#include "data/rules/city_rules.h"
#include "sandbox/actions/settlement.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// Caps the defence a city loses in one defeat: with 1000 points left it loses 300, with 120 left
// only those 120.
constexpr int kDefenceLostInDefeat = 300;
constexpr int kShiftStoneOdds = 3;

Json::Value attackPlayer(const Call& call) {
  Player& player = call.player;
  const Player& other = call.other();
  // The bounds keep the cast within the range from kOccupyFight to kPlunderFight; a number outside
  // it, or none at all, is refused as a bad request.
  const auto kind = static_cast<FightKind>(call.form.integer("fight_type", kOccupyFight, kPlunderFight));
  require(other.id != player.id, Code::BadRequest);
  // A truce that ends at this very second no longer protects the city.
  require(other.truceEnd <= call.world.now, Code::InTruce);
  // These limits hold for occupation only. A friend's city, or one the attacker holds already, may
  // still be plundered, and so may any city when no further holding is allowed.
  if (kind == kOccupyFight) {
    require(other.occupiedBy != player.id && !contains(player.friends, other.id) &&
                std::ssize(player.holdings) < holdingLimit(player),
            Code::CannotOccupy);
  }
  // Attacking gives up the attacker's own truce: with an end of 0, the truce check above lets
  // others attack at once. It comes after the checks, so an attack refused by them does not cost
  // the truce.
  player.truceEnd = 0;
  return with(openFight(call.world, player, kind, call.form.id("selected_general_id"), other.id,
                        playerOpponent(call.tables, other, kind == kPlunderFight)),
              {{"effect", kind == kOccupyFight ? defenceEffect(other) : 0}});
}

// Computer players do not manage their cities, so theirs stay as rich and as strong as they were.
void defeatCity(World& world, Player& victor, Player& city) {
  const bool occupied = victor.fight.kind == kOccupyFight;
  ++victor.tallies[occupied ? "capture_city" : "pillage_city"];
  ++city.tallies[occupied ? "city_captured" : "city_pillaged"];
  if (occupied) {
    // Runs while occupiedBy still names the former holder. The two lines after it belong together:
    // the city's occupiedBy and the victor's holdings record the same occupation and have to
    // agree.
    freeCity(world, city);
    city.occupiedBy = victor.id;
    victor.holdings.push_back(city.id);
  }
  // Tallies and occupation above count for computer cities too; only the losses below are skipped.
  if (city.isComputer()) return;
  // Stores stop at zero: a city with 50 coin that faces gains of 80 ends with 0, and the victor's
  // gains are not cut to match.
  city.coin = std::max(0, city.coin - victor.fight.gains.coin);
  city.food = std::max(0, city.food - victor.fight.gains.food);
  city.defenceDamage += std::min(kDefenceLostInDefeat, defenceOf(city));
}

Json::Value settlePlayerFight(const Call& call) {
  const Fight& fight = call.player.fight;
  const bool againstPlayer = fight.kind == kOccupyFight || fight.kind == kPlunderFight;
  // The request has to name the fight that is open now, by kind and by id. The lambda holds all
  // that settling changes, so nothing here is booked outside settleOnce.
  return settleOnce(call, againstPlayer && fight.id == call.form.id("fight_id"), [&] {
    const Outcome outcome = outcomeFromSurvivors(call);
    // A copy, unlike the reference `fight`: the report gets the gains as they stood before the
    // outcome was booked, while the reply below reads them afterwards.
    const Gains stake = fight.gains;
    const int fallen = bookOutcome(call.world, call.player, outcome);
    Player& city = call.world.player(fight.target);
    // Reported before defeatCity changes the city's occupier, stores and defence.
    reportCityFight(call.world, call.player, city, outcome.won, stake);
    if (outcome.won) {
      defeatCity(call.world, call.player, city);
      dealLottery(call.world, call.player);
    }
    return with(lotteryJson(fight), {{"soldier_die", fallen},
                                     {"lose_food", fight.foodCost},
                                     {"lose_coin", 0},
                                     {"general_exp_addition", fight.gains.heroExp},
                                     {"coin_addition", fight.gains.coin},
                                     {"food_addition", fight.gains.food},
                                     {"prestige_addition", fight.gains.prestige}});
  });
}

Json::Value redraw(const Call& call) {
  Fight& fight = call.player.fight;
  // Works only between a victory and the payment of its prize, which is why this action is among
  // those that leave the prize open.
  require(fight.prizeDue, Code::NoOpenFight);
  // Priced before the counter rises, so the price is worked out from the redraws made earlier.
  spendCash(call.player, redrawPrice(fight));
  ++fight.redraws;
  // The pick is from the full set of cards again, so the same card can come up twice; the new draw
  // replaces the old one.
  fight.drawnCard = call.world.pick(fight.cards);
  return merged(totalsJson(call.player), lotteryJson(fight));
}

Json::Value showArmy(const Call& call) {
  const Hero army = armyOpponent(call.tables, call.player).hero;
  return jsonObject({{"npc_type", army.type}, {"soldier_num", soldiersIn(army.formation)}});
}

Json::Value attackArmy(const Call& call) {
  return openFight(call.world, call.player, kArmyFight, call.form.id("general_id"), call.player.army,
                   armyOpponent(call.tables, call.player));
}

// What an army leaves behind, whether beaten or won over.
Json::Value takeArmyStores(const Call& call, const Gains& gains) {
  earn(call.player.coin, gains.coin);
  earn(call.player.food, gains.food);
  // The roll comes first, so a miss never touches the bag. The reply reports a stone only if the
  // roll hits and stow returns 0.
  const bool stone =
      call.world.roll(1, kShiftStoneOdds) == 1 && stow(call.world, call.player, tolvar::treasure_id::kShiftStone) == 0;
  dismissArmy(call.world, call.player);
  return jsonObject({{"coin_addition", gains.coin}, {"food_addition", gains.food}, {"inherit_stone", int{stone}}});
}

Json::Value settleArmyFight(const Call& call) {
  const Fight& fight = call.player.fight;
  // An army fight is matched by the hero who fights it, where a fight against a player is matched
  // by its id.
  return settleOnce(call, fight.kind == kArmyFight && fight.hero == call.form.id("player_general_id"), [&] {
    const Outcome outcome = outcomeFromFallen(call);
    const int fallen = bookOutcome(call.world, call.player, outcome);
    // After a defeat takeArmyStores is not called, so the army is not dismissed here; the reply
    // still carries the same three fields, all 0.
    const Json::Value stores = outcome.won
                                   ? takeArmyStores(call, fight.gains)
                                   : jsonObject({{"coin_addition", 0}, {"food_addition", 0}, {"inherit_stone", 0}});
    return with(stores, {{"soldier_die", fallen}, {"lottery_need_money", 0}});
  });
}

Json::Value embraceArmy(const Call& call) {
  const Gains gains = armyOpponent(call.tables, call.player).gains;
  // The price is taken before anything is handed out, so a refusal here leaves the army and its
  // stores where they are.
  spendCash(call.player, rules::embracePrice(call.player.level));
  // Kept in a variable because C++ does not fix the order in which arguments are evaluated: the
  // totals have to be read after the stores have been added.
  const Json::Value stores = takeArmyStores(call, gains);
  return merged(stores, totalsJson(call.player));
}

}  // namespace

// Confirming is not among the actions that leave a prize open, so runGameAction calls payPrize
// before confirmVictory runs.
GameActions fightActions() {
  return {
      {"fight_start", attackPlayer},
      {"fight_finished", settlePlayerFight},
      {"fight_finished_confirm", confirmVictory},
      {"refresh_fight_lottery", redraw},
      {"get_npc_info", showArmy},
      {"fight_with_npc", attackArmy},
      {"npc_fight_finished", settleArmyFight},
      {"embrace_npc", embraceArmy},
  };
}

}  // namespace sandbox
