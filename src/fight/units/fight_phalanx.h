#pragma once

#include <string>

#include "data/soldier_state.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

/// A body of soldiers of one kind, or a side's summon slot, which is dead and without a record until
/// a summon fills it.
class FightPhalanx : public FightUnit {
 public:
  explicit FightPhalanx(int indexPos) : FightUnit(indexPos) {}
  /// Null when there is no record and it is no summon slot.
  static FightPhalanx* create(SoldierPhalanxState* record, bool isSummonSlot, int indexPosition,
                              UnitState* startState = nullptr);

  FightPhalanx* asPhalanx() override { return this; }
  bool isSummonSlot() const override { return summonSlot_; }
  SoldierPhalanxState* getSoldierPhalanxState() const { return record_.get(); }
  /// Fills or empties a summon slot; other phalanxes ignore it.
  void setPhalanx(SoldierPhalanxState* record);

  int getSoldierCount() const { return soldierCount_; }
  SoldierType getSoldierType() const { return record().getSoldierType(); }
  int getSoldierRank() const { return record().getRank(); }
  /// The soldier type that this one is strong against.
  SoldierType getRestraintType() const { return record().getRestraintType(); }
  int getInjure() const { return record().getInjure(); }
  std::string getSkeleton() const override;

  int getHpMax() const override { return record().getHp(); }
  int getAtk() const override;
  int getAtkr() const override { return hastened(record().getAtkr()); }
  int getAtkd() const override { return percentOf(record().getAtkd(), bonus_.atkdPct); }
  int getDef() const override { return percentOf(record().getDef(), bonus_.defPct); }
  int getSpd() const override { return percentOf(record().getSpd(), bonus_.spdPct); }
  bool isRanged() const override { return getSoldierType() == SoldierType::Archer; }
  int getDamageReduce(FightUnit* attacker, bool isSkill) const override;
  /// Losses and gains are both halved.
  void addHp(int delta, bool isSkill, bool showNumber) override;

 private:
  bool initWithSoldierPhalanxState(SoldierPhalanxState* record, bool isSummonSlot, UnitState* startState);
  void fillFrom(SoldierPhalanxState* record);
  /// An empty slot reads as a record of zeros.
  const SoldierPhalanxState& record() const;

  engine::Retained<SoldierPhalanxState> record_;
  int soldierCount_ = 0;
  bool summonSlot_ = false;
};

}  // namespace tolvar
