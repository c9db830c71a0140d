/*
 * Fills the route table's entries for the title, loading, settings and platform binding screens;
 * each is built only when its route is called.
 */
#include "app/loading_layer.h"
#include "app/multi_platform_invite.h"
#include "app/routes/fill_routes.h"
#include "screens/common/routes.h"
#include "screens/entry/setting_layer.h"
#include "screens/entry/title_layer.h"

namespace tolvar {

void fillEntryRoutes(Routes& routes) {
  routes.titleScene = TitleLayer::scene;
  routes.loading = LoadingLayer::create;
  routes.settings = SettingLayer::create;
  routes.platformBinding = [] { return MultiPlatformInvite::create(); };
}

}  // namespace tolvar
