// The frames and the memory of the game as a player gets them: launched as the host launches it, into a window, each
// frame drawn and handed to the driver without read-back, signed in through the title and the loading screen. Each
// figure has a process of its own, and so has each screen's first opening.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/graphics/touched_block.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "screens/city/main_game_layer.h"
#include "screens/entry/selected_server_layer.h"
#include "tests/paths.h"
#include "tests/support/campaign_steps.h"
#include "tests/support/city_steps.h"
#include "tests/support/fight_steps.h"
#include "tests/support/java_vm.h"
#include "tests/support/journey.h"

namespace {

using namespace tolvar;
using namespace tolvar::test;

constexpr engine::PixelSize kWindow{1200, 720};
constexpr int kFirstBattle = 10001;
// Long enough for a screen's pictures to come in after the tap, and for the city to settle before it.
constexpr float kRestSeconds = 2;

double megabytesOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  double kilobytes = 0;
  while (status >> word && word != field) {
  }
  status >> kilobytes;
  return kilobytes / 1024;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// ./play's own settings of the host's memory: the Java VM's options, and the environment that the allocator reads.
struct HostSettings {
  std::vector<std::string> javaOptions;
  std::vector<std::pair<std::string, std::string>> environment;
};

HostSettings hostSettings() {
  HostSettings settings;
  std::ifstream file(sourceDir() / "host" / "memory_settings");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('-')) settings.javaOptions.push_back(line);
    const auto equals = line.find('=');
    if (!line.empty() && std::isupper(static_cast<unsigned char>(line[0])) && equals != std::string::npos)
      settings.environment.emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  return settings;
}

class PlayBench : public Journey {
 public:
  using Journey::SetUp;
  using Journey::TearDown;
  void TestBody() override {}

  /// Makes the player in the sandbox that the game will speak to.
  void makePlayer(sandbox::Sandbox& sandbox, const std::function<void(sandbox::Player&)>& edit = {}) {
    playerId = sandbox.createPlayer(kName, kPassword, sandbox::Stage::Veteran);
    if (edit) sandbox.editPlayer(playerId, edit);
  }

  /// From the host's start to the city at rest, every frame drawn: the logo, the title, the log-in and the loading
  /// screen, as a player who has an account comes in.
  /// Answers the longest frame from the city's first until it rests.
  double playToTheCity() {
    engine::window::open({.size = kWindow, .headless = true});
    drawsFrames = true;
    JavaVm::initRenderer(kWindow.width, kWindow.height);
    runFrames();
    waitForTitleButtons();
    tap("mitLogin");
    for (const auto& [field, text] : {std::pair{"sprAccountInput", kName}, {"sprPasswordInput", kPassword}}) {
      tap(field);
      erase(30);
      type(text);
    }
    tap("mitLogin");
    waitFor<SelectedServerLayer>();
    tap("misOKMenuItem");
    waitFor<MainGameLayer>();
    const double first = takeDrawnFrameMilliseconds().back();
    settle();
    runFor(kRestSeconds);
    const double resting = std::ranges::max(takeDrawnFrameMilliseconds());
    // The notices that greet a player who comes back are put away, as a player does.
    while (shows("OK")) {
      tapText("OK");
      runFor(kRestSeconds);
    }
    takeDrawnFrameMilliseconds();
    return std::max(first, resting);
  }

  /// The longest frame from `open` until the screen has rested.
  double longestFrameOf(const std::function<void()>& open) {
    takeLongestFrameMilliseconds();
    open();
    settle();
    runFor(kRestSeconds);
    return takeLongestFrameMilliseconds();
  }

  void faceFirstCity() {
    for (int taps = 0; taps < 2; ++taps) {
      tapThroughStory(*this);
      tap("city101");
    }
  }

  void goToFaceOff() {
    openFunction("mitBattle");
    tap("FlagAndFrameSprite", kFirstBattle);
    faceFirstCity();
  }

  /// Back in the city from a fight's result.
  void backToTheCity() {
    leaveFight(*this);
    runFor(1);
    tapThroughStory(*this);
    tap("misBackMainCity");
    waitFor<MainGameLayer>();
    settle();
  }
};

struct Screen {
  const char* name;
  std::function<void(PlayBench&)> before;  ///< from the city at rest to the screen that leads there
  std::function<void(PlayBench&)> open;    ///< the tap that opens it
};

std::vector<Screen> everyScreen() {
  const auto nothing = [](PlayBench&) {};
  const auto function = [](const char* button) { return [button](PlayBench& bench) { bench.openFunction(button); }; };
  const auto button = [](const char* name) { return [name](PlayBench& bench) { bench.tap(name); }; };
  std::vector<Screen> screens = {
      {"shop", nothing, button("pShopMenuItemSprite")},
      {"king_hall", nothing, button("mitPlayer")},
      {"chat", nothing, button("mitChat")},
      {"invitation", nothing, button("mitInvitation")},
      {"daily_reward", nothing, button("pDailyRewardMenuItem")},
      {"recharge", nothing, button("mitRecharge")},
      {"player_state", nothing, button("pPlayerStateMenuItemSprite")},
      {"function_panel", nothing, button("mitFunction")},
      {"tower", function("mitBattle"), button("misShuZhuanMenuItem")},
      {"build", nothing, function("mitBuild")},
      {"heroes", nothing, function("mitHero")},
      {"equipment", nothing, function("mitEquipment")},
      {"bag", nothing, function("mitBag")},
      {"achievements", nothing, function("mitAchievement")},
      {"settings", nothing, function("mitSetting")},
      {"mail", nothing, function("mitInformation")},
      {"friends", nothing, function("mitFriend")},
      {"ranking", nothing, function("mitRanking")},
      {"arena", nothing, function("mitRankingBattle")},
      {"conquest", nothing, function("mitAskTripodMap")},
      {"famous_heroes", nothing, function("mitFamousHers")},
      {"campaign", nothing, function("mitBattle")},
      {"world_map", nothing, function("mitMap")},
      {"battle_map", function("mitBattle"), [](PlayBench& bench) { bench.tap("FlagAndFrameSprite", kFirstBattle); }},
      {"face_off",
       [](PlayBench& bench) { bench.openFunction("mitBattle"), bench.tap("FlagAndFrameSprite", kFirstBattle); },
       [](PlayBench& bench) { bench.faceFirstCity(); }},
  };
  // The palace has no screen of its own, only its upgrade.
  static const char* const kBuildings[] = {"market",
                                           "farm",
                                           "infantry_barracks",
                                           "archer_barracks",
                                           "cavalry_barracks",
                                           "training_ground",
                                           "tavern",
                                           "academy",
                                           "army_flag",
                                           "hospital",
                                           "wall"};
  for (int id = building_id::kMarket; id <= building_id::kWall; id += 1000) {
    screens.push_back({kBuildings[buildingKindOfId(id) - buildingKindOfId(building_id::kMarket)], nothing,
                       [id](PlayBench& bench) { openBuilding(bench, id); }});
  }
  return screens;
}

// A bag with all of its 120 cells filled, so that the bag's first opening draws them all.
void fillTheBag(sandbox::Player& player) {
  constexpr int kCells = 120;
  player.bagSize = kCells;
  player.stacks.clear();
  player.pieces.clear();
  for (int index = 0; index < kCells; ++index) {
    const sandbox::Uuid id = 950000 + index;
    if (index % 2 == 0) player.pieces.push_back({id, 421001 + index % 6, 0});
    if (index % 2 != 0) player.stacks.push_back({id, index % 4 == 1 ? 410002 : 430001, 1});
  }
}

/// Runs `measure` in a process of its own; false when it failed.
bool inOwnProcess(const std::function<void()>& measure) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    measure();
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The city's first frames count too: the city is a screen that the loading screen opens.
void measureScreens(const std::vector<std::string>& only) {
  const auto asked = [&](const std::string& name) {
    return only.empty() || std::ranges::find(only, name) != only.end();
  };
  std::pair<double, std::string> worst;
  const auto report = [&](const std::string& name, double milliseconds) {
    std::printf("screen_first_open_ms_%s: %.1f\n", name.c_str(), milliseconds);
    worst = std::max(worst, {milliseconds, name});
  };
  // Each child writes its figure into a pipe, so that the worst can be named here.
  const auto measureOne = [&](const std::string& name, const std::function<double()>& measure) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const bool done = inOwnProcess([&] {
      close(channel[0]);
      const double milliseconds = measure();
      (void)!write(channel[1], &milliseconds, sizeof milliseconds);
    });
    close(channel[1]);
    double milliseconds = 0;
    const bool read = ::read(channel[0], &milliseconds, sizeof milliseconds) == sizeof milliseconds;
    close(channel[0]);
    if (done && read) report(name, milliseconds);
    if (!done || !read) std::fprintf(stderr, "the first opening of %s failed\n", name.c_str());
    return done && read;
  };
  bool sound = !asked("city") || measureOne("city", [] {
    PlayBench bench;
    bench.SetUp();
    bench.makePlayer(*bench.server);
    return bench.playToTheCity();
  });
  for (const Screen& screen : everyScreen()) {
    if (!asked(screen.name)) continue;
    sound = measureOne(screen.name,
                       [&] {
                         PlayBench bench;
                         bench.SetUp();
                         bench.makePlayer(*bench.server, fillTheBag);
                         bench.playToTheCity();
                         screen.before(bench);
                         bench.settle();
                         bench.runFor(kRestSeconds);
                         return bench.longestFrameOf([&] { screen.open(bench); });
                       }) &&
            sound;
  }
  std::printf("screen_first_open_worst: %.1f (%s)\n", worst.first, worst.second.c_str());
  if (!sound) std::exit(1);
}

// A whole campaign fight from its loading screen, the player casting every skill as soon as it is ready.
void measureFight() {
  PlayBench bench;
  bench.SetUp();
  bench.makePlayer(*bench.server);
  bench.playToTheCity();
  bench.goToFaceOff();
  bench.settle();
  bench.runFor(kRestSeconds);
  bench.takeDrawnFrameMilliseconds();
  bench.tap("misStartMenuItem");
  runningFight(bench);
  // The frame that changed to the fight's scene is the first that draws it.
  const double start = bench.takeDrawnFrameMilliseconds().back();
  commandFight(bench);
  const std::vector<double> frames = bench.takeDrawnFrameMilliseconds();
  std::printf("fight_start_frame_ms: %.1f\n", start);
  std::printf("fight_worst_frame_ms: %.1f\n", std::ranges::max(frames));
  std::printf("fight_frame_p99_ms: %.2f\n", percentile(frames, 0.99));
  std::printf("fight_frame_median_ms: %.2f\n", percentile(frames, 0.5));
  std::printf("fight_frames: %zu\n", frames.size());
  // The city's pictures that the fight let go come back on the way home.
  bench.backToTheCity();
  bench.runFor(kRestSeconds);
  std::printf("fight_return_worst_frame_ms: %.1f\n", std::ranges::max(bench.takeDrawnFrameMilliseconds()));
}

// The sandbox runs in a process of its own, as ./play runs it, so that the figures are the game's alone.
void measureMemory() {
  PlayBench bench;
  int toGame[2], toSandbox[2];
  if (pipe(toGame) != 0 || pipe(toSandbox) != 0) std::exit(1);
  const pid_t sandbox = fork();
  if (sandbox == 0) {
    const auto server = bench.openServer();
    bench.makePlayer(*server);
    const std::pair<sandbox::Ports, sandbox::Uuid> reached{server->ports(), bench.playerId};
    (void)!write(toGame[1], &reached, sizeof reached);
    // Until the game's process has gone.
    close(toSandbox[1]);
    char ignored = 0;
    (void)!read(toSandbox[0], &ignored, 1);
    _exit(0);
  }
  close(toSandbox[0]);
  std::pair<sandbox::Ports, sandbox::Uuid> reached;
  if (read(toGame[0], &reached, sizeof reached) != sizeof reached) std::exit(1);
  bench.outsideServer = reached.first;
  bench.playerId = reached.second;
  bench.SetUp();
  bench.playToTheCity();
  bench.longestFrameOf([&] { bench.openFunction("mitHero"); });
  bench.tap("misCloseMenuItem");
  std::printf("game_peak_rss_mb_city: %.0f\n", megabytesOf("VmHWM:"));
  bench.goToFaceOff();
  bench.tap("misStartMenuItem");
  commandFight(bench);
  bench.backToTheCity();
  bench.runFor(kRestSeconds);
  std::printf("game_peak_rss_mb_fight: %.0f\n", megabytesOf("VmHWM:"));
  std::printf("game_rss_after_fight_mb: %.0f\n", megabytesOf("VmRSS:"));
  // Every thread that allocates waits while the heap's freed pages are given back.
  std::printf("malloc_trim_longest_hold_ms: %.1f\n", engine::longestGiveBackMilliseconds());
  close(toSandbox[1]);
  waitpid(sandbox, nullptr, 0);
}

// Rounds of screens, and a won fight every tenth round: the fight's loading and settlement take most of a round's
// time, and a fight a round would keep the figure from ever coming. The sandbox stays in the process, for the rounds
// put the player back each time.
void measureGrowth() {
  constexpr int kWarmUpRounds = 5;
  constexpr int kRounds = 50;
  constexpr int kRoundsPerFight = 10;
  constexpr float kShownSeconds = 0.25f;
  // Each screen with its own close button: the back key only asks to leave the game.
  static const std::pair<const char*, const char*> kScreens[] = {
      {"mitHero", "misCloseMenuItem"}, {"mitEquipment", "pCancelMenuItem"}, {"mitBag", "miscloseMenuItem"}};
  PlayBench bench;
  bench.SetUp();
  bench.makePlayer(*bench.server);
  bench.playToTheCity();
  const sandbox::Player start = bench.player();
  double warm = 0;
  // The warm-up's first round has a fight, so that the fight's first loading is not counted as growth.
  for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
    if (round == kWarmUpRounds) warm = megabytesOf("VmRSS:");
    bench.editPlayer([&](sandbox::Player& player) { player = start; });
    bench.server->clearRequests();
    for (const auto& [screen, close] : kScreens) {
      bench.openFunction(screen);
      bench.runFor(kShownSeconds);
      bench.tap(close);
      bench.runFor(kShownSeconds);
    }
    if (round % kRoundsPerFight != 0) continue;
    bench.goToFaceOff();
    bench.tap("misStartMenuItem");
    startedFight(bench);
    winFight(bench);
    bench.backToTheCity();
  }
  std::printf("game_rss_growth_mb: %.1f\n", megabytesOf("VmRSS:") - warm);
}

}  // namespace

int main(int argc, char** argv) {
  const HostSettings settings = hostSettings();
  // The allocator reads its settings as the process starts, so they must be there before it.
  if (!settings.environment.empty() && !std::getenv(settings.environment.front().first.c_str())) {
    for (const auto& [name, value] : settings.environment) setenv(name.c_str(), value.c_str(), 1);
    execv("/proc/self/exe", argv);
    return 1;
  }
  JavaVm::useOptions(settings.javaOptions);
  // With names of parts (screens, fight, memory, growth) only those run; with names of screens, only those screens.
  const std::vector<std::string> asked(argv + 1, argv + argc);
  const auto wanted = [&](const char* part) { return asked.empty() || std::ranges::find(asked, part) != asked.end(); };
  const std::pair<const char*, void (*)()> parts[] = {
      {"fight", measureFight}, {"memory", measureMemory}, {"growth", measureGrowth}};
  std::vector<std::string> screens;
  for (const std::string& name : asked) {
    if (name != "screens" &&
        std::ranges::find(parts, name, [](const auto& part) { return std::string(part.first); }) == std::end(parts))
      screens.push_back(name);
  }
  if (wanted("screens") || !screens.empty()) measureScreens(screens);
  for (const auto& [name, measure] : parts) {
    if (wanted(name) && !inOwnProcess(measure)) return 1;
  }
}
