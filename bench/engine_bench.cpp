// The processor's share of a busy frame: actions, the walk and vertex building, without rasterising.
#include <algorithm>
#include <chrono>
#include <iostream>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/widgets/sprite.h"

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kFrames = 600;
constexpr PixelSize kFrameSize{1200, 720};

Scene* crowd() {
  Texture* sheet = Texture::create(Image::filled({256, 256}, {}));
  Scene* scene = Scene::create();
  for (int i = 0; i < kSprites; ++i) {
    Sprite* sprite = Sprite::createWithTexture(sheet, {i % 8 * 32, i / 8 % 8 * 32, 32, 32});
    sprite->setPosition({i * 37 % 800, i * 53 % 480});
    MoveBy* walk = MoveBy::create(0.5F + static_cast<float>(i % 7) / 10, {40, 20});
    sprite->runAction(RepeatForever::create(Sequence::create(walk, walk->reverse())));
    sprite->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    scene->addChild(sprite, i % 10);
  }
  return scene;
}

}  // namespace

int main() {
  Director& director = Director::shared();
  director.runWithScene(crowd());
  std::vector<double> milliseconds;
  std::size_t drawCalls = 0;
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    director.advance(1.0F / 60);
    drawCalls = director.buildPicture(kFrameSize).batches().size();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  std::cout << "engine_frame_cpu_ms: " << milliseconds[kFrames / 2] << "\nengine_draw_calls: " << drawCalls << '\n';
}
