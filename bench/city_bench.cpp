// The processor time of one frame of a full city: its updates and the building of its picture, without rasterising.

#include <algorithm>
#include <cstdio>

#include "data/rules/city_rules.h"
#include "engine/scene/director.h"
#include "sandbox/rules/city.h"
#include "sandbox/state/world.h"
#include "tests/support/journey.h"

namespace {

using namespace tolvar;

constexpr int kFrames = 3000;
constexpr engine::PixelSize kFrameSize{1600, 960};

// Raises the buildings that stand, then adds those still lacking. The count is taken once for each
// kind and then stepped, so a kind that allows 5 and has 2 gets 3 more.
void fillCity(sandbox::World& world, sandbox::Player& player) {
  for (sandbox::Building& building : player.buildings) building.level = rules::kMaxBuildingLevel;
  for (const auto& [id, kind] : world.tables->getBuildingBaseInfoList()) {
    for (auto count = std::ranges::count(player.buildings, id, &sandbox::Building::type);
         count < kind->getBuildingCount(); ++count) {
      sandbox::addBuildingAnywhere(world, player, id, rules::kMaxBuildingLevel);
    }
  }
  player.army = 800001;
}

// Runs without a test runner, so `TestBody` calls `SetUp` and `TearDown` itself.
class CityBench : public test::Journey {
 public:
  void TestBody() override {
    SetUp();
    signIn();
    server->editWorld([this](sandbox::World& world) { fillCity(world, world.player(playerId)); });
    // The world was edited on the server's side, after the first sign-in; signing in again comes
    // before the city is entered, so that it opens full.
    signInAgain();
    enterCity();
    tap("mitBuildingInfo");

    std::vector<double> frames;
    while (frames.size() < kFrames) {
      const double begin = test::threadMilliseconds();
      runFrames();
      engine::Director::shared().buildPicture(kFrameSize);
      frames.push_back(test::threadMilliseconds() - begin);
    }
    std::ranges::sort(frames);
    std::printf("city_buildings: %zu\n", player().buildings.size());
    std::printf("city_frame_cpu_median_ms: %.3f\n", frames[kFrames / 2]);
    // Multiplying before dividing keeps the integer arithmetic right: 3000 * 99 / 100 is index
    // 2970, with 29 sorted frames after it.
    std::printf("city_frame_cpu_ms: %.3f\n", frames[kFrames * 99 / 100]);
    TearDown();
  }
};

}  // namespace

int main() { CityBench().TestBody(); }
