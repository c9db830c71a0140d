#include <set>

#include "engine/input/input.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/tutorial.h"
#include "tests/support/fight_steps.h"
#include "tests/support/tutorial_walk.h"

namespace tolvar::test {
namespace {

const std::vector<int> kCheckpoints{1, 4, 15, 35, 55, 75, 95, 118, 154, 165, 175, 188, 207};

class WholeTutorial : public Journey {
 protected:
  /// The steps that the server was given, without immediate repeats.
  std::vector<int> savedSteps() const {
    std::vector<int> steps;
    for (auto& request : server->requests("set_tutorial_process"))
      steps.push_back(std::stoi(request.fields["process"]));
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
  }

  void expectGraduate() {
    settle();
    const sandbox::Player graduate = player();
    EXPECT_EQ(graduate.tutorial, step::kFarewell);
    std::vector<int> built;
    for (const sandbox::Building& building : graduate.buildings) built.push_back(building.type);
    EXPECT_THAT(built, testing::UnorderedElementsAre(201000, 202000, 203000, 204000, 208000, 211000, 212000));
    EXPECT_EQ(graduate.heroes.size(), 2u);
    EXPECT_EQ(tutorialStep(), 0);
  }

  TutorialWalk walk{*this};
};

TEST_F(WholeTutorial, LeadsFromAnEmptyHomeThroughEveryStep) {
  std::set<int> seen;
  walk.onStep = [&](int step) {
    EXPECT_TRUE(seen.empty() || step > *seen.rbegin()) << step;
    seen.insert(step);
    snapshot("tutorial_" + std::to_string(step));
  };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
  EXPECT_EQ(seen.size(), 74u);
  EXPECT_EQ(savedSteps(), kCheckpoints);

  walk.quitAndReturn();
  EXPECT_FALSE(tutorial::isRunning());
}

// A checkpoint is saved as its step appears, so this leaves with each stage's last tap still undone.
TEST_F(WholeTutorial, ResumesAfterQuittingAtEachCheckpoint) {
  walk.begin();
  for (const int checkpoint : kCheckpoints) {
    SCOPED_TRACE(checkpoint);
    walk.playUntil([&] { return player().tutorial >= checkpoint; });
    walk.quitAndReturn();
    EXPECT_EQ(tutorial::isRunning(), checkpoint != step::kFarewell);
  }
  expectGraduate();
}

TEST_F(WholeTutorial, ResumesAfterQuittingWithSomethingHalfDone) {
  walk.begin();
  for (const int step : {step::kWelcome, step::kMarketPlace, step::kRecruit, step::kNextHero, step::kPickCity,
                         step::kAfterFight, step::kConfirmPurchase, step::kPlunder, step::kFarewell}) {
    SCOPED_TRACE(step);
    walk.playUntil([&] { return tutorialStep() == step; });
    walk.quitAndReturn();
  }
  walk.playToEnd();
  expectGraduate();
}

TEST_F(WholeTutorial, GoesOnAfterBothFightsAreLost) {
  int defeats = 0;
  walk.fight = [&] {
    loseFight(*this);
    ++defeats;
  };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
  EXPECT_EQ(defeats, 2);
  EXPECT_EQ(savedSteps(), kCheckpoints);
}

TEST_F(WholeTutorial, NoStrayKeyWheelOrDragTakesTheButtonFromUnderTheFocus) {
  walk.onStep = [&](int) {
    const auto* overlay = find<NewPlayerLayer>();
    const engine::Point focus = overlay->convertToWorldSpace(overlay->getFocusRect().center());
    pressBack();
    engine::input::postWheel(focus, -5);
    drag(focus, focus + engine::Point{focus.x > 400 ? -150 : 150, focus.y > 240 ? -100 : 100});
    settle();
  };
  walk.fight = [&] { winFight(*this); };
  walk.begin();
  walk.playToEnd();
  expectGraduate();
}

}  // namespace
}  // namespace tolvar::test
