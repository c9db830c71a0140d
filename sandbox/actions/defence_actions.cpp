// The garrison, the army flag and occupation.
#include "data/rules/city_rules.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/cycles.h"
#include "sandbox/rules/fights.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// Handles the hero who guards the palace, the repair of the city's defence, the shared army flag
// and cities held by other players. A flag gathers heroes of several players, so a hero's duty and
// the flag's member list must change together. currentFlag and recallFromFlag run a flag's cycle
// before they judge its state. Occupation is kept on both sides, as occupiedBy on the city and
// holdings on the holder.
constexpr int kCoinPerDefence = 1;
constexpr int kLiberationPrestige = 10;

Json::Value changeDefender(const Call& call) {
  // Called for its check alone; the building itself is not needed.
  ownedBuilding(call.player, call.form.id("building_id"), kPalace);
  Hero& chosen = freeHero(call.player, call.form.id("general_id"));
  // The old defender is released before the new one is marked, so defenderOf is never asked while
  // two heroes have that duty.
  owned(call.player.heroes, defenderOf(call.player).id).duty = rules::kHeroFree;
  chosen.duty = rules::kHeroDefending;
  return {};
}

// The price covers the whole gap up to the limit: a defence of 380 under a limit of 500 costs 120
// coins.
int reinforcementPrice(const Player& player) {
  return (defenceLimit(player, palaceLevel(player)) - defenceOf(player)) * kCoinPerDefence;
}

Json::Value showDefence(const Call& call) {
  const Player& player = call.player;
  return jsonObject({{"city_defence", defenceOf(player)},
                     {"city_defence_max", defenceLimit(player, palaceLevel(player))},
                     {"next_max", defenceLimit(player, palaceLevel(player) + 1)},
                     {"effect", defenceEffect(player)},
                     {"needed_coin", reinforcementPrice(player)}});
}

Json::Value reinforce(const Call& call) {
  require(call.player.defenceDamage > 0, Code::AtMaximum);
  // The price comes from the present gap, so it has to be worked out before the damage is cleared.
  spendCoin(call.player, reinforcementPrice(call.player));
  call.player.defenceDamage = 0;
  // Built after the repair, so the panel gets the new defence and the next price.
  return merged(totalsJson(call.player), showDefence(call));
}

// The owner is passed separately because the flag may belong to someone other than the caller.
Building& currentFlag(World& world, Player& owner, Uuid id) {
  Building& flag = ownedBuilding(owner, id, kArmyFlag);
  runCycle(world, owner, flag);
  return flag;
}

// "other_id" always names the sender, so only the building says whose flag it is.
Json::Value joinFlag(const Call& call) {
  const Uuid id = call.form.id("building_id");
  Building& flag = currentFlag(call.world, ownerOfBuilding(call.world, call.player, id), id);
  require(flag.flagState == kFlagGathering, Code::FlagNotReady);
  // A player can have one hero at a flag; a second one is refused with the same code as a full
  // flag.
  require(
      std::ssize(flag.members) < rules::kArmyFlagPlaces && !findBy(flag.members, &FlagMember::player, call.player.id),
      Code::FlagFull);
  // Taken after the flag's own checks, and nothing is changed until all of them have passed.
  Hero& hero = freeHero(call.player, call.form.id("general_id"));
  hero.duty = rules::kHeroAtArmyFlag;
  flag.members.push_back({call.player.id, call.player.nickname, hero.id, hero.type});
  return {};
}

Json::Value recallFromFlag(const Call& call) {
  Hero& hero = call.hero();
  // A hero who is already free is accepted, so recalling him twice does no harm.
  require(hero.duty == rules::kHeroAtArmyFlag || hero.duty == rules::kHeroFree, Code::HeroBusy);
  // The hero does not record which flag he is at, and it may be another player's, so every
  // building is searched.
  for (Player* owner : call.world.everyone()) {
    for (Building& flag : owner->buildings) {
      if (!findBy(flag.members, &FlagMember::hero, hero.id)) continue;
      runCycle(call.world, *owner, flag);
      require(flag.flagState != kFlagAway, Code::HeroBusy);
      // Looked up again because running the cycle may already have sent the members home.
      if (findBy(flag.members, &FlagMember::hero, hero.id)) leaveFlag(call.world, flag, hero.id);
    }
  }
  hero.duty = rules::kHeroFree;
  return {};
}

Json::Value startConquest(const Call& call) {
  Building& flag = currentFlag(call.world, call.player, call.form.id("building_id"));
  // An empty flag cannot set out.
  require(flag.flagState == kFlagGathering && !flag.members.empty(), Code::FlagNotReady);
  flag.flagState = kFlagAway;
  // The time away counts from this moment and not from when the gathering began.
  flag.cycleStart = call.world.now;
  return cycleJson(call.tables, flag);
}

Json::Value occupation(const Call& call) {
  return jsonObject({{"is_occupied", int{call.player.occupiedBy != 0}},
                     {"occupy_num", call.player.holdings.size()},
                     {"occupy_num_max", holdingLimit(call.player)},
                     {"npc_state", call.player.army}});
}

Json::Value listHoldings(const Call& call) {
  const auto holdingJson = [&](Uuid id) {
    const Player& city = call.world.player(id);
    return jsonObject({{"other_id", id},
                       {"other_level", city.level},
                       {"other_nickname", city.nickname},
                       {"other_city_level", palaceLevel(city)},
                       {"can_get_coin", summedProfit(call.tables, city, kMarket)},
                       {"can_get_food", summedProfit(call.tables, city, kFarm)}});
  };
  return with(occupation(call), {{"detail", jsonList(call.player.holdings, holdingJson)}});
}

// Depends on the markets of the occupied city, not on those of the player who pays.
int liberationCost(const Call& call, const Player& city) {
  return rules::liberationCost(summedProfit(call.tables, city, kMarket));
}

// Giving up a city that one holds is free.
Json::Value liberate(const Call& call) {
  Player& city = call.other();
  require(city.occupiedBy != 0, Code::NotOccupied);
  // Worked out before freeCity, while occupiedBy still names the holder.
  const int prestige = city.occupiedBy == call.player.id ? 0 : kLiberationPrestige;
  // Paid before the city is freed, so a player who cannot pay leaves it occupied.
  if (city.occupiedBy != call.player.id) spendCoin(call.player, liberationCost(call, city));
  gainPrestige(call.tables, call.player, prestige);
  freeCity(call.world, city);
  return with(totalsJson(call.player), {{"gain_food", 0}, {"gain_prestige", prestige}});
}

}  // namespace

GameActions defenceActions() {
  return {
      {"building_general", changeDefender},
      {"get_city_defence", showDefence},
      {"reinforce_city_defence", reinforce},
      {"join_armyflag", joinFlag},
      {"recall_armyflag", recallFromFlag},
      {"start_conquest", startConquest},
      {"get_occupy_info", occupation},
      {"get_occupy_detail", listHoldings},
      {"get_liberation_cost",
       [](const Call& call) {
         return jsonObject({{"cost", liberationCost(call, call.other())}});
       }},
      {"liberate", liberate},
  };
}

}  // namespace sandbox
