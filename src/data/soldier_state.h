/*
 * Models soldiers in three places: a phalanx in a formation, a stock of one kind and the wounded
 * in the hospital. The objects keep only what varies, such as counts and times. Phalanx and stock
 * fetch the rest from the SoldierInfo for their type and rank through getInfo, and since that can
 * be null, their getters pass it through orEmpty or test it first. The hospital entry has no such
 * lookup.
 */
#pragma once

#include <string>

#include "data/or_empty.h"
#include "data/saturated.h"
#include "data/soldier_info.h"
#include "engine/base/object.h"

namespace tolvar {

/// One phalanx of a formation. Soldier type None is an empty cell.
class SoldierPhalanxState : public engine::Object {
 public:
  bool initWithParams(int uuid, SoldierType soldierType, int rank, int soldierCount);

  int getUuid() const { return uuid_; }
  SoldierType getSoldierType() const { return soldierType_; }
  int getRank() const { return rank_; }
  int getSoldierCount() const { return soldierCount_; }

  // Total for the phalanx, not for one soldier: 120 hp and 50 soldiers give 6000. The product goes
  // through times instead of a plain multiplication because large values can exceed an int; 50000
  // hp and 50000 soldiers would make 2500000000, above the 32-bit limit of 2147483647.
  int getHp() const { return times(getHpPerSoldier(), soldierCount_); }
  int getAtk() const { return times(getAtkPerSoldier(), soldierCount_); }

  /// The static record of the type and rank (null when unknown) and its values.
  const SoldierInfo* getInfo() const;
  const std::string& getAtkSkeleton() const { return orEmpty(getInfo(), &SoldierInfo::getPhalanxAtkSkeletonId); }
  const std::string& getDefSkeleton() const { return orEmpty(getInfo(), &SoldierInfo::getPhalanxDefSkeletonId); }
  // Reads the record's value without the count; getHp and getAtk build on these two getters.
  int getHpPerSoldier() const { return orEmpty(getInfo(), &SoldierInfo::getHp); }
  int getAtkPerSoldier() const { return orEmpty(getInfo(), &SoldierInfo::getAtk); }
  int getAtkr() const { return orEmpty(getInfo(), &SoldierInfo::getAtkr); }
  int getAtkd() const { return orEmpty(getInfo(), &SoldierInfo::getAtkd); }
  int getDef() const { return orEmpty(getInfo(), &SoldierInfo::getDef); }
  int getSpd() const { return orEmpty(getInfo(), &SoldierInfo::getSpd); }
  int getInjure() const { return orEmpty(getInfo(), &SoldierInfo::getInjure); }
  SoldierType getRestraintType() const { return orEmpty(getInfo(), &SoldierInfo::getRestraintType); }

 protected:
  int uuid_ = 0;
  // A phalanx that was never initialized therefore counts as an empty cell.
  SoldierType soldierType_ = SoldierType::None;
  int rank_ = 0;
  int soldierCount_ = 0;
};

/// A stock of soldiers of one kind.
class SoldierState : public engine::Object {
 public:
  bool initWithParams(SoldierType type, int rank, int count, int injury);

  SoldierType getType() const { return type_; }
  int getRank() const { return rank_; }
  int getCount() const { return count_; }
  int getInjury() const { return injury_; }

  const SoldierInfo* getInfo() const;
  // Without a record there is nothing to ask for a color, so kNoQualityColor stands in.
  engine::Color3 getColor() const { return getInfo() ? getInfo()->getColor() : kNoQualityColor; }
  std::string getShade() const { return orEmpty(getInfo(), &SoldierInfo::getShade); }

 protected:
  SoldierType type_ = SoldierType::None;
  int rank_ = 1;
  int count_ = 0;
  int injury_ = 0;
};

/// The wounded soldiers of one kind in the hospital.
class InjureSoldierState : public engine::Object {
 public:
  bool initWithParams(SoldierType type, int rank, int count, int beginTime, int deathTime, int treatPrice);

  SoldierType getType() const { return type_; }
  int getRank() const { return rank_; }
  int getCount() const { return count_; }
  int getBeginTime() const { return beginTime_; }
  int getDeathTime() const { return deathTime_; }
  int getTreatPrice() const { return treatPrice_; }

  // Changes the count alone; begin time, death time and price per soldier keep their values.
  void setCount(int value) { count_ = value; }

 protected:
  SoldierType type_ = SoldierType::None;
  int rank_ = 1;
  int count_ = 0;
  int beginTime_ = 0;
  // A span and not a moment: with a begin time of 1000 and a value of 300, the deadline is at
  // 1300.
  int deathTime_ = 0;   // seconds after the begin time
  // Treating all the wounded of an entry costs this times the count, so 20 soldiers at 3 coin come
  // to 60.
  int treatPrice_ = 0;  // coin per soldier
};

}  // namespace tolvar
