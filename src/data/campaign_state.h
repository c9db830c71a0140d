/*
 * Holds the changing side of the campaign: the defending army of a city and the player's standing
 * in battles and cities. Each record starts with zeros and is filled in one go by initWithParams;
 * later only the firstTime flags of battles and cities have setters. The classes don't refer to
 * one another except through ids, and the limits and conditions they store are not applied here
 * but left to the reader.
 */
#pragma once

#include <array>

#include "engine/base/object.h"

namespace tolvar {

/// The army that defends a campaign city.
class NPCState : public engine::Object {
 public:
  /// The value of getAllowFightingNum that sets no limit.
  static constexpr int kUnlimitedFights = 99;

  // Overwrites every field, including all nine phalanxes, so a record can be filled again without
  // leftovers. The order of the arguments must stay equal to that in the source file.
  bool initWithParams(int type9, int type8, int type5Num, int type8Num, int type1, int type3, int type2, int type5,
                      int type4, int type7, int type6, int battleId, int type9Num, int defendMatrix, int npcId,
                      int type3Num, int type6Num, int type2Num, int type7Num, int cityId, int highestEvaluate,
                      int type4Num, int fightCountRemain, int spendFood, int aiLevel, int type1Num,
                      int allowFightingNum);

  int getBattleId() const { return battleId_; }
  int getCityId() const { return cityId_; }
  int getNpcId() const { return npcId_; }
  int getDefendMatrix() const { return defendMatrix_; }
  int getHighestEvaluate() const { return highestEvaluate_; }
  int getFightCountRemain() const { return fightCountRemain_; }
  int getSpendFood() const { return spendFood_; }
  int getAiLevel() const { return aiLevel_; }
  // Compare with kUnlimitedFights before treating this as a count: 99 means no limit, while 98 is
  // an ordinary number.
  int getAllowFightingNum() const { return allowFightingNum_; }

  /// The nine phalanxes: phalanx n is at index n - 1.
  const std::array<int, 9>& getSoldierCodes() const { return soldierCodes_; }
  // Uses the same indexes as getSoldierCodes: the count at index 4 belongs to the code at index 4,
  // which is phalanx 5.
  const std::array<int, 9>& getSoldierCounts() const { return soldierCounts_; }
  // The numbered getters count from 1 and the arrays from 0, so Type1 reads index 0 and Type9
  // reads index 8.
  int getDefendPhalanxSoldierType1() const { return soldierCodes_[0]; }
  int getDefendPhalanxSoldierType2() const { return soldierCodes_[1]; }
  int getDefendPhalanxSoldierType3() const { return soldierCodes_[2]; }
  int getDefendPhalanxSoldierType4() const { return soldierCodes_[3]; }
  int getDefendPhalanxSoldierType5() const { return soldierCodes_[4]; }
  int getDefendPhalanxSoldierType6() const { return soldierCodes_[5]; }
  int getDefendPhalanxSoldierType7() const { return soldierCodes_[6]; }
  int getDefendPhalanxSoldierType8() const { return soldierCodes_[7]; }
  int getDefendPhalanxSoldierType9() const { return soldierCodes_[8]; }
  int getDefendPhalanxSoldierType1Num() const { return soldierCounts_[0]; }
  int getDefendPhalanxSoldierType2Num() const { return soldierCounts_[1]; }
  int getDefendPhalanxSoldierType3Num() const { return soldierCounts_[2]; }
  int getDefendPhalanxSoldierType4Num() const { return soldierCounts_[3]; }
  int getDefendPhalanxSoldierType5Num() const { return soldierCounts_[4]; }
  int getDefendPhalanxSoldierType6Num() const { return soldierCounts_[5]; }
  int getDefendPhalanxSoldierType7Num() const { return soldierCounts_[6]; }
  int getDefendPhalanxSoldierType8Num() const { return soldierCounts_[7]; }
  int getDefendPhalanxSoldierType9Num() const { return soldierCounts_[8]; }

 protected:
  int battleId_ = 0;
  int cityId_ = 0;
  int npcId_ = 0;
  int defendMatrix_ = 0;
  int highestEvaluate_ = 0;
  int fightCountRemain_ = 0;
  int spendFood_ = 0;
  int aiLevel_ = 0;
  int allowFightingNum_ = 0;
  // Read with soldierTypeOfCode and soldierRankOfCode, a code such as 23 gives 23 / 10 = 2,
  // Archer, and 23 % 10 = 3, rank 3; code 0 is an empty cell. The braces set all nine entries to
  // 0; without them they would be indeterminate.
  std::array<int, 9> soldierCodes_{};
  std::array<int, 9> soldierCounts_{};
};

/// The player's standing in one battle of the campaign.
class BattleState : public engine::Object {
 public:
  bool initWithParams(int battleId, int battleProgress, int openLockLevel, int open, int firstTime);

  int getBattleId() const { return battleId_; }
  int getBattleProgress() const { return battleProgress_; }
  int getOpenLockLevel() const { return openLockLevel_; }
  int getOpen() const { return open_; }
  int getFirstTime() const { return firstTime_; }

  // Changes only this record in memory; the other fields keep what initWithParams gave them.
  void setFirstTime(int value) { firstTime_ = value; }

 protected:
  int battleId_ = 0;        // a client id
  int battleProgress_ = 0;  // percent
  int openLockLevel_ = 0;
  // Kept as the int it arrives as and not reduced to a bool, so the getter returns the exact
  // number.
  int open_ = 0;
  int firstTime_ = 0;
};

/// The player's standing at one city of the campaign.
class BattleCityState : public engine::Object {
 public:
  bool initWithParams(int cityId, int evaluate, int firstTime, int openCityLevel, int preCityId, int preCityEvaluate);

  int getCityId() const { return cityId_; }
  int getEvaluate() const { return evaluate_; }
  int getFirstTime() const { return firstTime_; }
  int getOpenCityLevel() const { return openCityLevel_; }
  int getPreCityId() const { return preCityId_; }
  int getPreCityEvaluate() const { return preCityEvaluate_; }

  void setFirstTime(int value) { firstTime_ = value; }

 protected:
  int cityId_ = 0;
  int evaluate_ = 0;
  int firstTime_ = 0;
  int openCityLevel_ = 0;
  int preCityId_ = 0;
  // A value passed in beside preCityId_, not looked up from the other city's record, so it does
  // not follow later changes there.
  int preCityEvaluate_ = 0;
};

}  // namespace tolvar
