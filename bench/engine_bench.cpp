// The processor's share of a busy frame: actions, the walk and vertex building, without rasterising. And the draw calls
// of a list screen, which mixes sheets and texts as the game's screens do.
#include <algorithm>
#include <chrono>
#include <iostream>

#include "bench/instructions.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/widgets/font_label.h"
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

// Twelve rows, each of a panel and a badge from one sheet, an icon from another and two lines of text.
Scene* listScreen() {
  constexpr int kRows = 12;
  constexpr float kRowHeight = 38;
  Texture* panels = Texture::create(Image::filled({512, 256}, {}));
  Texture* icons = Texture::create(Image::filled({512, 512}, {}));
  Scene* scene = Scene::create();
  for (int row = 0; row < kRows; ++row) {
    Node* card = Sprite::createWithTexture(panels, {0, 0, 360, 36});
    card->setPosition({400, 460 - kRowHeight * static_cast<float>(row)});
    card->addChild(Sprite::createWithTexture(icons, {row % 8 * 56.0F, 0, 56, 56}));
    card->addChild(Sprite::createWithTexture(panels, {0, 40, 28, 28}));
    card->addChild(FontLabel::create("Row " + std::to_string(row), "", 16));
    card->addChild(FontLabel::create(std::to_string(row * 125) + " / 1500", "", 14));
    scene->addChild(card);
  }
  return scene;
}

}  // namespace

int main() {
  Director& director = Director::shared();
  director.runWithScene(crowd());
  std::vector<double> milliseconds;
  const tolvar::bench::Instructions instructions;
  for (int i = 0; i < kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    director.advance(1.0F / 60);
    director.buildPicture(kFrameSize);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const auto counted = instructions.stop();
  std::ranges::sort(milliseconds);
  std::cout << "engine_frame_cpu_ms: " << milliseconds[kFrames / 2] << std::endl;
  tolvar::bench::printInstructions("engine_frame_instructions", counted, kFrames);

  director.replaceScene(listScreen());
  director.advance(0);
  std::cout << "engine_draw_calls: " << director.buildPicture(kFrameSize).batches().size() << '\n';
}
