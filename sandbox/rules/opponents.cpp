#include "sandbox/rules/opponents.h"

#include "sandbox/rules/heroes.h"
#include "sandbox/rules/offers.h"

namespace sandbox {
namespace {

constexpr int kLevelsPerSoldierRank = 12;
constexpr int kLevelsPerPhalanx = 6;
constexpr int kPlunderedPercent = 10;
constexpr int kMostPlunderPerLevel = 400;
constexpr int kCampaignSharePercent = 80;  // of the soldiers that a challenger leads at the city's level

// The game keeps heroes apart by their ids, and these belong to nobody.
constexpr Uuid kFirstOpponentId = Uuid{1} << 41;

Hero commander(const Tables& tables, int type, int level, int soldiers, int variety) {
  Hero hero = makeHero(tables, type, level);
  hero.id = kFirstOpponentId + type;
  hero.phalanxLimit = std::min(2 + level / kLevelsPerPhalanx, rules::kMaxPhalanxLimit);
  hero.formation = spreadSoldiers(soldiers, hero.phalanxLimit, soldierMix(level, variety));
  return hero;
}

// Experience is a share of a level, so that progress keeps pace with the tables.
int shareOfLevel(const Tables& tables, int level, int percent) {
  return std::max(1, tables.expToLeave(std::clamp(level, 1, 98)) * percent / 100);
}

}  // namespace

std::vector<int> soldierMix(int level, int variety) {
  const int rank = std::min(1 + level / kLevelsPerSoldierRank, 4);
  std::vector<int> codes;
  for (int offset = 0; offset < 3; ++offset) {
    codes.push_back(tolvar::soldierCode(static_cast<tolvar::SoldierType>(1 + (variety + offset) % 3), rank));
  }
  return codes;
}

Opponent campaignOpponent(const Tables& tables, int cityId) {
  const auto& city = known(tables->getBattleCityInfo(cityId));
  const auto& cities = tables->getBattleCityInfoList();
  const int step = static_cast<int>(std::distance(cities.begin(), cities.find(cityId)));
  const int level = std::max(1, city.getOpenCityLevel());
  // A share of what a player's first hero leads here, promoted once a battle: the first cities are a fair match for
  // the army that the tutorial leaves, which wins when it is led; the later ones ask for a better hero and soldiers.
  Hero challenger = makeHero(tables, firstRecruit(tables), level);
  challenger.quality += city.getBattleID() - cities.begin()->second->getBattleID();
  const int capacity = HeroStats(tables, challenger).capacity;
  const int soldiers = capacity * kCampaignSharePercent / 100;
  return {commander(tables, city.getNPCID(), level, soldiers, step),
          {.coin = 300 + 120 * step,
           .playerExp = shareOfLevel(tables, level, 135),
           .heroExp = shareOfLevel(tables, level, 135)}};
}

Opponent armyOpponent(const Tables& tables, const Player& player) {
  require(player.army != 0, Code::NoArmy);
  return {commander(tables, player.army, player.level, 50 + 9 * player.level, player.army),
          {.coin = 400 + 100 * player.level, .food = 600 + 80 * player.level}};
}

Opponent towerOpponent(const Tables& tables, int level) {
  const auto& floor = known(tables->getSkyLevelInfo(level));
  return {commander(tables, floor.getHeroId(), floor.getHeroLevel(), floor.getSoldierCount(), level),
          {.coin = floor.getRewardMoney(),
           .food = floor.getRewardFood(),
           .prestige = floor.getRewardPrestige(),
           .playerExp = floor.getRewardPlayerExp(),
           .heroExp = floor.getRewardHeroExp()}};
}

Opponent stateOpponent(const Tables& tables, int stateId) {
  const int level = 10 + 4 * stateId;
  const auto& recruits = tables.recruits();
  const int type = recruits[recruits.size() - 1 - static_cast<std::size_t>(stateId) % recruits.size()];
  return {commander(tables, type, level, 25 * level, stateId),
          {.coin = 200 * level,
           .food = 100 * level,
           .prestige = 4 * level,
           .playerExp = shareOfLevel(tables, level, 30),
           .heroExp = shareOfLevel(tables, level, 30)}};
}

Opponent playerOpponent(const Tables& tables, const Player& other, bool plunder) {
  Opponent opponent{defenderOf(other),
                    {.prestige = 20 + 3 * other.level, .heroExp = shareOfLevel(tables, other.level, 40)}};
  opponent.hero.wounds = 0;
  if (plunder) {
    const auto loot = [&](int store) {
      return std::min(store / 100 * kPlunderedPercent, kMostPlunderPerLevel * other.level);
    };
    opponent.gains.coin = loot(other.coin);
    opponent.gains.food = loot(other.food);
  }
  return opponent;
}

}  // namespace sandbox
