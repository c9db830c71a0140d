#include "app/game_application.h"

#include "engine/graphics/texture.h"
#include "engine/scene/director.h"
#include "platform/audio_manager.h"

namespace tolvar {

using engine::Director;

bool GameApplication::onLaunch() {
  Director::shared().setAnimationInterval(1.0 / 60);
  Director::shared().runWithScene(engine::Scene::create());
  return true;
}

void GameApplication::onEnterBackground() {
  Director::shared().stopAnimation();
  kvo::AudioManager::sharedAudioManager()->pauseBGM();
}

void GameApplication::onEnterForeground() {
  Director::shared().startAnimation();
  kvo::AudioManager::sharedAudioManager()->resumeBGM();
}

void GameApplication::onContextRecreated() {
  for (engine::TextureRecord* record : engine::TextureRecord::all()) record->recreate();
}

}  // namespace tolvar
