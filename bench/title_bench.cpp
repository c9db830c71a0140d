// From starting ./play, with everything built, to the title's first frame that lacks none of its pictures, read from
// the game's frame log; and the longest wait between two frames on the way there, with the most processor time that
// the drawing thread spent on one of them.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/paths.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "tolvar::TitleLayer";
constexpr auto kLongestWait = std::chrono::seconds(90);

struct Frame {
  double at = 0;
  double processor = 0;
  int missing = 0;
  std::string firstLayer;
};

std::vector<Frame> readLog(const std::filesystem::path& file) {
  std::vector<Frame> frames;
  std::ifstream log(file);
  for (std::string line; std::getline(log, line);) {
    std::istringstream fields(line);
    Frame frame;
    if (fields >> frame.at >> frame.processor >> frame.missing >> frame.firstLayer) frames.push_back(frame);
  }
  return frames;
}

std::optional<std::size_t> titleFrame(const std::vector<Frame>& frames) {
  const auto found =
      std::ranges::find_if(frames, [](const Frame& frame) { return frame.firstLayer == kTitle && frame.missing == 0; });
  if (found == frames.end()) return std::nullopt;
  return static_cast<std::size_t>(found - frames.begin());
}

}  // namespace

int main() {
  const tolvar::test::TempDir home;
  const std::filesystem::path log = home.path() / "frames.txt";
  const double start = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
  const pid_t game = fork();
  if (game == 0) {
    setenv("TOLVAR_FRAME_LOG", log.c_str(), 1);
    const std::string play = (tolvar::test::sourceDir() / "play").string();
    const std::string folder = (home.path() / "home").string();
    execl(play.c_str(), play.c_str(), "--home", folder.c_str(), "--headless", "--mute", "--quit-after", "120",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  std::vector<Frame> frames;
  std::optional<std::size_t> title;
  for (const auto deadline = Clock::now() + kLongestWait; !title && Clock::now() < deadline;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(game, nullptr, WNOHANG) == game) break;
    frames = readLog(log);
    title = titleFrame(frames);
  }
  kill(game, SIGTERM);
  waitpid(game, nullptr, 0);
  if (!title) {
    std::fputs("the title never showed\n", stderr);
    return 1;
  }
  // The first frame's processor time holds the whole start of the game.
  double longest = 0, busiest = 0;
  for (std::size_t frame = 1; frame <= *title; ++frame) {
    longest = std::max(longest, frames[frame].at - frames[frame - 1].at);
    busiest = std::max(busiest, frames[frame].processor);
  }
  std::printf("title_ms: %.0f\n", frames[*title].at - start);
  std::printf("title_first_frame_ms: %.0f\n", frames.front().at - start);
  std::printf("title_longest_frame_ms: %.1f\n", longest);
  std::printf("title_busiest_frame_cpu_ms: %.1f\n", busiest);
  std::printf("title_frames: %zu\n", *title + 1);
}
