#pragma once

/// The arena's weekly award, which the award tab shows and the server pays.
namespace tolvar::rules {

inline constexpr int kArenaAwardTiers = 10;

/// The tier of last week's rank: ranks 1 to 5 have one each, then 6-10, 11-20, 21-50, 51-100 and 101-200; 0 is none.
constexpr int arenaAwardTier(int rank) {
  constexpr int kLastRanks[] = {5, 10, 20, 50, 100, 200};
  if (rank < 1) return 0;
  if (rank <= kLastRanks[0]) return rank;
  for (int step = 1; step < 6; ++step) {
    if (rank <= kLastRanks[step]) return kLastRanks[0] + step;
  }
  return 0;
}

}  // namespace tolvar::rules
