/*
 * The layer and the host's videos meet only in flags of the shared pre-game model. Entering the
 * layer arms the start, the first matching frame asks for video 2, and later frames poll until
 * that video has ended and the textures are reloaded. Then the flags are cleared and the kept
 * scene takes over.
 */
#include "app/end_video_layer.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "screens/common/models/before_game_model.h"

namespace tolvar {
namespace {

constexpr int kFirstVideo = 1, kSecondVideo = 2;

}  // namespace

void noteVideoFinished(int video) {
  if (video != kFirstVideo && video != kSecondVideo) return;
  BeforeGameModel3Object& model = beforeGameModel();
  model.setPlayVideoFinish(true);
  video == kFirstVideo ? model.setPlayVieo_1_Finish(true) : model.setPlayVieo_2_Finish(true);
  const std::string prefix = video == kFirstVideo ? "1111_1 - playfinish " : "11111_2 - playfinish ";
  engine::logDebug("app", prefix + "call back ok");
  engine::logDebug("app", prefix + std::to_string(model.getPlayVideoFinish()));
}

void EndVideoLayer::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
  beforeGameModel().setFightOK(true);
}

void EndVideoLayer::update(float) {
  BeforeGameModel3Object& model = beforeGameModel();
  if (model.getFightOK() && !model.getIsReloadTextureOK()) {
    // Cleared at once, so that the following frames wait instead of starting the video again.
    model.setFightOK(false);
    model.startPlayVideo(kSecondVideo);
    model.setIsPlayIndexVideo(kSecondVideo);
  }
  if (model.getIsPlayIndexVideo() != kSecondVideo || !model.getPlayVieo_2_Finish() || !model.getIsReloadTextureOK())
    return;
  // Reset before leaving, so that old flags cannot end a later run early.
  model.setIsPlayIndexVideo(0);
  model.setPlayVideoFinish(false);
  model.setPlayVieo_2_Finish(false);
  model.setIsReloadTextureOK(false);
  if (engine::Scene* city = model.getMainGameLayerScene()) engine::Director::shared().replaceScene(city);
}

}  // namespace tolvar
