/*
 * Gives the route table the function that builds the city scene from what the shared before-game
 * model holds.
 */
#include "app/routes/fill_routes.h"
#include "screens/city/main_game_layer.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

// Reads the model when the route is called, not when it is filled in. The daily reward shrinks to
// a yes or no: 3 gives true, 0 gives false.
engine::Scene* cityOfLogin() {
  const BeforeGameModel3Object& model = beforeGameModel();
  auto* params = engine::make<MainGameParams>();
  params->initWithParams(model.getMapPlayerBuildingList(), model.getPlayerState(), model.getMapSoldierCount(),
                         model.getIsOccupied(), model.getNpcState(), model.getDailyReward() != 0, model.getLoginDays(),
                         model.getSalary(), model.getIsNewMail(), model.getInvitCodeStatus());
  return MainGameScene::scene(params);
}

}  // namespace

void fillCityRoutes(Routes& routes) { routes.cityScene = cityOfLogin; }

}  // namespace tolvar
