/*
 * Stores the soldier states and connects them to the static records, which are found by type and
 * rank through the shared GameInfo.
 */
#include "data/soldier_state.h"

#include "data/game_info.h"

namespace tolvar {

bool SoldierPhalanxState::initWithParams(int uuid, SoldierType soldierType, int rank, int soldierCount) {
  uuid_ = uuid;
  soldierType_ = soldierType;
  rank_ = rank;
  soldierCount_ = soldierCount;
  return true;
}

bool SoldierState::initWithParams(SoldierType type, int rank, int count, int injury) {
  type_ = type;
  rank_ = rank;
  count_ = count;
  injury_ = injury;
  return true;
}

bool InjureSoldierState::initWithParams(SoldierType type, int rank, int count, int beginTime, int deathTime,
                                        int treatPrice) {
  type_ = type;
  rank_ = rank;
  count_ = count;
  beginTime_ = beginTime;
  deathTime_ = deathTime;
  treatPrice_ = treatPrice;
  return true;
}

const SoldierInfo* SoldierPhalanxState::getInfo() const {
  // Looked up at each call and not cached, so the result follows the current type and rank after
  // another init. GameInfo has to be available by then, and an unknown pair yields null.
  return GameInfo::sharedInfo()->getSoldierInfo(soldierType_, rank_);
}

const SoldierInfo* SoldierState::getInfo() const { return GameInfo::sharedInfo()->getSoldierInfo(type_, rank_); }

}  // namespace tolvar
