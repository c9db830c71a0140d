#include "app/logo_layer.h"

#include "app/update/auto_update_layer.h"
#include "engine/actions/actions.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/widgets/sprite.h"

namespace tolvar {
namespace {

constexpr int kFrameCount = 28;
constexpr float kFrameSeconds = 0.08f;
// The loading screen and the title show it next.
constexpr char kTitlePicture[] = "png/title.jpg";

}  // namespace

LogoLayer::LogoLayer() : ColorLayer({0, 0, 0, 255}) {
  for (int frame = 0; frame < kFrameCount; ++frame) frameFiles_.push_back("logo/" + std::to_string(frame) + ".jpg");
  engine::Sprite* logo = engine::Sprite::create(frameFiles_.front());
  logo->setPosition(engine::kDesignSize.center());
  addChild(logo, 1, 0);
  logo->runAction(actionAboutLogoAnimation());
}

LogoLayer::~LogoLayer() {
  for (const std::string& file : frameFiles_) {
    engine::SpriteFrameCache::shared().remove(file);
    engine::TextureCache::shared().remove(file);
  }
}

engine::Action* LogoLayer::actionAboutLogoAnimation() {
  using namespace engine;
  // Each frame is read when its turn comes, and the next one decoded meanwhile: decoding them all at once would hold
  // up the launch.
  std::vector<Action*> frames;
  for (std::size_t frame = 0; frame < frameFiles_.size(); ++frame) {
    const std::string file = frameFiles_[frame];
    const std::string next = frame + 1 < frameFiles_.size() ? frameFiles_[frame + 1] : kTitlePicture;
    frames.push_back(Call::create([file, next](Node* logo) {
      static_cast<Sprite*>(logo)->setFile(file);
      TextureCache::shared().decodeAhead(next);
    }));
    frames.push_back(Delay::create(kFrameSeconds));
  }
  return Sequence::create(Show::create(), Sequence::create(frames), Hide::create(),
                          Call::create(this, &LogoLayer::actionCallbackAboutLogoAnimationFinished));
}

void LogoLayer::actionCallbackAboutLogoAnimationFinished() {
  engine::Director::shared().replaceScene(LoadResourcesScene::createWithScene());
}

}  // namespace tolvar
