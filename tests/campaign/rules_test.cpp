/*
 * Checks the campaign road's small rules through static calls, then tries the level gate and the
 * story dialogue under the test fixtures. The gate test signs in once and swaps the battle in the
 * shared model; the dialogue test puts real layers on a stage and counts their callbacks.
 */
#include "net/game_state.h"
#include "screens/campaign/road/battle_dialog_layer.h"
#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/road/map_rules.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using engine::Point;

TEST(MapRules, TheIntroductionGoesIntoTheLargestQuarter) {
  // The four outer cities show the axes decided apart: x 100 gives 80 and 700 gives 250, y 100
  // gives 100 and 400 gives 135. The exact middle of the screen has an answer of its own.
  const std::pair<Point, Point> cases[] = {{{100, 400}, {80, 135}},
                                           {{100, 100}, {80, 100}},
                                           {{700, 100}, {250, 100}},
                                           {{700, 400}, {250, 135}},
                                           {{400, 240}, {-50, 240}}};
  for (const auto& [city, corner] : cases) EXPECT_EQ(introductionPosition(city), corner) << city.x << "," << city.y;
}

TEST(MapRules, AFirstLineIsCutAfter111Characters) {
  std::string line;
  // This letter takes two bytes in UTF-8, so the 111 characters are 222 bytes and a cut that
  // counted bytes would fail here.
  for (int count = 0; count < 111; ++count) line += "é";
  EXPECT_EQ(cutFirstLine(line), line);
  EXPECT_EQ(cutFirstLine(line + "x"), line + "......");
}

TEST(BattleModel, UnknownGradesAndTypesHaveAFallback) {
  for (const int grade : {0, 1, 6})
    EXPECT_EQ(BattleModel3Object::changeEvaluateToABCEEFspriteName(grade), "u_01_401.png");
  EXPECT_EQ(BattleModel3Object::changeEvaluateToABCDEF(5), "S");
  EXPECT_EQ(BattleModel3Object::getSoldierType(4), SoldierType::None);
  EXPECT_EQ(BattleModel3Object::getCityNameByCityIndex(5), "");
}

using BattleProgress = Journey;

TEST_F(BattleProgress, TheNextBattleNeedsItsLevelAndMustExist) {
  signIn(sandbox::Stage::Graduate, [](sandbox::Player& player) { player.level = 9; });
  // The first entry names its type, from which the list's type is deduced; the braced entries
  // convert to it.
  for (const auto& [battle, opens] : {std::pair(10002, true), {10003, false}, {10006, false}, {10077, false}}) {
    battleModel().setCurBattleID(battle);
    EXPECT_EQ(battleModel().CheckIsPassLvToOpenNextBattle(), opens) << battle;
  }
}

using StoryDialogue = ScreenTest;

TEST_F(StoryDialogue, CallsBackOnceAfterItsLastLineOrAtOnceWithoutLines) {
  engine::Node* stage = show(engine::Layer::create());
  int endings = 0;
  stage->addChild(BattleDialogLayer::create(BattleDialogKind::Story, "", 987654, [&] { ++endings; }));
  runFrames(2);
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(find<BattleDialogLayer>());

  stage->addChild(BattleDialogLayer::create(BattleDialogKind::Story, "", 101, [&] { ++endings; }));
  pressAt({400, 240});
  EXPECT_TRUE(shows("half asleep"));
  for (int taps = 0; taps < 3; ++taps) pressAt({400, 240});
  runFor(1);
  // The count goes on from the first dialogue, so 2 means a single call from this one.
  EXPECT_EQ(endings, 2);
  EXPECT_FALSE(find<BattleDialogLayer>());
}

}  // namespace
}  // namespace tolvar::test
