#include "screens/common/tutorial/new_player_model.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using Tutorial = Journey;

TEST_F(Tutorial, LeadsFromTheWelcomeToTheTavernAndResumesAtItsCheckpoint) {
  signIn(sandbox::Stage::Named);
  enterCity();
  const auto follow = [&](std::initializer_list<int> steps, bool pictured = false) {
    for (const int step : steps) {
      waitUntil([&] { return tutorialStep() == step; }, "step " + std::to_string(step));
      runFor(0.4f);
      if (pictured) snapshot("tutorial_" + std::to_string(step));
      followTutorial(step);
    }
  };
  follow({1, 2, 3, 4, 10, 11, 13, 14, 15}, true);
  follow({30, 31});
  EXPECT_EQ(player().tutorial, 15);

  signInAgain();
  enterCity();
  tapAt({20, 20});
  pressBack();
  EXPECT_FALSE(find("pCancelMenuItem")) << "only the focus answers";
  follow({30, 31, 32, 32, 34, 35, 50, 51, 52, 52, 54, 55});
  follow({70}, true);
  runFrames(2);
  snapshot("tutorial_71");

  std::map<int, int> positions;
  for (const sandbox::Building& building : player().buildings) positions[building.type] = building.position;
  EXPECT_EQ(positions[202000], 703);
  EXPECT_EQ(positions[203000], 1503);
  EXPECT_EQ(positions[208000], 1507);
  EXPECT_EQ(player().tutorial, 55);
  EXPECT_EQ(tutorialStep(), 71);
}

}  // namespace
}  // namespace tolvar::test
