#include <algorithm>
#include <iterator>

#include "app/routes/fill_routes.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/drawn_pictures.h"
#include "engine/system/window.h"
#include "fight_view/scenes/fight_loading_layer.h"
#include "fight_view/scenes/fight_scene.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

// Pictures of the screens beneath that the fight draws as well, from its first frame or on its result: the heroes'
// portraits, the result's panels and the rewards' icons. Made again in the middle of the fight, one took a frame.
constexpr const char* kSharedWithTheFight[] = {"plist/avatar.png", "plist/button_05.png", "plist/wupintubiao.png"};

/// Rides on a fight's loading screen. The screens that the fight covers stay alive beneath it, and so do their
/// pictures, which the fight mostly never draws: those that the loading screen does not draw, and that the fight does
/// not share, leave the device as it begins, before the fight's own come in, and the city has them readied again when
/// it comes back.
class ScreensBeneathTheFight : public engine::Node {
 public:
  void draw(engine::Renderer&) override {
    if (drawing_) return;
    for (const char* picture : kSharedWithTheFight) {
      if (engine::Texture* texture = engine::TextureCache::shared().find(picture)) texture->markUsed();
    }
    // The frame before the first drew the screens beneath; this one is counted once it has been handed over.
    constexpr std::uint64_t kFramesOfItsOwn = 2;
    if (++frames_ == kFramesOfItsOwn + 1) release(kFramesOfItsOwn);
  }
  // What the loading screen draws, and what the fight will, is known before its first frame: the rest leaves the device
  // before the fight's own pictures are decoded, which then take its room.
  void onEnter() override {
    Node::onEnter();
    engine::Node* loading = getParent();
    if (!loading || !engine::window::isOpen()) return;
    drawing_ = true;
    std::vector<const engine::Texture*> kept = engine::picturesDrawnBy(*loading);
    drawing_ = false;
    for (const char* shared : kSharedWithTheFight) kept.push_back(engine::TextureCache::shared().find(shared));
    // Those of the fight itself, which a fight just before it may have left on the device.
    for (engine::Node* child : loading->getChildren()) {
      if (const auto* layer = dynamic_cast<const FightLoadingLayer*>(child))
        std::ranges::copy(layer->picturesOfTheFight(), std::back_inserter(kept));
    }
    engine::TextureCache::shared().releaseAllBut(kept, engine::TextureCache::Afterwards::ReadiedAgain);
  }
  void onExit() override {
    // Those drawn last by the screens beneath, and not since: the pictures uploaded ahead after the first frame stay.
    if (frames_ > 0) release(frames_);
    Node::onExit();
  }

 private:
  static void release(std::uint64_t frames) {
    engine::TextureCache::shared().releaseUndrawn(frames, engine::TextureCache::Afterwards::ReadiedAgain);
  }

  std::uint64_t frames_ = 0;
  bool drawing_ = false;  ///< unseen, to learn what the loading screen draws
};

engine::Scene* withPicturesBeneathReleased(engine::Scene* loading) {
  if (loading) loading->addChild(engine::make<ScreensBeneathTheFight>());
  return loading;
}

}  // namespace

void fillFightRoutes(Routes& routes) {
  routes.fightScene = [](FightParams* params) {
    return withPicturesBeneathReleased(FightLoadingLayer::fightScene(params));
  };
  routes.demoFightScene = [] { return withPicturesBeneathReleased(FightLoadingLayer::demoFightScene()); };
  routes.testFightScene = [] { return FightScene::create(); };
}

}  // namespace tolvar
