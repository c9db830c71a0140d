// Frames of two full sides in melee in the default window, with the player casting whatever has cooled down. The test
// fight that loads the sheets has ended before the measured one begins.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "bench/instructions.h"
#include "data/language_mgr.h"
#include "engine/base/random.h"
#include "engine/graphics/device.h"
#include "engine/graphics/picture_loader.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "fight/fight_messages.h"
#include "fight/fight_state.h"
#include "fight_view/scenes/fight_scene.h"
#include "platform/settings.h"
#include "tests/paths.h"
#include "tests/support/driver.h"
#include "ui/layout/xml_config_cache.h"

namespace {

using namespace tolvar;
using engine::Director;

constexpr int kFrames = 900;
constexpr float kFrameSeconds = 1.0F / 60;
constexpr int kSkillsPerHero = 4;
constexpr engine::PixelSize kFrameSize{1200, 720};
constexpr std::chrono::milliseconds kWorkerPoll{10};

HeroState* sturdyHero() {
  auto* hero = engine::make<HeroState>();
  hero->initWithParams(1, 315001, 60, 0, 0, 2000, 300, 300, 5000, 300, 9, 0, 0, {511107, 511207, 511504, 511301},
                       engine::Dictionary::create(), false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  return hero;
}

engine::Array* fullFormation() {
  engine::Array* cells = engine::Array::create();
  for (int cell = 0; cell < kFormationCellCount; ++cell) {
    auto* phalanx = engine::make<SoldierPhalanxState>();
    const SoldierType type = cell % 3 == 0 ? SoldierType::Archer : SoldierType::Infantry;
    if (cell != kHeroCell) phalanx->initWithParams(0, type, 4, 500);
    cells->add(phalanx);
  }
  return cells;
}

FightState* showMelee() {
  auto* params = engine::make<FightParams>();
  params->initWithParams(FightType::Test, nullptr, nullptr, sturdyHero(), nullptr, fullFormation(), "", sturdyHero(),
                         nullptr, fullFormation(), 0, 0);
  FightScene* scene = FightScene::create(params);
  FightState* fight = scene->getFightState();
  Director::shared().replaceScene(scene);
  while (fight->getStateValue() != FightStateValue::Fighting) Director::shared().advance(kFrameSeconds);
  fight->onMessage(FMForward::create());
  const int soldiers = fight->getDeffenceCurrentSoldierCount();
  while (fight->getDeffenceCurrentSoldierCount() == soldiers) Director::shared().advance(kFrameSeconds);
  // The worker decodes the fight's pictures on a thread of its own. Counted instructions are of all threads, and under
  // callgrind, which runs one thread at a time, how much of that decoding falls among the measured frames changes from
  // run to run; so the measured frames begin once it is done, and its pictures are uploaded, and measure the frame's
  // own work.
  while (engine::pictures::isBusy()) std::this_thread::sleep_for(kWorkerPoll);
  Director::shared().buildPicture(kFrameSize);
  return fight;
}

struct Frames {
  /// Processor time of the main thread, sorted.
  std::vector<double> milliseconds;
  /// Wall-clock time, sorted: software drawing has threads of its own.
  std::vector<double> wallMilliseconds;
  std::optional<double> instructions;
  std::size_t skeletonFilesRead = 0;

  static double share(const std::vector<double>& sorted, double part) {
    return sorted[static_cast<std::size_t>(part * (kFrames - 1))];
  }
  double share(double part) const { return share(milliseconds, part); }
};

/// `rest` runs between the measured frames.
template <class Draw, class Rest>
Frames melee(Draw draw, Rest rest) {
  FightState* fight = showMelee();
  const XmlConfigCache& documents = *XmlConfigCache::sharedXmlConfigCache();
  const std::size_t filesRead = documents.getFilesRead();
  Frames frames;
  const bench::Instructions instructions;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double start = test::threadMilliseconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const int slot = frame % kSkillsPerHero;
    if (fight->getSkillCountdown(slot) == 0) {
      fight->onMessage(FMUseSkill::create(Skill::create(fight->getSkillIdByMenuIndex(slot), slot)));
    }
    draw();
    frames.milliseconds.push_back(test::threadMilliseconds() - start);
    frames.wallMilliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    rest();
  }
  frames.instructions = instructions.stop();
  frames.skeletonFilesRead = documents.getFilesRead() - filesRead;
  std::ranges::sort(frames.milliseconds);
  std::ranges::sort(frames.wallMilliseconds);
  return frames;
}

}  // namespace

int main() {
  const test::TempDir home;
  kvo::Settings::load({{"home", home.path()}, {"content_root", test::contentDir()}}).install();
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
  engine::seedRandom(1);
  Director& director = Director::shared();
  // The test fight loads the sheets, and ends with the next frame.
  if (!engine::window::open({.size = kFrameSize, .headless = true}) || !FightScene::create()) {
    std::cerr << "no fight can be shown\n";
    return 1;
  }

  director.advance(0);

  std::size_t drawCalls = 0;
  const Frames cpu = melee(
      [&] {
        director.advance(kFrameSeconds);
        drawCalls = std::max(drawCalls, director.buildPicture(kFrameSize).batches().size());
      },
      [] {});
  std::printf("fight_frame_cpu_median_ms: %.3f\n", cpu.share(0.5));
  std::printf("fight_frame_cpu_ms: %.3f\n", cpu.share(0.99));
  std::printf("fight_frame_max_ms: %.3f\n", cpu.share(1));
  std::printf("fight_frame_p99_ratio: %.2f\n", cpu.share(0.99) / cpu.share(0.5));
  std::printf("fight_skeleton_file_reads: %zu\n", cpu.skeletonFilesRead);
  std::printf("fight_draw_calls: %zu\n", drawCalls);
  bench::printInstructions("fight_frame_instructions", cpu.instructions, kFrames);
  // Software rasterising under callgrind would take an hour.
  if (!bench::countsInstructions()) {
    // As play draws: the batches handed to the driver and the frame presented, with nothing read back.
    director.setFrameSize(kFrameSize);
    // The driver finishes each frame before the next, as it has the rest of the frame to do in play.
    const Frames drawn = melee(
        [&] {
          director.advance(kFrameSeconds);
          director.drawFrame();
        },
        engine::device::finish);
    std::printf("fight_drawn_frame_cpu_median_ms: %.3f\n", drawn.share(0.5));
    std::printf("fight_drawn_frame_cpu_p99_ms: %.3f\n", drawn.share(0.99));
    std::printf("fight_drawn_frame_cpu_max_ms: %.3f\n", drawn.share(1));
    std::printf("fight_frame_ms: %.3f\n", Frames::share(drawn.wallMilliseconds, 0.5));
  }
  director.end();
  director.advance(0);
}
