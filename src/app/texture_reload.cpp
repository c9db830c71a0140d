/*
 * Brings the textures back one per frame behind a covering layer, so that the indicator can keep
 * moving meanwhile. Entering the layer starts a pass, each update takes it one record further, and
 * the update that finds it finished pops the scene and sets the before-game model's flag. A layer
 * that is cleaned up without having been entered re-creates all the textures at once instead.
 */
#include "app/texture_reload.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/widgets/sprite.h"
#include "screens/common/models/before_game_model.h"
#include "ui/dialogs/lite_loading_bar.h"

namespace tolvar {
namespace {

constexpr int kSnapshotZ = 9999243;
constexpr int kIndicatorZ = 9999245;

}  // namespace

// A restart re-creates the first texture at once, and each further call moves on before it
// re-creates the next. With three records the restart does the first, two calls do the others, and
// a third call only finds the pass finished. With no records the restart itself finishes it. A
// null entry uses up a call without any work.
void CustomVolatile::reload(bool restart) {
  if (restart) {
    textures_.clear();
    for (const TextureRecord* record : all()) textures_.emplace_back(record->texture);
    passed_ = 0;
  } else if (passed_ < textures_.size()) {
    ++passed_;
  }
  finished_ = passed_ == textures_.size();
  if (!finished_ && textures_[passed_]) reloadTexture(textures_[passed_]->getRecord());
}

void CustomVolatile::reloadTexture(TextureRecord& record) {
  engine::logDebug("app", "--[ReloadTexture::reloadTexture]--");
  if (record.kind == Kind::KeptImage) engine::logDebug("app", "1111 reRoad 4");
  record.recreate();
}

float CustomVolatile::getPercent() const {
  return all().empty() ? 100.0f : static_cast<float>(passed_) / static_cast<float>(all().size());
}

LoadingTempLayer::LoadingTempLayer(engine::Texture* snapshot) {
  if (snapshot) {
    engine::Sprite* picture = engine::Sprite::createWithTexture(snapshot);
    picture->setAnchorPoint({0, 0});
    addChild(picture, kSnapshotZ);
  }
  addChild(LiteLoadingBar::loadingBarWithType(), kIndicatorZ);
}

void LoadingTempLayer::onEnter() {
  Layer::onEnter();
  entered_ = true;
  scheduleUpdate();
  reloader_ = std::make_unique<CustomVolatile>();
  restart();
}

void LoadingTempLayer::onExit() {
  unscheduleUpdate();
  reloader_.reset();
  Layer::onExit();
}

// The scene beneath has one more frame after the push. If it replaces the scene then, the textures must still come
// back.
void LoadingTempLayer::cleanup() {
  Layer::cleanup();
  // entered_ is not cleared on exit, so a layer that was shown does not repeat the work here.
  if (entered_) return;
  for (engine::TextureRecord* record : engine::TextureRecord::all()) record->recreate();
  beforeGameModel().setIsReloadTextureOK(true);
}

void LoadingTempLayer::restart() {
  // Without a reloader the layer is not on stage, and onEnter will begin a full pass anyway.
  if (reloader_) reloader_->reload(true);
}

void LoadingTempLayer::update(float) {
  if (!reloader_->getIsFinish()) reloader_->reload(false);
  // The flag keeps a second update from popping another scene. It must be false when the pass
  // ends, or this layer stays on top.
  if (!reloader_->getIsFinish() || beforeGameModel().getIsReloadTextureOK()) return;
  engine::Director::shared().popScene();
  beforeGameModel().setIsReloadTextureOK(true);
}

}  // namespace tolvar
