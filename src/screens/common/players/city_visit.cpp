/*
 * Requests a player's city, keeps the reply in city_ and reports the result to the screen, which
 * calls pushScene() once the arrival code has come.
 */
#include "screens/common/players/city_visit.h"

#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/common/routes.h"

namespace tolvar {

void CityVisit::begin(int playerId) {
  // Asked first, so that no request is sent for a scene that cannot be made.
  if (!routes().visitScene.available()) return;
  const auto visitPlayerCallback = [this](int result, engine::Array* buildings, FriendState* owner, HeroState* defender,
                                          int defence, int destroyCoin, bool occupied) {
    // Stored before the reply is posted, so the data is in place when the screen reacts.
    city_ = {buildings, owner, defender, defence, destroyCoin, occupied};
    // A city without an owner cannot be shown.
    screen_.postReply(result == result::kGameOk && !owner ? result::kFailed : result, arrivedCode_);
  };
  screen_.awaitReply(GameState::shareState()->doVisitPlayer(playerId, &screen_, visitPlayerCallback));
}

void CityVisit::pushScene() const {
  engine::Scene* scene = routes().visitScene(city_.buildings, city_.owner, city_.defender, city_.defence,
                                             city_.destroyCoin, city_.occupied);
  // The route gives null when unfilled, and then the current scene stays.
  if (scene) engine::Director::shared().pushScene(scene);
}

}  // namespace tolvar
