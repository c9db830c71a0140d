#include "data/settlement_state.h"

namespace tolvar {

bool NpcFightSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int money, int food, int item) {
  lossOfSoldier_ = lossOfSoldier;
  lossOfFood_ = lossOfFood;
  money_ = money;
  food_ = food;
  item_ = item;
  return true;
}

void SettledLevels::setLevels(int playerLevel, int salary, int buildLevelMax, int heroLevel, int heroStr, int heroInt,
                              int heroVit, int heroLead) {
  playerLevel_ = playerLevel;
  salary_ = salary;
  buildLevelMax_ = buildLevelMax;
  heroLevel_ = heroLevel;
  heroStr_ = heroStr;
  heroInt_ = heroInt;
  heroVit_ = heroVit;
  heroLead_ = heroLead;
}

bool BattleSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int generalExp, int masterExp, int money,
                                           int item, int fightAppraise, int state, int playerLevel, int salary,
                                           int buildLevelMax, int heroLevel, int heroStr, int heroInt, int heroVit,
                                           int heroLead, const std::vector<int>& vecItemsId, int rewardItemId,
                                           int refreshCost) {
  lossOfSoldier_ = lossOfSoldier;
  lossOfFood_ = lossOfFood;
  generalExp_ = generalExp;
  masterExp_ = masterExp;
  money_ = money;
  item_ = item;
  fightAppraise_ = fightAppraise;
  state_ = state;
  setLevels(playerLevel, salary, buildLevelMax, heroLevel, heroStr, heroInt, heroVit, heroLead);
  vecItemsId_ = vecItemsId;
  rewardItemId_ = rewardItemId;
  refreshCost_ = refreshCost;
  return true;
}

bool FightSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int lossOfMoney, int generalExp, int money,
                                          int food, int prestige, int playerLevel, int playerGrade, int salary,
                                          int buildLevelMax, int heroLevel, int heroStr, int heroInt, int heroVit,
                                          int heroLead, const std::vector<int>& vecItemsId, int rewardItemId,
                                          int refreshCost) {
  lossOfSoldier_ = lossOfSoldier;
  lossOfFood_ = lossOfFood;
  lossOfMoney_ = lossOfMoney;
  generalExp_ = generalExp;
  money_ = money;
  food_ = food;
  prestige_ = prestige;
  setLevels(playerLevel, salary, buildLevelMax, heroLevel, heroStr, heroInt, heroVit, heroLead);
  playerGrade_ = playerGrade;
  vecItemsId_ = vecItemsId;
  rewardItemId_ = rewardItemId;
  refreshCost_ = refreshCost;
  return true;
}

bool AskTripodSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int generalExp, int masterExp,
                                              int money, int itemCount, int playerLevel, int salary, int buildLevelMax,
                                              int heroLevel, int heroStr, int heroInt, int heroVit, int heroLead,
                                              int playerSoldierNum, int stateSoldierNum, int addFood, int prestige,
                                              bool isOccupy) {
  lossOfSoldier_ = lossOfSoldier;
  lossOfFood_ = lossOfFood;
  generalExp_ = generalExp;
  masterExp_ = masterExp;
  money_ = money;
  itemCount_ = itemCount;
  setLevels(playerLevel, salary, buildLevelMax, heroLevel, heroStr, heroInt, heroVit, heroLead);
  playerSoldierNum_ = playerSoldierNum;
  stateSoldierNum_ = stateSoldierNum;
  addFood_ = addFood;
  prestige_ = prestige;
  isOccupy_ = isOccupy;
  return true;
}

bool SkyLevelSettlementState::initWithParams(int lossOfSoldier, int addFood, int addCoin, int masterExp, int coin,
                                             int generalExp, int money, int food, int prestige, int playerLevel,
                                             int playerGrade, int salary, int buildLevelMax, int heroLevel, int heroStr,
                                             int heroInt, int heroVit, int heroLead, int packageRemainCount,
                                             int soldierNum, int addPrestige) {
  this->lossOfSoldier = lossOfSoldier;
  this->addFood = addFood;
  this->addCoin = addCoin;
  this->masterExp = masterExp;
  this->coin = coin;
  this->generalExp = generalExp;
  this->money = money;
  this->food = food;
  this->prestige = prestige;
  this->playerLevel = playerLevel;
  this->playerGrade = playerGrade;
  this->salary = salary;
  this->buildLevelMax = buildLevelMax;
  this->heroLevel = heroLevel;
  this->heroStr = heroStr;
  this->heroInt = heroInt;
  this->heroVit = heroVit;
  this->heroLead = heroLead;
  this->packageRemainCount = packageRemainCount;
  this->soldierNum = soldierNum;
  this->addPrestige = addPrestige;
  return true;
}

}  // namespace tolvar
