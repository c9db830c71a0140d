// The tutorial picks up where it was after the game's process has really ended: a new process, a new Java VM and a
// new sandbox on the same files.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "screens/city/main_game_layer.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/entry/selected_server_layer.h"
#include "tests/support/tutorial_walk.h"

namespace tolvar::test {
namespace {

constexpr const char* kPhaseVariable = "TOLVAR_RESTART_PHASE";
constexpr int kCheckpoint = 55;

class Restart : public Journey {
 protected:
  std::filesystem::path stepFile() const { return home.path() / "left_at_step"; }
  TutorialWalk walk{*this};
};

/// Runs this test again as a child process in one of its two phases, on the folder that both share.
int runChild(const std::filesystem::path& folder, const std::string& phase) {
  const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=Restart.ResumesAtTheSameStepInANewProcess";
  const std::string withEnvironment = "env " + std::string(kKeptFolderVariable) + "='" + folder.string() + "' " +
                                      kPhaseVariable + "=" + phase + " " + command + " >'" +
                                      (folder / (phase + ".log")).string() + "' 2>&1";
  const int status = std::system(withEnvironment.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Run by ctest, the test plays two lives of the game in two child processes; each child is this test in one phase.
TEST_F(Restart, ResumesAtTheSameStepInANewProcess) {
  const char* phase = std::getenv(kPhaseVariable);
  if (!phase) {
    const TempDir folder;
    EXPECT_EQ(runChild(folder.path(), "leave"), 0);
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "left_at_step"));
    EXPECT_EQ(runChild(folder.path(), "return"), 0) << std::ifstream(folder.path() / "return.log").rdbuf();
    return;
  }
  if (std::string(phase) == "leave") {
    walk.begin();
    walk.playUntil([&] { return player().tutorial >= kCheckpoint; });
    // Where a return within this process resumes is where a new process must resume.
    walk.quitAndReturn();
    std::ofstream(stepFile()) << tutorialStep() << '\n';
    // The process ends at once, as when the window is closed: nothing is tidied up.
    std::_Exit(0);
  }
  int leftAt = 0;
  std::ifstream(stepFile()) >> leftAt;
  ASSERT_NE(leftAt, 0);
  launch();
  waitForTitleButtons();
  tap("mitLogin");
  tap("mitLogin");
  waitFor<SelectedServerLayer>();
  tap("misOKMenuItem");
  waitFor<MainGameLayer>();
  settle();
  EXPECT_TRUE(tutorial::isRunning());
  EXPECT_EQ(tutorialStep(), leftAt);
}

}  // namespace
}  // namespace tolvar::test
