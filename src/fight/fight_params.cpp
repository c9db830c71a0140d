/*
 * Fills the description of a fight from one long argument list.
 */
#include "fight/fight_params.h"

namespace tolvar {

// Objects are retained rather than copied, so later changes to a passed array show here too. Null
// is stored as it is and the answer is always true. Fields without an argument, such as the city
// id and the result, keep their values.
bool FightParams::initWithParams(FightType fightType, PlayerState* playerState, engine::Dictionary* playerGlobalState,
                                 HeroState* myHeroState, engine::Array* vecMyHeroSkillStateList,
                                 engine::Array* myPhalanxes, const std::string& enemyName, HeroState* enemyHeroState,
                                 engine::Array* vecEnemyHeroSkillStateList, engine::Array* enemyPhalanxes,
                                 int aiHeroComboRate, int aiSoldierComboRate) {
  fightType_ = fightType;
  playerState_ = playerState;
  playerGlobalState_ = playerGlobalState;
  myHeroState_ = myHeroState;
  vecMyHeroSkillStateList_ = vecMyHeroSkillStateList;
  vecMyPhanalxList_ = myPhalanxes;
  enemyName_ = enemyName;
  enemyHeroState_ = enemyHeroState;
  vecEnemyHeroSkillStateList_ = vecEnemyHeroSkillStateList;
  vecEnemyPhanalxList_ = enemyPhalanxes;
  aiHeroComboRate_ = aiHeroComboRate;
  aiSoldierComboRate_ = aiSoldierComboRate;
  return true;
}

}  // namespace tolvar
