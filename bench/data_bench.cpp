/*
 * Loads the whole set of tables 21 times, timing each load by itself but counting instructions
 * over all of them, and gives up without printing figures if a load brings no heroes.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/instructions.h"
#include "data/game_info.h"
#include "tests/paths.h"

// The median time to read all the sample tables from their files.
int main() {
  constexpr int kRounds = 21;
  std::vector<double> milliseconds;
  const tolvar::bench::Instructions instructions;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const auto tables = tolvar::GameInfo::fromContentFolder(tolvar::test::contentDir());
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // This check falls outside the timed stretch, though inside the counted one.
    if (tables->getHeroInfoList().empty()) {
      std::fputs("the sample tables are missing\n", stderr);
      return 1;
    }
  }
  const auto counted = instructions.stop();
  std::ranges::sort(milliseconds);
  std::printf("tables_load_ms: %.1f\n", milliseconds[kRounds / 2]);
  tolvar::bench::printInstructions("tables_load_instructions", counted, kRounds);
}
