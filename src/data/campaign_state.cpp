/*
 * Copies the given numbers into the three state records of the campaign, without checking ranges,
 * and returns true. The army's eighteen phalanx arguments are also gathered into two arrays in
 * phalanx order.
 */
#include "data/campaign_state.h"

namespace tolvar {

// The arguments come in no natural order and are all int, so the compiler can't notice a swap;
// match each call to this list position by position.
bool NPCState::initWithParams(int type9, int type8, int type5Num, int type8Num, int type1, int type3, int type2,
                              int type5, int type4, int type7, int type6, int battleId, int type9Num, int defendMatrix,
                              int npcId, int type3Num, int type6Num, int type2Num, int type7Num, int cityId,
                              int highestEvaluate, int type4Num, int fightCountRemain, int spendFood, int aiLevel,
                              int type1Num, int allowFightingNum) {
  battleId_ = battleId;
  defendMatrix_ = defendMatrix;
  npcId_ = npcId;
  cityId_ = cityId;
  highestEvaluate_ = highestEvaluate;
  fightCountRemain_ = fightCountRemain;
  spendFood_ = spendFood;
  aiLevel_ = aiLevel;
  allowFightingNum_ = allowFightingNum;
  // Puts the codes in phalanx order: type1, the fifth argument, goes to index 0 and type9, the
  // first, to index 8.
  soldierCodes_ = {type1, type2, type3, type4, type5, type6, type7, type8, type9};
  soldierCounts_ = {type1Num, type2Num, type3Num, type4Num, type5Num, type6Num, type7Num, type8Num, type9Num};
  return true;
}

bool BattleState::initWithParams(int battleId, int battleProgress, int openLockLevel, int open, int firstTime) {
  battleId_ = battleId;
  battleProgress_ = battleProgress;
  openLockLevel_ = openLockLevel;
  open_ = open;
  firstTime_ = firstTime;
  return true;
}

bool BattleCityState::initWithParams(int cityId, int evaluate, int firstTime, int openCityLevel, int preCityId,
                                     int preCityEvaluate) {
  cityId_ = cityId;
  evaluate_ = evaluate;
  firstTime_ = firstTime;
  openCityLevel_ = openCityLevel;
  preCityId_ = preCityId;
  preCityEvaluate_ = preCityEvaluate;
  return true;
}

}  // namespace tolvar
