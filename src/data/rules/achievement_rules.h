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

/// The wire names of the counters 1 to 33.
inline constexpr std::array<const char*, kLastNumberCounter> kCounterNames{
    "achievement_progress",
    "lord_level",
    "lord_official_position",
    "blue_general",
    "purple_general",
    "orange_general",
    "general_level",
    "general",
    "jxl",
    "friend",
    "coin",
    "money",
    "general_soul",
    "green_equipment",
    "blue_equipment",
    "purple_equipment",
    "orange_equipment",
    "white_equipment_strengthen",
    "green_equipment_strengthen",
    "blue_equipment_strengthen",
    "purple_equipment_strengthen",
    "orange_equipment_strengthen",
    "fight",
    "fight_win",
    "fight_fail",
    "capture_city",
    "city_captured",
    "pillage_city",
    "city_pillaged",
    "qualifying_ranking",
    "combat_evaluation_s",
    "combat_evaluation_a",
    "soldiers_one_combat",
};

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
