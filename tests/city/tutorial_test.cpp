/*
 * Checks the new player's tutorial against the sandbox server, both as it is played and as it is
 * resumed. The first test acts out the steps and signs in again halfway, to see which step was
 * saved and where play goes on. The second changes the stored player, signs in and reads the
 * shared tutorial model, which works out the starting step from the saved step and from what the
 * player owns or has done.
 */
#include "engine/input/input.h"
#include "sandbox/rules/city.h"
#include "screens/common/tutorial/new_player_model.h"
#include "tests/support/city_steps.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using Tutorial = Journey;

TEST_F(Tutorial, LeadsFromTheWelcomeToTheTavernAndResumesAtItsCheckpoint) {
  signIn(sandbox::Stage::Named);
  enterCity();
  // Waits for each step to come up before acting on it. A step listed twice, such as 32 or 52, is
  // acted on twice, and the tutorial must be at that step both times.
  const auto follow = [&](std::initializer_list<int> steps, bool pictured = false) {
    for (const int step : steps) {
      waitUntil([&] { return tutorialStep() == step; }, "step " + std::to_string(step));
      runFor(0.4f);
      if (pictured) snapshot("tutorial_" + std::to_string(step));
      // The ringed buttons carry their words under their faces, where the ring leaves them readable.
      if (step == 14) expectButtonWords(*this, {"pConfirmMenuItem", "pCancelMenuItem"});
      followTutorial(step);
    }
  };
  waitUntil([&] { return tutorialStep() == 1; }, "the welcome");
  for (int turn = 0; turn < 10; ++turn) engine::input::postWheel({400, 240}, -1);
  runFor(0.4f);
  ASSERT_EQ(tutorialStep(), 1) << "the wheel skips no lines";
  follow({1, 2, 3, 4, 10, 11, 13, 14, 15}, true);
  follow({30, 31});
  // Steps 30 and 31 were played but not saved, which is why the next login starts at 30 again.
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
  expectButtonWords(*this, {"pUpgradeMenuItem", "pBuildingFunctionMenuItem"});

  // A building that was never built reads as position 0 from the map, so its check fails without a
  // separate lookup.
  std::map<int, int> positions;
  for (const sandbox::Building& building : player().buildings) positions[building.type] = building.position;
  EXPECT_EQ(positions[202000], 703);
  EXPECT_EQ(positions[203000], 1503);
  EXPECT_EQ(positions[208000], 1507);
  EXPECT_EQ(player().tutorial, 55);
  EXPECT_EQ(tutorialStep(), 71);
}

TEST_F(Tutorial, ResumesByTheSavedStepAndWhatThePlayerHasDone) {
  using sandbox::Player;
  using Edit = std::function<void(Player&)>;
  const auto without = [](int type) -> Edit {
    // The type is captured by value because the returned edit outlives this call.
    return [type](Player& player) { std::erase_if(player.buildings, [&](auto& built) { return built.type == type; }); };
  };
  const Edit nothing = [](Player&) {};
  const Edit smallPalace = [](Player& player) { sandbox::requiredBuilding(player, 201000).level = 1; };
  const Edit oneHero = [](Player& player) { player.heroes.resize(1); };
  const Edit noArmy = [](Player& player) { player.heroes.back().formation = {}; };
  const Edit noBattle = [](Player& player) { player.battlesFought.clear(), player.cityGrades.clear(); };
  const Edit gold = [](Player& player) { player.gold = 10; };
  const Edit noClaim = [](Player& player) { player.claimedAchievements.clear(); };
  constexpr int kOver = 0;
  // Each row takes something from a player who has reached every goal.
  const struct {
    // The saved step before the login, the edit, then the expected starting step and saved step
    // after it. With 4 saved and nothing undone, play starts at 30 and 15 is saved; without
    // building 202000 it falls back to 10 and 4 stays.
    int login;
    Edit undo;
    int start, saved;
  } cases[] = {
      {0, nothing, 1, 0},
      {1, smallPalace, 2, 1},
      {1, nothing, 10, 4},
      {4, smallPalace, 2, 1},
      {4, without(202000), 10, 4},
      {4, nothing, 30, 15},
      {15, without(202000), 10, 4},
      {15, nothing, 50, 35},
      {35, without(203000), 30, 15},
      {35, nothing, 70, 55},
      {60, without(208000), 50, 35},
      {55, oneHero, 70, 55},
      {55, nothing, 90, 75},
      {75, oneHero, 70, 55},
      {75, nothing, 110, 95},
      {100, without(204000), 90, 75},
      {95, nothing, 140, 118},
      {118, noArmy, 110, 95},
      {118, nothing, 160, 154},
      {154, noBattle, 140, 118},
      {154, nothing, 170, 165},
      {165, gold, 160, 154},
      {165, nothing, 180, 175},
      {175, without(211000), 170, 165},
      {180, nothing, 180, 180},
      {188, noClaim, 200, 188},
      {190, nothing, kOver, 207},
      {207, noClaim, kOver, 207},
  };

  signIn(sandbox::Stage::Graduate);
  // A copy, since each login may change the stored player; every row starts again from it.
  const Player graduate = player();
  const NewPlayerModel3Object& model = *NewPlayerModel3Object::sharedNewPlayerModel3Object();
  for (const auto& example : cases) {
    SCOPED_TRACE("row " + std::to_string(&example - cases));
    editPlayer([&](Player& player) {
      player = graduate;
      player.tutorial = example.login;
      // Comes last, as the assignment of the graduate would overwrite it.
      example.undo(player);
    });
    signInAgain();
    // The starting step counts only when the model wants the tutorial at all; otherwise the row
    // expects kOver.
    EXPECT_EQ(model.getNeedNewPlayerLayer() ? model.getStartStep() : kOver, example.start);
    EXPECT_EQ(player().tutorial, example.saved);
  }

  // The model lives on from one login to the next; what it found of one player is not the next one's.
  editPlayer([&](Player& player) {
    player = graduate;
    player.tutorial = 55;
    oneHero(player);
    player.stacks.clear();
  });
  signInAgain();
  ASSERT_FALSE(model.getExistHeroCard()) << "a player without treasures has no hero card to open";
  editPlayer([&](Player& player) {
    player = graduate;
    player.tutorial = 55;
  });
  signInAgain();
  EXPECT_TRUE(model.getExistHeroCard());

  // The same saved step moves on to 35 in the table above. Here the request for the buildings is
  // refused, so 15 must stay.
  editPlayer([](Player& player) { player.tutorial = 15; });
  server->inject("get_player_building", sandbox::Fault::refuse(31));
  signInAgain();
  EXPECT_FALSE(model.getNeedNewPlayerLayer()) << "a failed check leaves the tutorial for the next login";
  EXPECT_EQ(player().tutorial, 15);
}

}  // namespace
}  // namespace tolvar::test
