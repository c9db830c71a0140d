/*
 * Stores the outcome of a finished fight, one class for each kind of settlement. Nothing is
 * computed or checked here: each number is kept as given, including zero and negative ones, and
 * each initWithParams returns true. The battle and fight settlements fill their common part
 * through settle and setLevels, then set what is their own. The parameters are mostly neighbouring
 * ints, so the compiler does not notice two swapped arguments; the order at each call has to be
 * checked by hand.
 */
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

// The hero's attributes run str, int, vit, lead, here and in each initWithParams that forwards
// them.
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

void SettledFight::settle(int lossOfSoldier, int lossOfFood, int generalExp, int money,
                          const std::vector<int>& vecItemsId, int rewardItemId, int refreshCost) {
  lossOfSoldier_ = lossOfSoldier;
  lossOfFood_ = lossOfFood;
  generalExp_ = generalExp;
  money_ = money;
  // Assignment replaces the list of an earlier call instead of adding to it.
  vecItemsId_ = vecItemsId;
  rewardItemId_ = rewardItemId;
  refreshCost_ = refreshCost;
}

bool BattleSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int generalExp, int masterExp, int money,
                                           int item, int fightAppraise, int state, int playerLevel, int salary,
                                           int buildLevelMax, int heroLevel, int heroStr, int heroInt, int heroVit,
                                           int heroLead, const std::vector<int>& vecItemsId, int rewardItemId,
                                           int refreshCost) {
  // `masterExp` stands between `generalExp` and `money` in this signature but has no place in
  // settle, so the arguments cannot be passed on in a straight run. It is set below with the other
  // fields that settle does not take.
  settle(lossOfSoldier, lossOfFood, generalExp, money, vecItemsId, rewardItemId, refreshCost);
  setLevels(playerLevel, salary, buildLevelMax, heroLevel, heroStr, heroInt, heroVit, heroLead);
  masterExp_ = masterExp;
  item_ = item;
  fightAppraise_ = fightAppraise;
  state_ = state;
  return true;
}

bool FightSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int lossOfMoney, int generalExp, int money,
                                          int food, int prestige, int playerLevel, int playerGrade, int salary,
                                          int buildLevelMax, int heroLevel, int heroStr, int heroInt, int heroVit,
                                          int heroLead, const std::vector<int>& vecItemsId, int rewardItemId,
                                          int refreshCost) {
  // `lossOfMoney` is skipped here for the same reason: settle expects `generalExp` straight after
  // `lossOfFood`.
  settle(lossOfSoldier, lossOfFood, generalExp, money, vecItemsId, rewardItemId, refreshCost);
  // `playerGrade` sits between `playerLevel` and `salary` in the signature. Passing it along would
  // shift every later value by one place, so it is stored separately.
  setLevels(playerLevel, salary, buildLevelMax, heroLevel, heroStr, heroInt, heroVit, heroLead);
  lossOfMoney_ = lossOfMoney;
  food_ = food;
  prestige_ = prestige;
  playerGrade_ = playerGrade;
  return true;
}

bool AskTripodSettlementState::initWithParams(int lossOfSoldier, int lossOfFood, int generalExp, int masterExp,
                                              int money, int itemCount, int playerLevel, int salary, int buildLevelMax,
                                              int heroLevel, int heroStr, int heroInt, int heroVit, int heroLead,
                                              int playerSoldierNum, int stateSoldierNum, int addFood, int prestige,
                                              bool isOccupy) {
  // These fields are set one by one and not through settle, which would also demand an item list,
  // a reward item and a refresh cost that this settlement does not receive.
  lossOfSoldier_ = lossOfSoldier;
  lossOfFood_ = lossOfFood;
  generalExp_ = generalExp;
  masterExp_ = masterExp;
  money_ = money;
  // A number of items, not the ids that settle takes.
  itemCount_ = itemCount;
  setLevels(playerLevel, salary, buildLevelMax, heroLevel, heroStr, heroInt, heroVit, heroLead);
  playerSoldierNum_ = playerSoldierNum;
  stateSoldierNum_ = stateSoldierNum;
  addFood_ = addFood;
  prestige_ = prestige;
  // The only bool among the parameters. Ints and bools convert silently into each other, so a
  // misplaced argument still compiles.
  isOccupy_ = isOccupy;
  return true;
}

bool SkyLevelSettlementState::initWithParams(int givenLossOfSoldier, int givenAddFood, int givenAddCoin,
                                             int givenMasterExp, int givenCoin, int givenGeneralExp, int givenMoney,
                                             int givenFood, int givenPrestige, int givenPlayerLevel,
                                             int givenPlayerGrade, int givenSalary, int givenBuildLevelMax,
                                             int givenHeroLevel, int givenHeroStr, int givenHeroInt, int givenHeroVit,
                                             int givenHeroLead, int givenPackageRemainCount, int givenSoldierNum,
                                             int givenAddPrestige) {
  // The members have no trailing underscore here, hence the `given` prefix: a parameter with a
  // member's name would hide it, and the assignment would then leave the member unchanged.
  lossOfSoldier = givenLossOfSoldier;
  addFood = givenAddFood;
  addCoin = givenAddCoin;
  masterExp = givenMasterExp;
  // `coin` and `addCoin` are separate values, as are `food` and `addFood`; neither is added to the
  // other here.
  coin = givenCoin;
  generalExp = givenGeneralExp;
  money = givenMoney;
  food = givenFood;
  prestige = givenPrestige;
  playerLevel = givenPlayerLevel;
  playerGrade = givenPlayerGrade;
  salary = givenSalary;
  buildLevelMax = givenBuildLevelMax;
  heroLevel = givenHeroLevel;
  heroStr = givenHeroStr;
  heroInt = givenHeroInt;
  heroVit = givenHeroVit;
  heroLead = givenHeroLead;
  packageRemainCount = givenPackageRemainCount;
  soldierNum = givenSoldierNum;
  // Comes last in the signature, well away from `prestige`, so the two are easy to confuse at a
  // call.
  addPrestige = givenAddPrestige;
  return true;
}

}  // namespace tolvar
