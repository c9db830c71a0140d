// Counts the instructions that a stretch of a benchmark runs, when the benchmark runs under callgrind: wall-clock times
// drift by half on a busy machine, instruction counts by a fraction of a percent. "./check bench" runs each benchmark
// that can do without a Java VM once more that way.
#pragma once

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace tolvar::bench {

/// Whether this run counts instructions; it is then too slow for its times to mean anything.
inline bool countsInstructions() { return RUNNING_ON_VALGRIND && std::getenv("TOLVAR_CALLGRIND_OUT"); }

/// From construction to `stop`, across all threads.
class Instructions {
 public:
  Instructions() {
    if (countsInstructions()) CALLGRIND_ZERO_STATS;
  }

  /// Nothing unless this run counts instructions.
  std::optional<double> stop() const {
    if (!countsInstructions()) return std::nullopt;
    CALLGRIND_DUMP_STATS;
    return totalOfNewestDump();
  }

 private:
  // Callgrind writes each dump beside the file that it was told of, with the dump's number after a dot.
  static std::optional<double> totalOfNewestDump() {
    const std::filesystem::path out = std::getenv("TOLVAR_CALLGRIND_OUT");
    const std::string stem = out.filename().string() + ".";
    std::optional<std::filesystem::path> newest;
    long newestNumber = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out.parent_path())) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with(stem)) continue;
      const long number = std::strtol(name.c_str() + stem.size(), nullptr, 10);
      if (number > newestNumber) newest = entry.path(), newestNumber = number;
    }
    if (!newest) return std::nullopt;
    std::ifstream dump(*newest);
    // "totals" sums the costs that the dump holds, those since the stats were zeroed. "summary", which comes first,
    // also holds what other threads ran before that: a picture worker's whole decoding, in a program with one.
    for (std::string line; std::getline(dump, line);) {
      if (line.starts_with("totals:")) return std::stod(line.substr(line.find(':') + 1));
    }
    return std::nullopt;
  }
};

/// Prints `name: value` when the run counts instructions.
inline void printInstructions(const char* name, std::optional<double> count, double per = 1) {
  if (count) std::printf("%s: %.0f\n", name, *count / per);
}

}  // namespace tolvar::bench
