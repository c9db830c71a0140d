/*
 * Works out campaign progress from the grades a player has earned in cities. Nothing is stored per
 * battle: progress is counted anew from its cities, and a battle opens by the progress of the one
 * before it.
 */
#include "sandbox/rules/campaign.h"

#include "sandbox/state/lists.h"

namespace sandbox {

std::vector<const tolvar::BattleCityInfo*> citiesOf(const Tables& tables, int battleId) {
  std::vector<const tolvar::BattleCityInfo*> cities;
  for (const auto& [id, city] : tables->getBattleCityInfoList()) {
    if (city->getBattleID() == battleId) cities.push_back(city.get());
  }
  return cities;
}

bool isConquered(const Player& player, int cityId) {
  return countAt(player.cityGrades, cityId) >= rules::kPassingGrade;
}

int battleProgress(const Tables& tables, const Player& player, int battleId) {
  const auto cities = citiesOf(tables, battleId);
  const auto conquered =
      std::ranges::count_if(cities, [&](auto* city) { return isConquered(player, city->getCityID()); });
  // Rounds down, so 3 of 7 gives 42 and 100 means every city. A battle without cities counts as
  // complete, which lets a battle with no real predecessor open by level alone.
  return cities.empty() ? 100 : static_cast<int>(100 * conquered / std::ssize(cities));
}

bool isBattleOpen(const Tables& tables, const Player& player, int battleId) {
  const auto& battle = known(tables->getBattleInfo(battleId));
  return player.level >= battle.getOpenLockLevel() && battleProgress(tables, player, battle.getPreBattle()) == 100;
}

}  // namespace sandbox
