#pragma once

namespace tolvar {

struct Routes;

// Each feature's routes, in a file of its own.
void fillEntryRoutes(Routes& routes);
void fillCityRoutes(Routes& routes);
void fillDialogRoutes(Routes& routes);
void fillFightRoutes(Routes& routes);
void fillHeroRoutes(Routes& routes);
void fillCampaignRoutes(Routes& routes);
void fillSocialRoutes(Routes& routes);

}  // namespace tolvar
