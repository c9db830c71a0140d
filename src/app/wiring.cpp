/*
 * Connects lower layers to the code above them by handing over functions, which those layers call
 * later without knowing who answers. The gate is installed first, then the hooks are set, and last
 * the shared route table is filled group by group.
 */
#include "app/wiring.h"

#include "app/end_video_layer.h"
#include "app/routes/fill_routes.h"
#include "data/uuid_mapping_table.h"
#include "net/game_state.h"
#include "net/gate.h"
#include "net/gateway_hooks.h"
#include "platform/java/alipay_helper.h"
#include "platform/java/play_video.h"
#include "screens/common/kit/screen.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/mailboxes/view_states.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "ui/dialogs/game_over_layer.h"
#include "ui/dialogs/timeout_dialog.h"

namespace tolvar {
namespace {

// Reading takes the request: both flags are cleared whichever was set, so one request is reported
// once, and the next call gives false until a flag is set again.
bool takeChannelExitRequest() {
  BeforeGameModel3Object& model = beforeGameModel();
  const bool requested = model.getIsNeedExitNd91() || model.getIsNeedExitQihoo360();
  model.setIsNeedExitNd91(false);
  model.setIsNeedExitQihoo360(false);
  return requested;
}

// The payment code gets functions, not values, so the player and server are those that GameState
// holds when it asks, not those at the time of wiring.
void connectPaymentModule() {
  kvo::AlipayHelper::setGame({
      .playerUuid =
          [] { return UuidMappingTable::sharedMappingTable()->toUuid64(GameState::shareState()->getPlayerId()); },
      .selectedServerId = [] { return GameState::shareState()->getSelectedServerId(); },
      .onPaid = [] { RechargeDialogViewState::shareViewState()->setRechargeState(RechargeDialogViewState::kPaid); },
  });
}

}  // namespace

void wireLayers() {
  installGate();
  GatewayHooks::shared().postToCity = postToCity;
  // The facts are gathered anew at each call, so values that change after wiring are still seen.
  GatewayHooks::shared().deviceFacts = [] {
    using Model = BeforeGameModel3Object;
    return DeviceFacts{Model::GetChannelId(), Model::GetPackageName(), Model::GetMacAddress(), Model::GetGameVersion()};
  };
  connectPaymentModule();
  kvo::PlayVideo::setFinishHandler(noteVideoFinished);
  TimeoutDialog::setReturnToTitle(returnToTitle);
  GameOverLayer::setExitRequestSource(takeChannelExitRequest);

  fillEntryRoutes(routes());
  fillCityRoutes(routes());
  fillDialogRoutes(routes());
  fillFightRoutes(routes());
  fillHeroRoutes(routes());
  fillCampaignRoutes(routes());
  fillSocialRoutes(routes());
}

}  // namespace tolvar
