// How long screens take to build, and how much memory playing takes. Each figure has a process of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "data/ids.h"
#include "engine/scene/director.h"
#include "screens/campaign/road/battle_dialog_layer.h"
#include "tests/support/campaign_steps.h"
#include "tests/support/city_steps.h"
#include "tests/support/fight_steps.h"
#include "tests/support/tutorial_walk.h"

namespace {

using namespace tolvar;
using namespace tolvar::test;

double megabytesOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  double kilobytes = 0;
  while (status >> word && word != field) {
  }
  status >> kilobytes;
  return kilobytes / 1024;
}

// Really drawn, so that the textures are on the device as they are in play.
void draw() { engine::Director::shared().capture({1200, 720}); }

class PlayBench : public Journey {
 public:
  using Journey::SetUp;
  using Journey::TearDown;
  void TestBody() override {}

  // The first opening of a screen also decodes its backdrop.
  void measureScreens() {
    signIn();
    openEveryScreen("screen_open");
    openEveryScreen("screen_reopen");
  }

  // A screen is built in one frame: the longest between the tap and the screen at rest.
  void openEveryScreen(const char* figure) {
    std::pair<double, std::string> slowest;
    const auto measure = [&](const std::string& name, const std::function<void()>& open) {
      takeLongestFrameMilliseconds();
      open();
      slowest = std::max(slowest, {takeLongestFrameMilliseconds(), name});
    };
    const auto freshCity = [&] {
      enterCity();
      draw();
    };
    for (const char* button : {"pShopMenuItemSprite", "mitRecharge", "pPlayerStateMenuItemSprite", "mitFunction"}) {
      freshCity();
      measure(button, [&] { tap(button); });
    }
    for (int kind = buildingKindOfId(building_id::kInfantryBarracks); kind <= buildingKindOfId(building_id::kWall);
         ++kind) {
      freshCity();
      measure("building " + std::to_string(kind), [&] { openBuilding(*this, buildingIdOfKind(kind)); });
    }
    for (const char* button : {"mitBuild", "mitHero", "mitAchievement", "mitSetting", "mitBattle"}) {
      freshCity();
      measure(button, [&] { openFunction(button); });
    }
    measure("battle map", [&] { tap("FlagAndFrameSprite", kFirstBattle); });
    measure("pre-fight", [&] { faceFirstCity(); });
    freshCity();
    measure("world map", [&] { openFunction("mitMap"); });
    std::printf("%s_ms: %.1f\n%s_slowest: %s\n", figure, slowest.first, figure, slowest.second.c_str());
  }

  // The bag with every one of its 120 cells filled: the longest frame from the tap until it rests.
  void measureBag() {
    constexpr int kCells = 120;
    signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) {
      player.bagSize = kCells;
      player.stacks.clear();
      player.pieces.clear();
      for (int index = 0; index < kCells; ++index) {
        const sandbox::Uuid id = 950000 + index;
        if (index % 2 == 0) player.pieces.push_back({id, 421001 + index % 6, 0});
        if (index % 2 != 0) player.stacks.push_back({id, index % 4 == 1 ? 410002 : 430001, 1});
      }
    });
    enterCity();
    draw();
    takeLongestFrameMilliseconds();
    openFunction("mitBag");
    waitFor("pageIndexLabel");
    runFrames(2);
    std::printf("bag_open_ms: %.1f\n", takeLongestFrameMilliseconds());
  }

  void measureTutorial() {
    TutorialWalk walk(*this);
    walk.onStep = [](int) { draw(); };
    walk.fight = [&] {
      startedFight(*this);
      draw();
      commandFight(*this);
      draw();
    };
    walk.begin();
    walk.playToEnd();
    std::printf("peak_rss_mb: %.0f\n", megabytesOf("VmHWM:"));
  }

  void measureGrowth() {
    constexpr int kWarmUpRounds = 5;
    constexpr int kRounds = 50;
    signIn();
    enterCity();
    const sandbox::Player start = player();
    double warm = 0;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
      if (round == kWarmUpRounds) warm = megabytesOf("VmRSS:");
      editPlayer([&](sandbox::Player& player) { player = start; });
      server->clearRequests();
      playRound();
    }
    std::printf("rss_growth_mb: %.1f\n", megabytesOf("VmRSS:") - warm);
  }

 private:
  static constexpr int kFirstBattle = 10001;

  void faceFirstCity() {
    for (int taps = 0; taps < 2; ++taps) {
      tapThroughStory(*this);
      tap("city101");
    }
  }

  void playRound() {
    draw();
    openFunction("mitHero");
    draw();
    tap("misCloseMenuItem");
    openFunction("mitBattle");
    tap("FlagAndFrameSprite", kFirstBattle);
    faceFirstCity();
    tap("misStartMenuItem");
    startedFight(*this);
    draw();
    winFight(*this);
    draw();
    leaveFight(*this);
    runFor(1);
    tapThroughStory(*this);
    tap("misBackMainCity");
  }
};

}  // namespace

int main() {
  for (const auto measure :
       {&PlayBench::measureScreens, &PlayBench::measureBag, &PlayBench::measureTutorial, &PlayBench::measureGrowth}) {
    if (fork() == 0) {
      PlayBench bench;
      bench.SetUp();
      (bench.*measure)();
      bench.TearDown();
      return 0;
    }
    int status = 0;
    if (wait(&status) < 0 || status != 0) return 1;
  }
}
