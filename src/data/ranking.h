#pragma once

#include <string>

namespace tolvar {

/// The leaderboards. The number is sent to the server.
enum class Rankingtype : int { Level = 1, Gold = 2, PvpWins = 3, Achievement = 4, BattleProgress = 5 };

/// One row of a leaderboard.
struct PlayerRankingListInfo {
  int id = 0;
  std::string name;
  int photo = 0;
  int value = 0;  // what the list is ranked by
  int rank = 0;

  bool operator==(const PlayerRankingListInfo&) const = default;
};

}  // namespace tolvar
