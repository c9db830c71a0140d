#include "app/routes/fill_routes.h"
#include "screens/common/routes.h"

namespace tolvar {

void fillCampaignRoutes(Routes& routes) {}

}  // namespace tolvar
