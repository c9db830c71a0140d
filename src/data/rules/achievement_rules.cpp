#include "data/rules/achievement_rules.h"

#include <algorithm>

namespace tolvar::rules {

int neededProgress(const std::vector<int>& goal) {
  if (goal.size() < 2) return 1;
  const int counter = goal[0];
  const bool yesOrNo =
      counter == kArenaRankCounter || counter == kPassedLevelsCounter || counter == kFinishedCampaignsCounter;
  return yesOrNo ? 1 : goal[1];
}

int goalProgress(const std::vector<int>& goal, const AchievementCounters& counters) {
  int sum = 0;
  for (std::size_t pair = 0; pair + 1 < goal.size(); pair += 2) {
    const int counter = goal[pair];
    const int target = goal[pair + 1];
    if (counter == kClaimedCounter) {
      if (counters.claimedCount) return std::min(*counters.claimedCount, goal[1]);
    } else if (counter == kArenaRankCounter) {
      // This goal takes two pairs: the best and the worst place that count.
      const int place = counters.numbers[kArenaRankCounter];
      return pair + 3 < goal.size() && target <= place && place <= goal[pair + 3];
    } else if (counter == kPassedLevelsCounter || counter == kFinishedCampaignsCounter) {
      const auto& done = counter == kPassedLevelsCounter ? counters.passedLevels : counters.finishedCampaigns;
      return std::ranges::find(done, target) != done.end();
    } else if (counter > 0 && counter <= kLastNumberCounter) {
      sum += std::min(counters.numbers[static_cast<std::size_t>(counter)], target);
    }
  }
  return sum;
}

}  // namespace tolvar::rules
