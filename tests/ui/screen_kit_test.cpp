/*
 * Runs a minimal screen through posted updates, replies, joins and dialogs and checks which codes
 * reach its handlers. After posting, the tests let frames run and then compare the one list in
 * which the screen records updates and failures. Tests that replace a screen and go on using it
 * hold it with Retained.
 */
#include "screens/common/kit/format_text.h"
#include "screens/common/kit/screen.h"
#include "screens/common/routes.h"
#include "tests/support/screen_test.h"

namespace tolvar {
namespace {

using testing::ElementsAre;
using ScreenKit = test::ScreenTest;

constexpr int kRefused = 44;

struct ProbeViewState : ViewState<ProbeViewState> {};

// Updates are kept as they come and failures negated, so one list shows both kind and order: a
// refusal with 44 appears as -44. The failure still goes on to the base class, whose own reaction
// some tests check.
struct Probe : Screen {
  using Screen::stayOnLostSession;
  using Screen::useViewState;
  void handleUpdate(int code) override { handled.push_back(code); }
  void handleFailure(int result) override {
    handled.push_back(-result);
    Screen::handleFailure(result);
  }

  std::vector<int> handled;
};

TEST(FormatText, FillsPlaceholdersInOrderAndInterpretsNothingElse) {
  EXPECT_EQ(formatText("%s has %d%% of %d", {"Maro", 5, "all"}), "Maro has 5% of all");
  // An inserted %s is not scanned again, unknown forms stay as written, and a %d without an
  // argument is left standing unless Surplus::Zero fills in 0.
  EXPECT_EQ(formatText("%n %5d %s %d %", {"%s"}), "%n %5d %s %d %");
  EXPECT_EQ(formatText("%d and %s", {7}, Surplus::Zero), "7 and 0");
}

TEST_F(ScreenKit, LosesNoReplyAndOnlyAnAwaitedOneEndsTheWait) {
  Probe* screen = show(engine::make<Probe>());
  screen->awaitReply(1);
  screen->postUpdate(1);
  screen->postUpdate(2);
  screen->postBackgroundReply(result::kGameOk, 3);
  screen->postBackgroundReply(kRefused, 4);
  runFrames(4);
  // Both replies arrive in order, ahead of the update; of the two updates only the later is left.
  // None of them is the awaited reply, so the screen stays busy.
  EXPECT_THAT(screen->handled, ElementsAre(3, -kRefused, 2));
  EXPECT_TRUE(isBusy());

  screen->awaitReply(0);
  runFrames();
  EXPECT_FALSE(isBusy());
  EXPECT_TRUE(showsErrorTip(result::kFailed));
}

TEST_F(ScreenKit, AJoinReportsOncePerAttempt) {
  Probe* screen = show(engine::make<Probe>());
  ReplyJoin join;
  int kept = 0;
  const auto keep = [&](int value) { kept += value; };

  screen->joinReplies(join, 2, 1);
  join.part(keep)(result::kGameOk, 1);
  const auto late = join.part(keep);

  screen->joinReplies(join, 3, 2);
  // This part belongs to the first attempt, which the second joinReplies has ended, so its 100 is
  // not kept. Nor is the 100 that follows the two refusals, of which one is reported. That leaves
  // 1 + 4 + 2 = 7.
  late(result::kGameOk, 100);
  join.part()(kRefused);
  join.part()(kRefused);
  join.part(keep)(result::kGameOk, 100);

  screen->joinReplies(join, 2, 3);
  const auto first = join.part(keep);
  const auto second = join.part(keep);
  second(result::kGameOk, 4);
  EXPECT_EQ(join.getMultUpdateState(), 2);
  first(result::kGameOk, 2);
  EXPECT_EQ(join.getMultUpdateState(), 3);
  runFrames(4);
  EXPECT_THAT(screen->handled, ElementsAre(-kRefused, 3));
  EXPECT_EQ(kept, 7);
}

TEST_F(ScreenKit, AClosedScreensReplyDoesNotReachItsSuccessor) {
  const engine::Retained<Probe> old = engine::make<Probe>();
  old->useViewState(ProbeViewState::shareViewState());
  show(old.get());
  Probe* next = engine::make<Probe>();
  next->useViewState(ProbeViewState::shareViewState());
  show(next);

  old->postReply(result::kGameOk, 1);
  ProbeViewState::shareViewState()->setUpdateState(2);
  runFrames(3);
  EXPECT_THAT(next->handled, ElementsAre(2));
}

TEST_F(ScreenKit, ALostSessionLeadsToTheTitleUnlessTheScreenStays) {
  routes().titleScene = [] { return sceneWith(engine::make<Probe>()); };
  const engine::Retained<Probe> staying = show(engine::make<Probe>());
  staying->stayOnLostSession();
  staying->postReply(result::kSessionLost, 1);
  runFrames(2);
  EXPECT_TRUE(staying->isRunning());

  const engine::Retained<Probe> leaving = show(engine::make<Probe>());
  leaving->postReply(result::kSessionLost, 1);
  runFrames(2);
  EXPECT_FALSE(leaving->isRunning());
}

TEST_F(ScreenKit, ConfirmPostsItsCodeOnlyWhenConfirmed) {
  Probe* screen = show(engine::make<Probe>());
  screen->confirm("Sure?", 1);
  tap("pCancelMenuItem");
  screen->confirm("Sure?", 2);
  tap("pComfirmMenuItem");
  EXPECT_THAT(screen->handled, ElementsAre(2));
  EXPECT_FALSE(shows("Sure?"));
}

TEST_F(ScreenKit, AnUnfilledRouteShowsATip) {
  show(engine::make<Probe>());
  EXPECT_EQ(Routes().chat(), nullptr);
  EXPECT_TRUE(showsText("commonTips", "notAvailableYet"));
}

}  // namespace
}  // namespace tolvar
