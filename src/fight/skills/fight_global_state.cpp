/*
 * Gives the living units of a side a permanent additional effect when a side-wide state starts and
 * takes it off when the state stops. Starting and stopping walk the side and hand each living unit
 * to the single-unit methods, which apply the same test before they send the unit a message. The
 * table row is looked up by id at each use; only the value is kept.
 */
#include "fight/skills/fight_global_state.h"

#include "data/game_info.h"
#include "fight/fight.h"
#include "fight/fight_messages.h"
#include "fight/units/additional_effect.h"
#include "fight/units/fight_phalanx.h"

namespace tolvar {
namespace {

using UnitBit = FightGlobalStateEffectUnitType;

UnitBit unitBitOf(FightUnit* unit) {
  // A unit that is no hero must be a phalanx, because the result of asPhalanx() is used directly.
  if (unit->asHero()) return UnitBit::Hero;
  switch (unit->asPhalanx()->getSoldierType()) {
    case SoldierType::Infantry:
      return UnitBit::Infantry;
    case SoldierType::Archer:
      return UnitBit::Archer;
    case SoldierType::Cavalry:
      return UnitBit::Cavalry;
    default:
      return UnitBit::None;
  }
}

}  // namespace

// The id must be set before the value, since info() finds the row by it; the members are declared
// in that order.
FightGlobalState::FightGlobalState(int id, int value)
    : id_(id), value_(value != 0 ? value : orEmpty(info(), &Info::getAeDamage)) {}

const FightGlobalStateInfo* FightGlobalState::info() const {
  return GameInfo::sharedInfo()->getFightGlobalStateInfo(id_);
}

void FightGlobalState::onStart(FightUnitSideType side, Fight* fight) {
  for (FightUnit* unit : fight->unitsOf(side)) {
    if (unit->isAlive()) effect(unit, fight);
  }
}

void FightGlobalState::onStop(FightUnitSideType side, Fight* fight) {
  for (FightUnit* unit : fight->unitsOf(side)) {
    if (unit->isAlive()) removeEffect(unit, fight);
  }
}

void FightGlobalState::effect(FightUnit* unit, Fight* fight) {
  if (!appliesTo(unit)) return;
  constexpr int kForEver = AdditionalEffect::kPermanentMs;
  unit->onMessage(FUMAddAdditionalEffect::create(getAdditionalEffectId(), nullptr, kForEver, kForEver, value_), fight);
}

void FightGlobalState::removeEffect(FightUnit* unit, Fight* fight) {
  // Removal names only the effect's id, not the value it was given with.
  if (appliesTo(unit)) unit->onMessage(FUMRemoveAdditionalEffect::create(getAdditionalEffectId()), fight);
}

bool FightGlobalState::checkSideType(const FightUnit* unit) const {
  // The sides' numbers are their bits.
  return unit && hasBit(getStateEffectSideType(), static_cast<FightGlobalStateEffectSideType>(unit->getSideType()));
}

bool FightGlobalState::checkUnitType(FightUnit* unit) const {
  return unit && hasBit(getStateEffectUnitType(), unitBitOf(unit));
}

bool FightGlobalState::appliesTo(FightUnit* unit) const {
  return getStateType() == FightGlobalStateType::AdditionalEffect && checkSideType(unit) && checkUnitType(unit);
}

}  // namespace tolvar
