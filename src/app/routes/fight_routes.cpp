#include "app/routes/fill_routes.h"
#include "fight_view/scenes/fight_loading_layer.h"
#include "fight_view/scenes/fight_scene.h"
#include "screens/common/routes.h"

namespace tolvar {

void fillFightRoutes(Routes& routes) {
  routes.fightScene = &FightLoadingLayer::fightScene;
  routes.demoFightScene = &FightLoadingLayer::demoFightScene;
  routes.testFightScene = [] { return FightScene::create(); };
}

}  // namespace tolvar
