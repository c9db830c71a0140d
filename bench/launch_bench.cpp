// From the start of the host's process to the first frame, which shows the logo.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/paths.h"

int main() {
  using namespace tolvar::test;
  using Clock = std::chrono::steady_clock;
  constexpr int kRounds = 5;

  // The program ends after that frame, so the figure holds the shutdown too. The first round also makes the sandbox's
  // world, which happens once for each player.
  const TempDir home;
  const std::string command = "java -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData -jar '" +
                              (binDir() / "tolvar-host.jar").string() + "' --headless --quit-after 0 --home '" +
                              home.path().string() + "'";
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) return EXIT_FAILURE;
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::printf("first_launch_ms: %.0f\n", times.front());
  std::ranges::sort(times);
  std::printf("launch_ms: %.0f\n", times[kRounds / 2]);
}
