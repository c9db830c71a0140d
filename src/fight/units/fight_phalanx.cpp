/*
 * Fights as one unit whose strength follows its HP. addHp derives the soldier count from the HP
 * left, and getAtk multiplies by that count, so losses weaken later attacks. A summon slot may
 * have no record; setPhalanx fills or empties it, and record() lets the getters work in either
 * case.
 */
#include "fight/units/fight_phalanx.h"

#include <algorithm>

#include "fight/units/unit_state.h"

namespace tolvar {
namespace {

/// Only a hero's ordinary attack is not met by this much more reduction.
constexpr int kFormationReduction = 50;
constexpr int kRestraintPerRank = 5;
/// A phalanx strikes with a tenth of its soldiers.
constexpr int kSoldiersPerStriker = 10;

}  // namespace

FightPhalanx* FightPhalanx::create(SoldierPhalanxState* record, bool isSummonSlot, int indexPosition,
                                   UnitState* startState) {
  FightPhalanx* phalanx = engine::make<FightPhalanx>(indexPosition);
  return phalanx->initWithSoldierPhalanxState(record, isSummonSlot, startState) ? phalanx : nullptr;
}

bool FightPhalanx::initWithSoldierPhalanxState(SoldierPhalanxState* record, bool isSummonSlot, UnitState* startState) {
  if (!record && !isSummonSlot) return false;
  summonSlot_ = isSummonSlot;
  fillFrom(record);
  if (!startState) startState = fallback_states::standBy();
  // A record with 0 HP starts dead, whatever start state was asked for.
  setState(isAlive() ? startState : fallback_states::dead());
  return true;
}

void FightPhalanx::setPhalanx(SoldierPhalanxState* record) {
  if (!summonSlot_) return;
  if (record) {
    // Clears the bonuses, effects and target of the earlier occupant before fillFrom brings in the
    // new HP.
    reset();
  } else {
    state_ = fallback_states::dead();
  }
  fillFrom(record);
  report(&FightUnitListener::setPhalanxFightPhalanxHandler, this);
}

void FightPhalanx::fillFrom(SoldierPhalanxState* record) {
  record_ = record;
  hp_ = record ? record->getHp() : 0;
  soldierCount_ = record ? record->getSoldierCount() : 0;
}

const SoldierPhalanxState& FightPhalanx::record() const {
  static const SoldierPhalanxState kEmpty;
  return record_ ? *record_ : kEmpty;
}

std::string FightPhalanx::getSkeleton() const {
  return getSideType() == FightUnitSideType::Offence ? record().getAtkSkeleton() : record().getDefSkeleton();
}

int FightPhalanx::getAtk() const {
  const auto allSoldiers = static_cast<long long>(record().getAtkPerSoldier()) * soldierCount_;
  // Dividing last keeps the fraction: 55 soldiers with 20 attack each give 1100, at 120 percent
  // 1320, and so 132.
  return percentOf(allSoldiers, bonus_.atkPct) / kSoldiersPerStriker;
}

int FightPhalanx::getDamageReduce(FightUnit* attacker, bool isSkill) const {
  if (attacker && attacker->asHero() && !isSkill) return reductionWith(0);
  const FightPhalanx* phalanx = attacker ? attacker->asPhalanx() : nullptr;
  const bool restrained = phalanx && phalanx->getRestraintType() == getSoldierType();
  // A restraining attacker of rank 3 meets 50 - 15 = 35 points instead of 50; the share from
  // defence is added to that.
  return reductionWith(kFormationReduction - (restrained ? phalanx->getSoldierRank() * kRestraintPerRank : 0));
}

void FightPhalanx::addHp(int delta, bool isSkill, bool showNumber) {
  const int change = delta / 2;
  hp_ = static_cast<int>(std::max(0LL, std::min<long long>(static_cast<long long>(hp_) + change, getHpMax())));
  if (hp_ == 0) report(&FightUnitListener::dieFightUnitHandler, this);
  // Rounds up, so a wounded soldier still counts: at 50 HP per soldier, 101 HP are 3 soldiers and
  // 100 HP are 2.
  soldierCount_ = hp_ > 0 ? (hp_ - 1) / std::max(record().getHpPerSoldier(), 1) + 1 : 0;
  report(&FightUnitListener::addHpFightUnitHandler, this, change, isSkill, showNumber);
}

}  // namespace tolvar
