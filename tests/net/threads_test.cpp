/*
 * Issues game requests whose replies are handled on worker threads and checks how those replies
 * interleave with frames, a stopped loop and a purge. A test scripts the server with accept or
 * answerWith, sends requests through state(), then advances frames by hand or waits with settle().
 * Screen is the callback target and writes what it notices into Observations, which belongs to the
 * fixture so that the counts can still be read after the screen has died.
 */
#include <future>
#include <thread>

#include "data/hero_state.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "net/gate.h"
#include "net/request_workers.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

// Must match the list below: the levels of these heroes, whose records are empty, are expected to
// add up to 5, one each.
constexpr int kHeroes = 5;
constexpr const char* kHeroList =
    R"("player_general":{"general_set":[#1,#2,#3,#4,#5],"#1":{},"#2":{},"#3":{},"#4":{},"#5":{}})";

/// What a screen saw. Nothing but the gate protects it.
struct Observations {
  int callbacks = 0;
  int callbacksOnMainThread = 0;
  int sinceFrame = 0;
  int mostBetweenFrames = 0;
  int halfFilled = 0;
  // Stays empty until the screen's destructor runs, so comparing it with true also fails when the
  // screen was never destroyed.
  std::optional<bool> diedOnMainThread;
};

class Screen : public engine::Object {
 public:
  explicit Screen(Observations& seen) : seen_(seen) {}
  ~Screen() override { seen_.diedOnMainThread = onMainThread(); }

  void heroListCallback(int, engine::Dictionary*) {
    ++seen_.callbacks;
    ++seen_.sinceFrame;
    seen_.callbacksOnMainThread += onMainThread();
  }

  void update(float) override {
    // Takes the count since the last update and resets it in one step; two callbacks between two
    // updates would record 2.
    seen_.mostBetweenFrames = std::max(seen_.mostBetweenFrames, std::exchange(seen_.sinceFrame, 0));
    int levels = 0;
    for (auto* hero : GameState::shareState()->getMapPlayerHeroList()->all<HeroState>()) levels += hero->getLv();
    // A frame may see no heroes before the first callback or all five after it. A sum of 3 would
    // mean it saw a list still being filled, and adds 1.
    seen_.halfFilled += levels != (seen_.callbacks > 0 ? kHeroes : 0);
  }

 private:
  bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

  Observations& seen_;
  const std::thread::id mainThread_ = std::this_thread::get_id();
};

class Threads : public GatewayTest {
 protected:
  Threads() {
    installGate();
    frame();  // The first frame after the login's reply.
  }
  // The director and the gate outlive the test, and one test stops the animation, so both are put
  // back for the next one.
  ~Threads() override {
    engine::Director::shared().setFrameHooks({});
    engine::Director::shared().startAnimation();
    Gate::shared().setLoopRunning(false);
  }

  static void frame() { engine::Director::shared().advance(1 / 60.0f); }

  Observations seen_;
};

TEST_F(Threads, RepliesPassOneBetweenTwoFramesAndTheTargetDiesOnTheMainThread) {
  accept(kHeroList);
  {
    const Gate::Hold hold;
    // Declared after the hold and so released before it: the test gives up its own reference while
    // the gate is still held, and the later callbacks find the screen alive without it.
    const auto screen = engine::makeRetained<Screen>(seen_);
    engine::Scheduler::shared().scheduleUpdate(screen);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(state().doLoadInfoPlayerHeroList(screen, &Screen::heroListCallback), 1);
    EXPECT_EQ(GameState::requestsInFlight(), 50);
  }
  while (GameState::requestsInFlight() > 0) frame();
  frame();

  EXPECT_EQ(seen_.callbacks, 50);
  EXPECT_EQ(seen_.callbacksOnMainThread, 0);
  EXPECT_EQ(seen_.mostBetweenFrames, 1);
  EXPECT_EQ(seen_.halfFilled, 0);
  EXPECT_EQ(seen_.diedOnMainThread, true);
}

TEST_F(Threads, WithoutFramesOneReplyPassesUntilTheLoopStops) {
  accept("");
  std::promise<void> first, second;
  state().doGetMoney(nullptr, [&](int, int) {
    // Sent from inside the first callback, so its reply needs a second passage through the gate,
    // for which no frame has run.
    state().doGetMoney(nullptr, [&](int, int) { second.set_value(); });
    first.set_value();
  });
  first.get_future().wait();
  const auto passed = second.get_future();
  // The timeout is the expected result: the reply is held back until stopAnimation below lets it
  // through.
  EXPECT_EQ(passed.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  engine::Director::shared().stopAnimation();
  passed.wait();
  settle();
}

TEST_F(Threads, ARequestWithoutTargetOrCallbackStillUpdatesTheCache) {
  accept(kHeroList);
  const auto screen = engine::makeRetained<Screen>(seen_);
  // Covers a callback without a target, a target without a callback, and neither.
  state().doLoadInfoPlayerHeroList(nullptr, &Screen::heroListCallback);
  state().doLoadInfoPlayerHeroList(screen, nullptr);
  state().doGetRankInfo(1, 0, 10, nullptr, nullptr);
  settle();
  EXPECT_EQ(seen_.callbacks, 0);
  EXPECT_EQ(state().getMapPlayerHeroList()->count(), kHeroes);
}

TEST_F(Threads, PurgingFinishesTheRunningExchangeAndDropsTheWaitingOnes) {
  std::promise<void> reachedServer;
  answerWith([&](const Post&) {
    // Keeps this exchange running until the purge has begun to dismiss the workers. A promise can
    // be set only once, so a second exchange would throw here.
    reachedServer.set_value();
    while (!RequestWorkers::shared().isDismissing()) std::this_thread::yield();
    return Answer{R"({"errorcode":2})"};
  });
  // As in the last frame of the application.
  const Gate::Hold hold;
  auto screen = engine::makeRetained<Screen>(seen_);
  state().doLoadInfoPlayerHeroList(screen, &Screen::heroListCallback);
  // Ensures that the first request has left the queue before five more are added, which makes one
  // post and one callback the exact result.
  reachedServer.get_future().wait();
  for (int i = 0; i < 5; ++i) state().doLoadInfoPlayerHeroList(screen, &Screen::heroListCallback);
  screen.reset();

  GameState::purgeSharedState();
  engine::drainPool();
  EXPECT_EQ(GameState::requestsInFlight(), 0);
  EXPECT_EQ(takePosts().size(), 1u);
  EXPECT_EQ(seen_.callbacks, 1);
  EXPECT_EQ(seen_.diedOnMainThread, true);
}

}  // namespace
}  // namespace tolvar::test
