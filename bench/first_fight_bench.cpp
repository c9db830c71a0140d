// The longest stretch of the scripted first fight in which the player is told nothing: no guide's tip and no hero's
// word on the screen, from the end of the opening to the city. The player does what each prompt asks half a second
// after it shows, as a reader would: drags the field when the hand shows it, taps the ring, or taps to read on; words
// that ask for nothing are only read.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/scene/director.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "fight_view/scenes/fight_scene.h"
#include "fight_view/tips/fight_tip_layer.h"
#include "fight_view/tips/fight_tutorial_layer.h"
#include "screens/common/routes.h"
#include "tests/support/fight_steps.h"
#include "tests/support/screen_test.h"

namespace {

using namespace tolvar;
using namespace tolvar::test;

constexpr float kReadingSeconds = 0.5F;
constexpr float kLongestFight = 600;
constexpr engine::Point kDragFrom{700, 238};
constexpr engine::Point kDragTo{400, 238};

bool isFightOnScreen() { return dynamic_cast<BaseFightScene*>(engine::Director::shared().getRunningScene()); }

class FirstFightBench : public ScreenTest {
 public:
  using ScreenTest::SetUp;
  using ScreenTest::TearDown;
  void TestBody() override {}

  void run() {
    const engine::Retained<engine::Scene> city = engine::Scene::create();
    FightTutorialStateManager& script = *FightTutorialStateManager::sharedManager();
    script.setScene(city);
    script.reset();
    show(routes().demoFightScene());
    startedFight(*this);

    float seconds = 0, silence = 0, longest = 0, read = 0;
    while (isFightOnScreen() && seconds < kLongestFight) {
      const bool told = find(FightTipLayer::kWordsName) || find(FightTutorialLayer::kWordsName);
      // Words that ask for nothing are only read.
      const bool asked = find(FightTipLayer::kWordsName) || find(FightTutorialLayer::kRingName);
      if (asked && read >= kReadingSeconds) {
        move();
        read = 0;
      }
      runFrames();
      seconds += kFrameSeconds;
      read = asked ? read + kFrameSeconds : 0;
      if (told) {
        silence = 0;
      } else {
        silence += kFrameSeconds;
        longest = std::max(longest, silence);
      }
    }
    std::printf("first_fight_longest_silence_s: %.1f\n", longest);
    std::printf("first_fight_seconds: %.1f\n", seconds);
    std::printf("first_fight_reached_city: %d\n", engine::Director::shared().getRunningScene() == city ? 1 : 0);
  }

 private:
  void move() {
    if (find(FightTipLayer::kSwipeHintName)) {
      drag(kDragFrom, kDragTo);
    } else if (engine::Node* ring = find(FightTutorialLayer::kRingName)) {
      tap(ring);
    } else {
      tapAt(engine::kDesignSize.center());
    }
  }
};

}  // namespace

int main() {
  FirstFightBench bench;
  bench.SetUp();
  bench.run();
  bench.TearDown();
}
