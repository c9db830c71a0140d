#include "app/wiring.h"

#include "app/routes/fill_routes.h"
#include "net/gate.h"
#include "net/gateway_hooks.h"
#include "screens/common/kit/screen.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "ui/game_over_layer.h"
#include "ui/timeout_dialog.h"

namespace tolvar {
namespace {

bool takeChannelExitRequest() {
  BeforeGameModel3Object& model = beforeGameModel();
  const bool requested = model.getIsNeedExitNd91() || model.getIsNeedExitQihoo360();
  model.setIsNeedExitNd91(false);
  model.setIsNeedExitQihoo360(false);
  return requested;
}

}  // namespace

void wireLayers() {
  installGate();
  GatewayHooks::shared().postToCity = postToCity;
  GatewayHooks::shared().deviceFacts = [] {
    using Model = BeforeGameModel3Object;
    return DeviceFacts{Model::GetChannelId(), Model::GetPackageName(), Model::GetMacAddress(), Model::GetGameVersion()};
  };
  TimeoutDialog::setReturnToTitle(returnToTitle);
  GameOverLayer::setExitRequestSource(takeChannelExitRequest);

  fillEntryRoutes(routes());
  fillCityRoutes(routes());
  fillFightRoutes(routes());
  fillHeroRoutes(routes());
  fillCampaignRoutes(routes());
  fillSocialRoutes(routes());
}

}  // namespace tolvar
