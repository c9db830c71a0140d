/*
 * Carries a fight from its opening to its prize. openFight records both formations and the
 * possible gains in player.fight, replacing the previous fight; bookOutcome then applies the
 * reported result and drops the gains of a lost fight. The gains are paid by payGains, either
 * directly or through payPrize once dealLottery has drawn a card. Because these steps share that
 * one record, they must run in this order and before another fight opens.
 */
#include "sandbox/rules/fights.h"

#include "sandbox/rules/bag.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/hospital.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

constexpr int kKillsPerSpirit = 20;
constexpr int kMostComboRate = 30;
constexpr Seconds kTimeBetweenArmies = Seconds{30} * 60;
// Cards that multiply the gains. dealLottery puts in all twelve, and items fill the remaining
// places.
constexpr std::array kMultiplierCards{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 5, 10};
constexpr int kBestCardRank = 3;
constexpr int kFirstRedrawPrice = 2;

void useStatuses(Player& player) {
  for (auto& [status, uses] : player.statuses) --uses;
  // A status goes with its last use, so those left in the map have at least one.
  std::erase_if(player.statuses, [](const auto& status) { return status.second <= 0; });
}

int removeFallen(const World& world, Player& player, Hero& hero, const Outcome::Counts& losses) {
  int total = 0;
  for (std::size_t index = 0; index < losses.size(); ++index) {
    Cell& cell = hero.formation[index];
    // A reported loss cannot exceed what stands in the cell now or what stood there when the fight
    // opened: 50 reported, 40 now and 30 at the opening give 30. Negative reports count as 0.
    const int lost = std::clamp(losses[index], 0, std::min(cell.count, player.fight.own[index].count));
    // Must come before the cell is emptied, since the code tells which soldiers fell.
    admitFallen(world, player, {cell.code, lost});
    cell.count -= lost;
    if (cell.count == 0) cell.code = 0;
    total += lost;
  }
  return total;
}

void countKills(Player& player, const Outcome::Counts& losses) {
  int kills = 0;
  for (std::size_t index = 0; index < losses.size(); ++index) {
    // Kills are capped by the enemy soldiers recorded at the opening.
    kills += std::clamp(losses[index], 0, player.fight.enemy[index].count);
  }
  int& record = player.tallies["soldiers_one_combat"];
  record = std::max(record, kills);
  // Kills short of a full 20 carry over to later fights: 15 kept and 50 new make 65, which gives 3
  // spirit and keeps 5.
  earn(player.spirit, (player.kills + kills) / kKillsPerSpirit);
  player.kills = (player.kills + kills) % kKillsPerSpirit;
}

std::vector<int> prizeItems(const Tables& tables, int playerLevel) {
  std::vector<int> items = tables.treasuresOfType(tolvar::treasure_type::kTavernCard);
  items.insert(items.end(), tables.books().begin(), tables.books().end());
  for (const auto& [type, info] : tables->getEquipmentInfoList()) {
    // Limits equipment to what the player's level can use and what has a price in money.
    if (info->getUseLv() <= playerLevel && isPrice(info->getBuyByMoney())) items.push_back(type);
  }
  std::erase_if(items, [&](int type) { return tables->getBaseItemInfo(type)->getRank() > kBestCardRank; });
  // Added after the rank filter, so it is always among the prizes and the list is never empty for
  // the draw.
  items.push_back(tolvar::treasure_id::kShiftStone);
  return items;
}

}  // namespace

Json::Value openFight(World& world, Player& player, FightKind kind, Uuid heroId, std::int64_t target,
                      const Opponent& opponent) {
  // The arena accepts a hero of the player's who is busy; other fights need a free one.
  const Hero& hero = kind == kArenaFight ? owned(player.heroes, heroId) : freeHero(player, heroId);
  Fight& fight = player.fight = {};
  fight.kind = kind;
  fight.id = world.newId();
  fight.hero = heroId;
  fight.target = target;
  fight.own = hero.formation;
  fight.enemy = opponent.hero.formation;
  fight.gains = opponent.gains;
  // Tower and arena fights cost no food; the others are refused when the player has too little.
  if (kind != kTowerFight && kind != kArenaFight) {
    fight.foodCost = rules::fightFoodCost(soldiersIn(hero.formation), hero.level);
    spend(player.food, fight.foodCost, Code::NotEnoughFood);
  }

  const bool army = kind == kArmyFight;
  // Half the opponent's level, up to 30: level 50 gives 25, and from level 60 on it stays at 30.
  // Both sides get the same rate.
  const int comboRate = std::min(opponent.hero.level / 2, kMostComboRate);
  Json::Value start = jsonObject({{"fight_id", fight.id},
                                  {"player", playerJson(world, player)},
                                  {"player_status", statusesJson(player)},
                                  {"player_general", heroJson(world.tables, hero)},
                                  {"player_battlearray", formationJson(fight.own)},
                                  {army ? "npc_general" : "other_general", heroJson(world.tables, opponent.hero)},
                                  {army ? "npc_battlearray" : "other_battlearray", formationJson(fight.enemy)},
                                  {"g_combo_rate", comboRate},
                                  {"s_combo_rate", comboRate}});
  // Counted down only after the answer is built, so a status on its last use is still listed for
  // this fight.
  useStatuses(player);
  return start;
}

int bookOutcome(World& world, Player& player, const Outcome& outcome) {
  Hero& hero = owned(player.heroes, player.fight.hero);
  const HeroStats stats(world.tables, hero);
  // The hero keeps at least 1 point: with a maximum of 200, a report of 0 stores 199 wounds.
  hero.wounds = stats.hpMax - std::clamp(outcome.heroHp, 1, stats.hpMax);
  // Emptied here, so a later payGains has nothing to pay for a lost fight.
  if (!outcome.won) player.fight.gains = {};
  ++player.tallies["fight"];
  ++player.tallies[outcome.won ? "fight_win" : "fight_fail"];
  countKills(player, outcome.enemyLosses);
  return removeFallen(world, player, hero, outcome.ownLosses);
}

Json::Value payGains(World& world, Player& player, int multiplier) {
  const Gains& gains = player.fight.gains;
  Hero& hero = owned(player.heroes, player.fight.hero);
  // Taken before anything is earned, for comparison with the values after the level-ups.
  const int oldSalary = salary(player);
  const int oldPalaceLimit = palaceLimit(world.tables, player);

  // Widened before multiplying, so the product cannot overflow an int.
  earn(player.coin, std::int64_t{gains.coin} * multiplier);
  earn(player.food, std::int64_t{gains.food} * multiplier);
  gainPrestige(world.tables, player, gains.prestige * multiplier);
  gainExp(world.tables, player.level, player.exp, gains.playerExp * multiplier);
  gainExp(world.tables, hero.level, hero.exp, gains.heroExp * multiplier);

  // The level-up panel lists every value that is not 0 as new.
  const auto ifNew = [](int value, int old) { return value == old ? 0 : value; };
  // The stats are computed anew here, so they include levels the hero has just gained.
  return with(attributesJson(HeroStats(world.tables, hero)),
              {{"general_level", hero.level},
               {"player_level", player.level},
               {"player_grade", player.grade},
               {"player_salary", ifNew(salary(player), oldSalary)},
               {"max_master_building_level", ifNew(palaceLimit(world.tables, player), oldPalaceLimit)}});
}

void dealLottery(World& world, Player& player) {
  Fight& fight = player.fight;
  const auto items = prizeItems(world.tables, player.level);
  fight.cards.assign(kMultiplierCards.begin(), kMultiplierCards.end());
  while (std::ssize(fight.cards) < rules::kLotteryCards) fight.cards.push_back(world.pick(items));
  world.shuffle(fight.cards);
  // Drawn from the whole set, so duplicates raise the odds: a multiplier of 2 has three cards, 10
  // has one.
  fight.drawnCard = world.pick(fight.cards);
  fight.prizeDue = true;
}

// Rises by 2 with each redraw: 2 for the first, 4 for the second, 6 for the third.
int redrawPrice(const Fight& fight) { return kFirstRedrawPrice * (fight.redraws + 1); }

Json::Value lotteryJson(const Fight& fight) {
  return jsonObject({{"award_list", jsonList(fight.cards)},
                     {"final_award", fight.drawnCard},
                     {"lottery_need_money", redrawPrice(fight)}});
}

void payPrize(World& world, Player& player) {
  Fight& fight = player.fight;
  // Reads and clears the mark in one step, so a repeated call pays nothing.
  if (!std::exchange(fight.prizeDue, false)) return;
  // The count that stow returns is ignored: an item that finds no room is lost, and the fight's
  // gains are paid all the same.
  if (rules::isItemCard(fight.drawnCard)) stow(world, player, fight.drawnCard);
  fight.confirmation = toText(payGains(world, player, rules::cardMultiplier(fight.drawnCard)));
}

void dismissArmy(const World& world, Player& player) {
  player.army = 0;
  player.nextArmy = world.now + kTimeBetweenArmies;
}

void freeCity(World& world, Player& city) {
  // The link is kept on both sides, so the city must leave the occupier's holdings before
  // occupiedBy is cleared. Without an occupier there is just the field to reset.
  if (Player* occupier = world.findPlayer(city.occupiedBy)) std::erase(occupier->holdings, city.id);
  city.occupiedBy = 0;
}

// One more for every ten full levels: level 9 allows 2, level 25 allows 4.
int holdingLimit(const Player& player) { return 2 + player.level / 10; }

}  // namespace sandbox
