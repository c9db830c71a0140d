// The heaviest crowd that a fight can hold: every phalanx cavalry, each with its four strengths running.
#include <algorithm>
#include <chrono>
#include <iostream>

#include "bench/instructions.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "skeleton/skeleton_managers.h"
#include "tests/paths.h"

namespace {

using namespace tolvar;

// Puts 80 skeletons, four for each of 20 phalanxes, into one scene and measures two passes over
// them. The first switches one phalanx a run to its move animation; the second advances and builds
// 600 frames with those animations set, so it relies on the first having run. Each pass yields a
// median time and an instruction count.
constexpr int kPhalanxes = 20;
constexpr int kStrengths = 4;
constexpr int kFrames = 600;

// Hands each run its index, so that the work can take a different phalanx every time. Needs at
// least one run; of 20 sorted times it returns the eleventh.
template <class Work>
double medianMilliseconds(int runs, Work work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work(run);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[runs / 2];
}

}  // namespace

int main() {
  engine::files::setContentRoot(test::contentDir());
  engine::SpriteFrameCache::shared().addSheet("plist/shibing_00.plist");
  engine::Scene* scene = engine::Scene::create();
  std::vector<Skeleton*> skeletons;
  for (int i = 0; i < kPhalanxes * kStrengths; ++i) {
    const std::string name = "cavalry_blue_" + std::to_string(i % kStrengths);
    Skeleton* skeleton = SkeletonManager::sharedManager()->skeletonWithName(name);
    skeleton->setSkin(SkinManager::sharedManager()->skinWithName(name + "_default", name));
    // Only the last strength of each phalanx is shown, 20 skeletons of the 80, while all of them
    // get an animation.
    skeleton->setVisible(i % kStrengths == kStrengths - 1);
    scene->addChild(skeleton);
    skeletons.push_back(skeleton);
  }
  engine::Director& director = engine::Director::shared();
  director.runWithScene(scene);

  const bench::Instructions changes;
  const double change = medianMilliseconds(kPhalanxes, [&](int phalanx) {
    for (int strength = 0; strength < kStrengths; ++strength) {
      // Follows the order in which they were created: phalanx 1 with strength 3 is skeleton 7.
      Skeleton* skeleton = skeletons[phalanx * kStrengths + strength];
      skeleton->stopAnimation();
      skeleton->runAnimation(AnimationManager::sharedManager()->animationWithName("move", skeleton->getName()), true);
    }
  });
  const auto changeInstructions = changes.stop();
  const bench::Instructions frames;
  const double frame = medianMilliseconds(kFrames, [&](int) {
    // A fixed step keeps the animated time independent of the machine's speed: 600 frames play ten
    // seconds.
    director.advance(1.0F / 60);
    director.buildPicture({1200, 720});
  });
  const auto frameInstructions = frames.stop();
  std::cout << "skeleton_animation_change_ms: " << change << "\nskeleton_frame_cpu_ms: " << frame << std::endl;
  bench::printInstructions("skeleton_animation_change_instructions", changeInstructions, kPhalanxes);
  bench::printInstructions("skeleton_frame_instructions", frameInstructions, kFrames);
}
