#pragma once

#include <array>
#include <optional>
#include <vector>

/// How far a player is towards an achievement's goal, a list of (counter, target) pairs.
namespace tolvar::rules {

inline constexpr int kClaimedCounter = 1;
inline constexpr int kArenaRankCounter = 30;
inline constexpr int kLastNumberCounter = 33;
inline constexpr int kPassedLevelsCounter = 34;
inline constexpr int kFinishedCampaignsCounter = 35;

/// A player's figures that goals are measured against.
struct AchievementCounters {
  std::array<int, kLastNumberCounter + 1> numbers{};  // By counter; index 0 is unused.
  std::vector<int> passedLevels;
  std::vector<int> finishedCampaigns;
  std::optional<int> claimedCount;  // Empty while the claimed achievements are not known.
};

int neededProgress(const std::vector<int>& goal);
int goalProgress(const std::vector<int>& goal, const AchievementCounters& counters);

}  // namespace tolvar::rules
