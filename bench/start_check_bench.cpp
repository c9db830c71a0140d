// A start of the host's process with every shipped file among its downloads, against one with none, and one with 10,000
// damaged files that the record lists: the start checks its downloads before its first frame. Each start finds the
// downloads' pages out of the system's cache, as after a reboot, so that the check reads them from the disk.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;
constexpr int kDamagedFiles = 10'000;

// Every shipped file of the content's folders, where a download of it lands, and the record listing it; the files at
// the top are the pack's own, which the game never looks for among downloads.
void fillDownloads(const fs::path& downloads) {
  const fs::path content = tolvar::test::contentDir();
  fs::create_directories(downloads);
  std::ofstream record(downloads / "res.txt");
  record << "1,1\n";
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    const fs::path relative = fs::relative(entry.path(), content);
    if (!entry.is_regular_file() || relative.parent_path().empty()) continue;
    fs::copy_file(entry.path(), downloads / relative.filename(), fs::copy_options::overwrite_existing);
    record << relative.generic_string() << ",1\n";
  }
}

// Files that the record lists and that the start sets aside, each an empty table.
void fillDamagedDownloads(const fs::path& downloads) {
  fs::create_directories(downloads);
  std::ofstream record(downloads / "res.txt");
  record << "1,1\n";
  for (int index = 0; index < kDamagedFiles; ++index) {
    const std::string name = "damaged_" + std::to_string(index) + ".ini";
    const std::ofstream empty(downloads / name);
    record << "ini/" << name << ",1\n";
  }
}

std::size_t setAsideIn(const fs::path& downloads) {
  std::size_t setAside = 0;
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(downloads / "set-aside", none)) setAside += entry.is_regular_file();
  return setAside;
}

// Writes the folder's files out and drops their pages from the system's cache.
void dropFromCache(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const int file = open(entry.path().c_str(), O_RDONLY);
    if (file < 0) continue;
    fdatasync(file);
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    close(file);
  }
}

// Milliseconds from the start of the host's process to its end after its first frame, the logo.
double start(const fs::path& home) {
  dropFromCache(home);
  const std::string command = "java -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData -jar '" +
                              (tolvar::test::binDir() / "tolvar-host.jar").string() +
                              "' --headless --quit-after 0 --home '" + home.string() + "' > /dev/null 2>&1";
  const auto begun = Clock::now();
  if (std::system(command.c_str()) != 0) std::exit(EXIT_FAILURE);
  return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

int main() {
  // The first start of each home also makes the sandbox's world; the empty home's first start is left out for that.
  const tolvar::test::TempDir empty, full;
  start(empty.path());
  std::vector<double> emptyTimes;
  for (int round = 0; round < kRounds; ++round) emptyTimes.push_back(start(empty.path()));

  fillDownloads(full.path() / "downloads");
  const double first = start(full.path());
  std::vector<double> fullTimes;
  for (int round = 0; round < kRounds; ++round) fullTimes.push_back(start(full.path()));

  const tolvar::test::TempDir damaged;
  fillDamagedDownloads(damaged.path() / "downloads");
  const double damagedTime = start(damaged.path());

  std::printf("start_empty_downloads_ms: %.0f\n", median(emptyTimes));
  std::printf("start_full_downloads_first_ms: %.0f\n", first);
  std::printf("start_full_downloads_ms: %.0f\n", median(fullTimes));
  // None of them is set aside: the check is no stricter than the game.
  std::printf("start_full_downloads_set_aside: %zu\n", setAsideIn(full.path() / "downloads"));
  std::printf("start_damaged_downloads_ms: %.0f\n", damagedTime);
  std::printf("start_damaged_downloads_set_aside: %zu\n", setAsideIn(damaged.path() / "downloads"));
}
