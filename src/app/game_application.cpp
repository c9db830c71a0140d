#include "app/game_application.h"

#include "data/uuid_mapping_table.h"
#include "engine/graphics/texture.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "platform/audio_manager.h"
#include "platform/java/alipay_helper.h"
#include "screens/common/mailboxes/view_states.h"

namespace tolvar {

using engine::Director;

namespace {

void connectPaymentModule() {
  kvo::AlipayHelper::setGame({
      .playerUuid =
          [] { return UuidMappingTable::sharedMappingTable()->toUuid64(GameState::shareState()->getPlayerId()); },
      .selectedServerId = [] { return GameState::shareState()->getSelectedServerId(); },
      .onPaid = [] { RechargeDialogViewState::shareViewState()->setRechargeState(RechargeDialogViewState::kPaid); },
  });
}

}  // namespace

bool GameApplication::onLaunch() {
  connectPaymentModule();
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
