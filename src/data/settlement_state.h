#pragma once

#include <vector>

#include "engine/base/object.h"

namespace tolvar {

/// The result of a fight against a roaming army.
class NpcFightSettlementState : public engine::Object {
 public:
  bool initWithParams(int lossOfSoldier, int lossOfFood, int money, int food, int item);

  int getLossOfSoldier() const { return lossOfSoldier_; }
  int getLossOfFood() const { return lossOfFood_; }
  int getMoney() const { return money_; }
  int getFood() const { return food_; }
  int getItem() const { return item_; }

 protected:
  int lossOfSoldier_ = 0;
  int lossOfFood_ = 0;
  int money_ = 0;
  int food_ = 0;
  int item_ = 0;
};

/// The card lottery of a won fight, which can be drawn again.
class LotterySettlementState : public engine::Object {
 public:
  const std::vector<int>& getVecItemsId() const { return vecItemsId_; }
  int getRewardItemId() const { return rewardItemId_; }
  int getRefreshCost() const { return refreshCost_; }

  void setRewardItemId(int value) { rewardItemId_ = value; }
  void setRefreshCost(int value) { refreshCost_ = value; }

 protected:
  std::vector<int> vecItemsId_;  // the cards on offer
  int rewardItemId_ = 0;         // the card drawn
  int refreshCost_ = 0;          // the price of drawing again
};

/// Where the player and the hero stand after a fight, from which their level-ups follow.
class SettledLevels {
 public:
  int getPlayerLevel() const { return playerLevel_; }
  int getSalary() const { return salary_; }
  int getBuildLevelMax() const { return buildLevelMax_; }
  int getHeroLevel() const { return heroLevel_; }
  int getHeroStr() const { return heroStr_; }
  int getHeroInt() const { return heroInt_; }
  int getHeroVit() const { return heroVit_; }
  int getHeroLead() const { return heroLead_; }

 protected:
  void setLevels(int playerLevel, int salary, int buildLevelMax, int heroLevel, int heroStr, int heroInt, int heroVit,
                 int heroLead);

  int playerLevel_ = 0;
  int salary_ = 0;
  int buildLevelMax_ = 0;
  int heroLevel_ = 0;
  int heroStr_ = 0;
  int heroInt_ = 0;
  int heroVit_ = 0;
  int heroLead_ = 0;
};

/// What the result of a campaign fight and that of a fight against another player share: the losses, the hero's
/// experience and the money gained, the levels after the fight and the card lottery.
class SettledFight : public LotterySettlementState, public SettledLevels {
 public:
  int getLossOfSoldier() const { return lossOfSoldier_; }
  int getLossOfFood() const { return lossOfFood_; }
  int getGeneralExp() const { return generalExp_; }
  int getMoney() const { return money_; }

 protected:
  void settle(int lossOfSoldier, int lossOfFood, int generalExp, int money, const std::vector<int>& vecItemsId,
              int rewardItemId, int refreshCost);

  int lossOfSoldier_ = 0;
  int lossOfFood_ = 0;
  int generalExp_ = 0;
  int money_ = 0;
};

/// The result of a campaign fight.
class BattleSettlementState : public SettledFight {
 public:
  bool initWithParams(int lossOfSoldier, int lossOfFood, int generalExp, int masterExp, int money, int item,
                      int fightAppraise, int state, int playerLevel, int salary, int buildLevelMax, int heroLevel,
                      int heroStr, int heroInt, int heroVit, int heroLead, const std::vector<int>& vecItemsId,
                      int rewardItemId, int refreshCost);

  int getMasterExp() const { return masterExp_; }
  int getItem() const { return item_; }
  int getFightAppraise() const { return fightAppraise_; }
  int getState() const { return state_; }

 protected:
  int masterExp_ = 0;
  int item_ = 0;
  int fightAppraise_ = 0;
  int state_ = 0;
};

/// The result of a fight against another player.
class FightSettlementState : public SettledFight {
 public:
  bool initWithParams(int lossOfSoldier, int lossOfFood, int lossOfMoney, int generalExp, int money, int food,
                      int prestige, int playerLevel, int playerGrade, int salary, int buildLevelMax, int heroLevel,
                      int heroStr, int heroInt, int heroVit, int heroLead, const std::vector<int>& vecItemsId,
                      int rewardItemId, int refreshCost);

  int getLossOfMoney() const { return lossOfMoney_; }
  int getFood() const { return food_; }
  int getPrestige() const { return prestige_; }
  int getPlayerGrade() const { return playerGrade_; }

 protected:
  int lossOfMoney_ = 0;
  int food_ = 0;
  int prestige_ = 0;
  int playerGrade_ = 0;
};

/// The result of a fight for a state.
class AskTripodSettlementState : public engine::Object, public SettledLevels {
 public:
  bool initWithParams(int lossOfSoldier, int lossOfFood, int generalExp, int masterExp, int money, int itemCount,
                      int playerLevel, int salary, int buildLevelMax, int heroLevel, int heroStr, int heroInt,
                      int heroVit, int heroLead, int playerSoldierNum, int stateSoldierNum, int addFood, int prestige,
                      bool isOccupy);

  int getLossOfSoldier() const { return lossOfSoldier_; }
  int getLossOfFood() const { return lossOfFood_; }
  int getGeneralExp() const { return generalExp_; }
  int getMasterExp() const { return masterExp_; }
  int getMoney() const { return money_; }
  int getItemCount() const { return itemCount_; }
  int getPlayerSoldierNum() const { return playerSoldierNum_; }
  int getStateSoldierNum() const { return stateSoldierNum_; }
  int getAddFood() const { return addFood_; }
  int getPrestige() const { return prestige_; }
  bool getIsOccupy() const { return isOccupy_; }

 protected:
  int lossOfSoldier_ = 0;
  int lossOfFood_ = 0;
  int generalExp_ = 0;
  int masterExp_ = 0;
  int money_ = 0;
  int itemCount_ = 0;
  int playerSoldierNum_ = 0;
  int stateSoldierNum_ = 0;
  int addFood_ = 0;
  int prestige_ = 0;
  bool isOccupy_ = false;  // the state was taken
};

/// The result of a tower fight. Coin, money, food and prestige are the new totals.
class SkyLevelSettlementState : public engine::Object {
 public:
  bool initWithParams(int lossOfSoldier, int addFood, int addCoin, int masterExp, int coin, int generalExp, int money,
                      int food, int prestige, int playerLevel, int playerGrade, int salary, int buildLevelMax,
                      int heroLevel, int heroStr, int heroInt, int heroVit, int heroLead, int packageRemainCount,
                      int soldierNum, int addPrestige);

  int lossOfSoldier = 0;
  int addFood = 0;
  int addCoin = 0;
  int masterExp = 0;
  int coin = 0;
  int generalExp = 0;
  int money = 0;
  int food = 0;
  int prestige = 0;
  int playerLevel = 0;
  int playerGrade = 0;
  int salary = 0;
  int buildLevelMax = 0;
  int heroLevel = 0;
  int heroStr = 0;
  int heroInt = 0;
  int heroVit = 0;
  int heroLead = 0;
  int packageRemainCount = 0;
  int soldierNum = 0;
  int addPrestige = 0;
};

}  // namespace tolvar
