#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/base/files.h"
#include "engine/graphics/image.h"
#include "tests/paths.h"

namespace tolvar::test {
namespace {

using testing::HasSubstr;

/// Runs the host as a program of its own, as ./play does.
class HostProgram : public testing::Test {
 protected:
  /// Answers the exit code. The output is read to its end, which a sandbox left behind would hold open.
  /// `onLine` hears the output so far at the end of each line.
  int run(const std::string& flags, const std::function<void(const std::string&)>& onLine = {}) {
    const std::string command = "cd '" + home_.path().string() + "' && " + sanitizerSetup() + "java -jar '" +
                                (binDir() / "tolvar-host.jar").string() + "' --home . --headless " + flags + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    output_.clear();
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) {
      output_ += static_cast<char>(byte);
      if (byte == '\n' && onLine) onLine(output_);
    }
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// A sanitized library can only be loaded by a program that began with the sanitizer's runtime. The runtime finds
  /// the C++ library's throw when it starts, and the Java VM would load that only later.
  static std::string sanitizerSetup() {
#if defined(__SANITIZE_ADDRESS__)
    return "LD_PRELOAD=libasan.so.8:libstdc++.so.6 ASAN_OPTIONS=handle_segv=0:detect_leaks=0 ";
#elif defined(__SANITIZE_THREAD__)
    return "LD_PRELOAD=libtsan.so.2:libstdc++.so.6 TSAN_OPTIONS=handle_segv=0:report_bugs=0 ";
#else
    return "";
#endif
  }

  TempDir home_;
  std::string output_;
};

TEST_F(HostProgram, BadInputGivesOneClearLineAndExitCode2) {
  const std::pair<const char*, const char*> kCases[] = {
      {"--colour", "unknown flag \"--colour\""},
      {"--size", "--size needs a value"},
      {"--size 0x5", "not \"0x5\""},
      {"--quit-after soon", "a number of seconds"},
      {"--server http://a", "without scheme"},
      {"--server a --demo", "does not go with --server"},
      {"--content nowhere", "no baked content in"},
      {"--home /dev/null/home", "cannot keep your files"},
  };
  for (const auto& [flags, message] : kCases) {
    EXPECT_EQ(run(flags), 2) << flags;
    EXPECT_THAT(output_, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(output_, '\n'), 1) << output_;
  }
  EXPECT_EQ(run("--help"), 0);
  EXPECT_THAT(output_, HasSubstr("--quit-after SECONDS"));
}

TEST_F(HostProgram, PlaysWithItsSandboxSavesTheLastFrameAndLeavesNothingRunning) {
  EXPECT_EQ(run("--demo --size 400x240 --quit-after 0.2 --screenshot last.png"), 0) << output_;
  EXPECT_THAT(output_, HasSubstr("Password: "));
  const auto picture = engine::Image::decode(engine::files::readPath(home_.path() / "last.png").value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 400);
  EXPECT_EQ(picture->height, 240);

  EXPECT_EQ(run("--server 127.0.0.1 --quit-after 0 --screenshot /dev/null/last.png"), 1);
  EXPECT_THAT(output_, HasSubstr("cannot write the screenshot"));
}

// Damaged maps are refused by a throw inside the library, which is caught; a damaged test fight ends the start.
TEST_F(HostProgram, DamagedContentGivesAClearLineAndAFailureOnlyWhenNothingCanStart) {
  for (int map = 1; map <= 5; ++map) {
    engine::files::writeAtomically(home_.path() / "downloads" / ("map_00" + std::to_string(map) + ".tmx"), "<map/>");
  }
  EXPECT_EQ(run("--test-fight --quit-after 1"), 0) << output_;
  EXPECT_THAT(output_, HasSubstr("cannot use the map"));

  engine::files::writeAtomically(home_.path() / "downloads" / "fight_config.ini", "\xEF\xBB\xBF[Left]\r\nid=9\r\n");
  EXPECT_EQ(run("--test-fight --quit-after 5"), 1) << output_;
  EXPECT_THAT(output_, HasSubstr("does not describe both armies"));
  EXPECT_THAT(output_, HasSubstr("could not start"));
}

/// The process of this program that runs in this folder; 0 when there is none.
pid_t findProcess(const std::string& program, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::error_code error;
    const std::string line((std::istreambuf_iterator<char>(std::ifstream(entry.path() / "cmdline").rdbuf())), {});
    if (line.find(program) == std::string::npos) continue;
    if (std::filesystem::equivalent(std::filesystem::read_symlink(entry.path() / "cwd", error), folder, error))
      return static_cast<pid_t>(std::atoi(entry.path().filename().c_str()));
  }
  return 0;
}

// A sandbox that dies under a running game is a server that has gone, and the player is told so.
TEST_F(HostProgram, TellsThePlayerWhenItsSandboxDies) {
  bool killed = false;
  EXPECT_EQ(run("--demo --quit-after 1.5",
                [&](const std::string& output) {
                  if (killed || output.find("Password: ") == std::string::npos) return;
                  const pid_t sandbox = findProcess("tolvar-sandbox", home_.path());
                  ASSERT_NE(sandbox, 0);
                  killed = ::kill(sandbox, SIGKILL) == 0;
                }),
            0)
      << output_;
  EXPECT_TRUE(killed);
  EXPECT_THAT(output_, HasSubstr("Server gone: The game's local server has stopped"));
}

}  // namespace
}  // namespace tolvar::test
