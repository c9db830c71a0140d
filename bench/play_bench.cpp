// How long screens take to build, and how much memory playing takes. Each figure has a process of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/ids.h"
#include "engine/graphics/picture_loader.h"
#include "engine/scene/director.h"
#include "engine/widgets/bitmap_label.h"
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

// The main thread's processor time, which holds the walk, the vertices and the upload of new pictures. Software
// drawing rasterises on threads of its own, as a graphics card would, and waits for them while the machine is busy.
double drawMilliseconds() {
  const double begin = threadMilliseconds();
  draw();
  return threadMilliseconds() - begin;
}

// A player looks at a screen for a moment before tapping: time enough for the worker to decode the pictures that it
// asks for ahead, and for a few frames, each of which uploads one of them.
void lookAtTheScreen(Driver& driver) {
  constexpr int kFrames = 8;
  for (int frame = 0; frame < kFrames; ++frame) {
    while (engine::pictures::isBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    driver.runFrames();
    draw();
  }
}

class PlayBench : public Journey {
 public:
  using Journey::SetUp;
  using Journey::TearDown;
  void TestBody() override {}

  // The first opening of a screen also decodes its backdrop, unless the screen before has had it decoded ahead.
  void measureScreens() {
    // As in play, the window is open before the sign-in loads the sheets.
    draw();
    signIn();
    drawTheTitlesFonts();
    openLargestPictures();
    openEveryScreen("screen_open_any");
    openEveryScreen("screen_reopen");
  }

  // The five screens that open with the largest pictures of their own, each for the first time. The figure runs from
  // the tap to the first frame that shows the screen at rest, drawing included: the longest frame on the way (the main
  // thread's processor time) and the drawing of the resting frame. Its ratio is over the median resting frame, drawn
  // too, of the same screen in the same run.
  void openLargestPictures() {
    constexpr int kRestingFrames = 15;
    const auto freshCity = [&] {
      enterCity();
      draw();
    };
    struct Screen {
      const char* figure;
      std::function<void()> before, open;
    };
    const Screen screens[] = {
        {"world_map", freshCity, [&] { openFunction("mitMap"); }},
        {"battle_map", [&] { freshCity(), openFunction("mitBattle"); },
         [&] { tap("FlagAndFrameSprite", kFirstBattle); }},
        {"face_off", [] {}, [&] { faceFirstCity(); }},
        {"heroes", freshCity, [&] { openFunction("mitHero"); }},
        {"shop", freshCity, [&] { tap("pShopMenuItemSprite"); }},
    };
    for (const auto& [figure, before, open] : screens) {
      before();
      lookAtTheScreen(*this);
      takeLongestFrameMilliseconds();
      open();
      const double opening = takeLongestFrameMilliseconds() + drawMilliseconds();
      std::vector<double> resting;
      for (int frame = 0; frame < kRestingFrames; ++frame) {
        const double begin = threadMilliseconds();
        runFrames();
        resting.push_back(threadMilliseconds() - begin + drawMilliseconds());
      }
      std::ranges::sort(resting);
      std::printf("screen_open_ms_%s: %.1f\nscreen_open_ratio_%s: %.1f\n", figure, opening, figure,
                  opening / resting[kRestingFrames / 2]);
    }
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

  // A sign-in without screens skips the title, which draws the fonts of the buttons first; their first upload also
  // readies software drawing for the mipmaps of every font.
  void drawTheTitlesFonts() {
    enterCity();
    engine::Node* caption = engine::BitmapLabel::create("Log in", "font/NewButtonFont.fnt");
    engine::Director::shared().getRunningScene()->addChild(caption);
    draw();
    caption->removeFromParent();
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

// With names (screens, bag, tutorial, growth) only those figures are measured.
int main(int argc, char** argv) {
  const std::pair<const char*, void (PlayBench::*)()> measures[] = {{"screens", &PlayBench::measureScreens},
                                                                    {"bag", &PlayBench::measureBag},
                                                                    {"tutorial", &PlayBench::measureTutorial},
                                                                    {"growth", &PlayBench::measureGrowth}};
  const std::vector<std::string> asked(argv + 1, argv + argc);
  for (const auto& [name, measure] : measures) {
    if (!asked.empty() && std::ranges::find(asked, name) == asked.end()) continue;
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
