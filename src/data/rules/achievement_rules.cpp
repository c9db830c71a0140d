/*
 * Measures an achievement goal in two numbers: what is needed and what has been done. Both
 * functions first run the same shape check, so a malformed goal needs at least 1 and stays at 0.
 */
#include "data/rules/achievement_rules.h"

#include <algorithm>

namespace tolvar::rules {
namespace {

// Any other goal can never be reached.
bool isWholePairsOfKnownCounters(const std::vector<int>& goal) {
  for (std::size_t pair = 0; pair < goal.size(); pair += 2) {
    if (goal[pair] < kClaimedCounter || goal[pair] > kFinishedCampaignsCounter) return false;
  }
  // An odd length would leave a counter without its target.
  return !goal.empty() && goal.size() % 2 == 0;
}

}  // namespace

int neededProgress(const std::vector<int>& goal) {
  if (!isWholePairsOfKnownCounters(goal)) return goal.size() < 2 ? 1 : std::max(goal[1], 1);
  const int counter = goal[0];
  const bool yesOrNo =
      counter == kArenaRankCounter || counter == kPassedLevelsCounter || counter == kFinishedCampaignsCounter;
  // Goals that are either met or not count as one step, because their target is a rank or an id
  // and not an amount.
  return yesOrNo ? 1 : goal[1];
}

int goalProgress(const std::vector<int>& goal, const AchievementCounters& counters) {
  if (!isWholePairsOfKnownCounters(goal)) return 0;
  int sum = 0;
  for (std::size_t pair = 0; pair + 1 < goal.size(); pair += 2) {
    const int counter = goal[pair];
    const int target = goal[pair + 1];
    if (counter == kClaimedCounter) {
      if (counters.claimedCount) return std::min(*counters.claimedCount, goal[1]);
    } else if (counter == kArenaRankCounter) {
      // This goal takes two pairs: the best and the worst place that count.
      const int place = counters.numbers[kArenaRankCounter];
      // With 30, 1, 30, 10 a place of 7 gives 1 and a place of 11 gives 0.
      return pair + 3 < goal.size() && target <= place && place <= goal[pair + 3];
    } else if (counter == kPassedLevelsCounter || counter == kFinishedCampaignsCounter) {
      const auto& done = counter == kPassedLevelsCounter ? counters.passedLevels : counters.finishedCampaigns;
      return std::ranges::find(done, target) != done.end();
    } else {
      // The cap stops a surplus from counting: 620 against a target of 500 adds 500. The shape
      // check and the branches above keep the index within `numbers`.
      sum += std::min(counters.numbers[static_cast<std::size_t>(counter)], target);
    }
  }
  return sum;
}

}  // namespace tolvar::rules
