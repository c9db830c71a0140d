#include "app/wiring.h"

#include "app/routes/fill_routes.h"
#include "net/gate.h"
#include "net/gateway_hooks.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"

namespace tolvar {

void wireLayers() {
  installGate();
  GatewayHooks::shared().postToCity = postToCity;
  GatewayHooks::shared().deviceFacts = [] {
    using Model = BeforeGameModel3Object;
    return DeviceFacts{Model::GetChannelId(), Model::GetPackageName(), Model::GetMacAddress(), Model::GetGameVersion()};
  };

  fillEntryRoutes(routes());
  fillCityRoutes(routes());
  fillFightRoutes(routes());
  fillHeroRoutes(routes());
  fillCampaignRoutes(routes());
  fillSocialRoutes(routes());
}

}  // namespace tolvar
