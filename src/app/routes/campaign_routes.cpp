/*
 * Fills the campaign's entries of the route table, so that a screen can be opened through the
 * table without including its header. Entries whose signature fits take a screen's own function;
 * the others are lambdas that prepare a shared model before the screen is made, or set flags on it
 * afterwards. Nothing is built until an entry is called.
 */
#include "app/routes/fill_routes.h"
#include "screens/campaign/arena/ranking_battle_container_layer.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/campaign/conquest/ask_tripod_map_layer.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/king/king_layer.h"
#include "screens/campaign/rankings/famous_hero_layer.h"
#include "screens/campaign/rankings/ranking_list_layer.h"
#include "screens/campaign/road/battle_layer.h"
#include "screens/campaign/tower/sky_level_layer.h"
#include "screens/campaign/visit/player_map_layer.h"
#include "screens/common/routes.h"

namespace tolvar {

void fillCampaignRoutes(Routes& routes) {
  routes.campaign = BattleLayer::create;
  routes.heroSelection = SelectHeroLayer::create;
  routes.visitScene = PlayerMapLayer::createWithScene;
  routes.king = [](PlayerState* player, SoldierCounts* soldiers, CityDefence defence) {
    return KingLayer::create(player, soldiers, defence);
  };
  routes.revenge = [](HeroState* enemyHero, FriendState* enemy, engine::Dictionary* heroes, OccupyState* occupation) {
    // The fight type is fixed to Player and the last argument to 1, the place in which
    // nextTowerFight passes the tower's level.
    auto* selection = SelectHeroLayer::create(enemyHero, enemy, heroes, FightType::Player, occupation, 1);
    selection->setIsRevenge(true);
    return selection;
  };
  routes.nextTowerFight = [](engine::Dictionary* heroes, int level, bool fightAgain) {
    // A tower fight has no enemy player and no occupation, hence the three nulls.
    auto* selection = SelectHeroLayer::create(nullptr, nullptr, heroes, FightType::SkyLevel, nullptr, level);
    selection->setIsReplaceScene(true);
    selection->setIsFightAgain(fightAgain);
    return selection;
  };
  routes.arena = [](engine::Dictionary* standing, engine::Array* left, engine::Array* right, HeroState* hero) {
    // The container's create takes no arguments, so the shared model must hold the new standing,
    // both sides and the hero before it is called.
    RankingBattleModele3Object& model = arenaModel();
    model.setBaseMsgDictionary(standing);
    model.setLeftArray(left);
    model.setRightArray(right);
    model.setMyHeroState(hero);
    return RankingBattleContainerLayer::create();
  };
  routes.ranking = RankingListLayer::create;
  routes.famousHeroes = FamousHeroLayer::create;
  routes.conquestScene = [](engine::Dictionary* states, engine::Dictionary* heroes) {
    // As with the arena, the scene takes no arguments: the shared model is filled first.
    AskTripodModel3Object* model = SharedAskTripodModel3Object();
    model->SetDictAllStateInfo(states);
    model->SetDictHeroList(heroes);
    return AskTripodMapLayer::scene();
  };
  routes.tower = SkyLevelLayer::create;
}

}  // namespace tolvar
