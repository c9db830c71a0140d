#include "app/wiring.h"

#include "app/routes/fill_routes.h"
#include "net/gate.h"
#include "net/gateway_hooks.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/routes.h"

namespace tolvar {

void wireLayers() {
  installGate();
  GatewayHooks::shared().postToCity = postToCity;

  fillEntryRoutes(routes());
  fillCityRoutes(routes());
  fillFightRoutes(routes());
  fillHeroRoutes(routes());
  fillCampaignRoutes(routes());
  fillSocialRoutes(routes());
}

}  // namespace tolvar
