// Frames of two full sides in melee, with the player casting whatever has cooled down.
#include <algorithm>
#include <chrono>
#include <iostream>

#include "data/language_mgr.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "fight/fight_messages.h"
#include "fight/fight_state.h"
#include "fight_view/scenes/fight_scene.h"
#include "platform/settings.h"
#include "tests/paths.h"

namespace {

using namespace tolvar;
using engine::Director;

constexpr int kFrames = 900;
constexpr float kFrameSeconds = 1.0F / 60;
constexpr int kSkillsPerHero = 4;
constexpr engine::PixelSize kFrameSize{800, 480};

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
  return fight;
}

/// The time that this share of a melee's frames stay within.
template <class Draw>
double frameMilliseconds(double share, Draw draw) {
  FightState* fight = showMelee();
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    const int slot = frame % kSkillsPerHero;
    if (fight->getSkillCountdown(slot) == 0) {
      fight->onMessage(FMUseSkill::create(Skill::create(fight->getSkillIdByMenuIndex(slot), slot)));
    }
    draw();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[static_cast<std::size_t>(share * kFrames)];
}

}  // namespace

int main() {
  const test::TempDir home;
  kvo::Settings::load({{"home", home.path()}, {"content_root", test::contentDir()}}).install();
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
  engine::seedRandom(1);
  Director& director = Director::shared();
  // The test fight loads the sheets.
  if (!engine::window::open({.size = kFrameSize, .headless = true}) || !FightScene::create()) {
    std::cerr << "no fight can be shown\n";
    return 1;
  }

  std::size_t drawCalls = 0;
  std::cout << "fight_frame_cpu_ms: " << frameMilliseconds(0.99, [&] {
    director.advance(kFrameSeconds);
    drawCalls = std::max(drawCalls, director.buildPicture(kFrameSize).batches().size());
  }) << "\n";
  std::cout << "fight_draw_calls: " << drawCalls << "\n";
  std::cout << "fight_frame_ms: " << frameMilliseconds(0.5, [&] {
    director.advance(kFrameSeconds);
    director.capture(kFrameSize);
  }) << "\n";
  director.end();
  director.advance(0);
}
