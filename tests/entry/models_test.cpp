/*
 * Checks the models behind the entry screens without walking through those screens: account
 * formats, function tips, achievement goals, nicknames and bound platforms. The format checks are
 * static and run as plain tests, while the rest share the screen fixture and reach the models
 * through accessors such as beforeGameModel(). Within a test the order of the lines matters, since
 * later expectations build on what earlier calls stored in the model.
 */
#include <filesystem>
#include <memory>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/boxed.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "screens/common/models/account_checks.h"
#include "screens/common/models/achievement_model.h"
#include "screens/common/models/before_game_model.h"
#include "screens/entry/nickname_table.h"
#include "screens/entry/setting_layer.h"
#include "screens/entry/setting_model.h"
#include "tests/support/screen_test.h"

namespace tolvar {
namespace {

using Model = BeforeGameModel3Object;
using EntryModels = test::ScreenTest;
using testing::HasSubstr;
using testing::Not;

TEST(AccountFormats, GiveTheFirstCheckThatFails) {
  using Cases = std::vector<std::pair<std::string, int>>;
  // The code is that of the earliest failing check: empty, non-ASCII, first character, other
  // characters, length. "ab cé" has both a space and an é and gives 2, not 4. "ab cd" has five
  // characters, so only its space can fail it.
  for (const auto& [name, code] : Cases{{"abcde", 0},
                                        {"_abc1", 0},
                                        {"1.a@b", 0},
                                        {"", 1},
                                        {"ab cé", 2},
                                        {".abcd", 3},
                                        {"ab cd", 4},
                                        {"abcd", 5},
                                        {std::string(255, 'a'), 5}}) {
    EXPECT_EQ(Model::checkUserNameFormat(name, 5, 254), code) << name;
  }
  // Characters are checked before length here too: "a b" is also shorter than 6, yet gives 3 and
  // not 4.
  for (const auto& [password, code] : Cases{{"123456", 0},
                                            {"_!#$%&*.~", 0},
                                            {std::string(22, 'a'), 0},
                                            {"", 1},
                                            {"pässword", 2},
                                            {"a b", 3},
                                            {"12345", 4},
                                            {std::string(23, 'a'), 4}}) {
    EXPECT_EQ(Model::checkPasswordFormat(password, 6, 22), code) << password;
  }
  for (const auto& [email, code] : Cases{{"a@b.cd", 0},
                                         {"", 1},
                                         {"é@b.cd", 2},
                                         {"ab@.cd", 3},
                                         {"first.last@example.org", 0},
                                         {"a.b@.de", 3},
                                         {"abc@de.", 3},
                                         {"@ab.cd", 3},
                                         {"a@b.c", 3},
                                         {"a@b." + std::string(251, 'c'), 4}}) {
    EXPECT_EQ(Model::checkEmailFormat(email, 5, 254), code) << email;
  }
  // Two empty passwords are equal but still refused.
  EXPECT_FALSE(Model::checkConfimPassword("", ""));
  EXPECT_FALSE(Model::checkConfimPassword("abcdef", "abcdeg"));
  EXPECT_TRUE(Model::checkConfimPassword("abcdef", "abcdef"));
}

// The game's dice follow the second of the launch, so two quick starts in one second once made one account.
TEST(AccountFormats, QuickStartDigitsDoNotFollowFromTheGamesDice) {
  std::set<std::string> drawn;
  for (int launch = 0; launch < 6; ++launch) {
    // The same seed each time stands for launches within one second; digits drawn from the game's
    // dice would then repeat, leaving only two strings in the set.
    engine::seedRandom(1'800'000'000);
    const std::string name = AccountChecks::GetRandomName();
    const std::string password = AccountChecks::GetRandomPassword();
    EXPECT_THAT(name, testing::MatchesRegex("zq[0-9]{6}"));
    EXPECT_THAT(password, testing::MatchesRegex("[0-9]{6}"));
    drawn.insert(name);
    drawn.insert(password);
  }
  // Six launches draw twelve strings. A name never equals a password because of its prefix, so 11
  // leaves room for one chance repeat among the six-digit numbers.
  EXPECT_GE(drawn.size(), 11u);
}

TEST_F(EntryModels, AFunctionsTipIsDueOnceFromItsLevel) {
  Model& model = beforeGameModel();
  // A short string is filled up with zeros to thirteen flags and a longer one is kept whole. The
  // empty string comes last on purpose: it leaves all flags at 0 for the checks below.
  for (const auto& [given, stored] :
       {std::pair{"01", "0100000000000"}, {"111111111111111", "111111111111111"}, {"", "0000000000000"}}) {
    model.setFunctionTipShow(given);
    EXPECT_EQ(model.getFunctionTipShow(), stored);
  }
  EXPECT_FALSE(model.GetIsFunctionTipShow(0, 50));
  EXPECT_FALSE(model.GetIsFunctionTipShow(10, 2));
  EXPECT_TRUE(model.GetIsFunctionTipShow(10, 3));
  // Marks function 10 as shown, so the call that was true at level 3 now gives false.
  model.SetIndexFunctionTipShow(10);
  EXPECT_FALSE(model.GetIsFunctionTipShow(10, 3));
  // Functions run from 0 to 12; 13 is the first index past them and gets an empty name. The
  // unknown server state 7 likewise falls back, to the text of state 0.
  for (int function = 0; function < 13; ++function) EXPECT_NE(model.GetFunctionNameStr(function), "");
  EXPECT_EQ(model.GetFunctionNameStr(13), "");
  EXPECT_EQ(Model::GetServerState(7), Model::GetServerState(0));
  EXPECT_EQ(Model::GetServerStateColor(7), engine::kGray);
}

// Builds the list that goals are measured against, indexed by goal type: 0 to 33 hold the same
// number, 34 a list with one passed level, and 35 an empty list. Type 36 is therefore the first
// one out of range.
engine::Array* countersOf(int value, int passedLevel) {
  auto* counters = engine::Array::create();
  for (int type = 0; type <= 33; ++type) counters->add(engine::Integer::create(value));
  auto* levels = engine::Array::create();
  levels->add(engine::Integer::create(passedLevel));
  counters->add(levels);
  counters->add(engine::Array::create());
  return counters;
}

TEST_F(EntryModels, AchievementGoalsAreMeasuredAndDamagedOnesAreNeverComplete) {
  AchievementModel3Object& model = achievementModel();
  EXPECT_FALSE(model.isComplete({5, 3}));
  model.setArrayAchievementCountList(countersOf(7, 1203));
  // The counter is 7, but progress stops at the goal's target of 3.
  EXPECT_EQ(model.CaculateProgress({5, 3}), 3);
  // With every counter at 7, {5, 7} is reached and {5, 8} is not. A type 30 goal needs two pairs,
  // a lower and an upper bound: 7 lies within 1 to 10 but not within 1 to 6. An unknown type is
  // never complete, even with a target of 0.
  const std::pair<std::vector<int>, bool> kGoals[] = {
      {{5, 7}, true},     {{5, 8}, false},     {{30, 1, 30, 10}, true}, {{30, 1, 30, 6}, false},
      {{34, 1203}, true}, {{35, 1203}, false}, {{1, 1}, false},         {{}, false},
      {{5}, false},       {{30, 1}, false},    {{36, 1}, false},        {{-1, 1}, false},
      {{36, 0}, false}};
  for (const auto& [goal, complete] : kGoals)
    EXPECT_EQ(model.isComplete(goal), complete) << testing::PrintToString(goal);
  // Counter 1 already held 7 while {1, 1} was incomplete, so this type follows the added
  // achievements and not the counter.
  model.AddAchievementId(1);
  EXPECT_TRUE(model.isComplete({1, 1}));
}

TEST_F(EntryModels, TheRewardMessageNamesAtMostFourUnclaimedLevels) {
  AchievementModel3Object& model = achievementModel();
  const GameInfo* tables = GameInfo::sharedInfo();
  const auto& group = tables->getAchievementMapRoad().at(tables->getAchievementVecRoadId().front());
  EXPECT_EQ(model.GetNotReceiveAchievementNameStr(), "");

  model.setArrayAchievementCountList(countersOf(100'000'000, 0));
  EXPECT_THAT(model.GetNotReceiveAchievementNameStr(), HasSubstr(group.front()->getname() + ","));
  // One name and three more, each ended by a comma, must be followed by the dots that stand for
  // the rest.
  EXPECT_THAT(model.GetNotReceiveAchievementNameStr(),
              testing::MatchesRegex("[^ ,][^,]*,([^ ,][^,]*,){3}\\.\\.\\.,.*"));

  model.AddAchievementId(group.front()->getid());
  // The result is an index into the group: claiming the first level moves it to 1. Once all are
  // claimed it stays on the last level, so it remains a valid index.
  EXPECT_EQ(model.GetCurAchievementId2(group), 1);
  for (const AchievementInfo* level : group) model.AddAchievementId(level->getid());
  EXPECT_EQ(model.GetCurAchievementId2(group), std::ssize(group) - 1);
  EXPECT_THAT(model.GetNotReceiveAchievementNameStr(), Not(HasSubstr(group.back()->getname() + ",")));
}

TEST_F(EntryModels, NicknamesFitTheInputAndSurviveAPoorTable) {
  std::int64_t microseconds = 0;
  engine::setClockSource([&] { return microseconds += 37; });
  const NicknameTable shipped;
  for (int draw = 0; draw < 500; ++draw) {
    // One capital and five to seven small letters make names of six to eight letters.
    EXPECT_THAT(shipped._radomNickName(draw % 2 ? Gender::Male : Gender::Female),
                testing::MatchesRegex("[A-Z][a-z]{5,7}"));
  }
  const std::string file = home.path() / "names.ini";
  // Each part has a single candidate, so the draw is fixed at three times "Ab". The byte order
  // mark and the Windows line ends must not hide the section or its keys.
  engine::files::writeAtomically(file, "\xEF\xBB\xBF[1]\r\nFirstName=Ab\r\nMaleName1=Ab\r\nMaleName2=Ab\r\n");
  EXPECT_EQ(NicknameTable(file)._radomNickName(Gender::Male), "AbAbAb");
  log.allow("none.ini");
  EXPECT_EQ(NicknameTable("none.ini")._radomNickName(Gender::Male), "");
  // The clock source refers to a local of this test, so it has to be replaced before that local
  // goes away.
  engine::setClockSource({});
}

// The list that opens the settings belongs to whoever asked for it: a re-read of the list, a logout or a new game
// state may free it while the settings, or the bare binding panel after them, still show and change what is bound.
TEST_F(EntryModels, TheSettingsKeepTheBoundPlatformsAfterTheListThatOpenedThemIsGone) {
  auto list = std::make_unique<DomainMap>(DomainMap{{"renren", {"renren", "r1", "", "Ann"}}});
  show(SettingLayer::create(list.get()));
  // Frees the list before any frame runs, so the labels below can't depend on the caller's map.
  list.reset();
  runFor(0.6f);
  EXPECT_EQ(textOf("RENRENLabel"), "Ann");
  EXPECT_EQ(textOf("SINALabel"), languageText("SettingLayer", "Unbinding"));

  // Binding takes two calls: the first only stores the platform, the second moves it into the
  // bound ones. Unbinding below works the same way. The "weibo" entry appears under the SINA
  // label.
  settingModel().saveInBindingDomain({"weibo", "w1", "", "Bea"});
  settingModel().turnInBindingDomainToBind();
  runFrames();
  EXPECT_EQ(textOf("SINALabel"), "Bea");
  settingModel().saveInCancelBindingDomain("renren");
  settingModel().turnInCancelBindingDomainToCancelBind();
  EXPECT_FALSE(settingModel().isBound("renren"));
  EXPECT_EQ(*settingModel().getMapDomainList(), (DomainMap{{"weibo", {"weibo", "w1", "", "Bea"}}}));
}

}  // namespace
}  // namespace tolvar
