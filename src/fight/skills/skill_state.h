/*
 * Gives read access to one skill's table data through an object that stores nothing but the id.
 * SkillRow passes each question on to the row that info finds, and SkillState adds the values
 * whose unit or form depends on where the skill is used. Neither class changes the row.
 */
#pragma once

#include "data/skill_info.h"
#include "engine/base/object.h"

namespace tolvar {

/// Reads a skill's table row by id on every use, since the tables can be reloaded. A row that is
/// missing reads as zeros and empty texts.
class SkillRow : public engine::Object {
 protected:
  // Protected, so a plain SkillRow cannot be made on its own. The id is not checked here; an
  // unknown one shows only when a value is read.
  explicit SkillRow(int id) : id_(id) {}
  // Always refers to a row, found or default, so the getters need no null check.
  const SkillInfo& info() const;

 public:
  // The one answer that does not come from the table, so it holds even when the row is missing.
  int getId() const { return id_; }
  // decltype(auto) hands on exactly what the row's getter returns, reference or value. Where it is
  // a reference, it may lead into the row found at that moment, so copy the value before keeping
  // it across a reload.
  decltype(auto) getName() const { return info().getName(); }
  decltype(auto) getIcon() const { return info().getIcon(); }
  decltype(auto) getDescribe() const { return info().getDescribe(); }
  decltype(auto) getEffectDescribe() const { return info().getEffectDescribe(); }
  decltype(auto) getSkillRank() const { return info().getSkillRank(); }
  decltype(auto) getShade() const { return info().getShade(); }
  decltype(auto) getSkillCategory() const { return info().getSkillCategory(); }
  decltype(auto) getSkillType() const { return info().getSkillType(); }
  decltype(auto) getSkillEffectType() const { return info().getSkillEffectType(); }
  decltype(auto) getRequiredTargetType() const { return info().getRequiredTargetType(); }
  decltype(auto) getSkillTargetType() const { return info().getSkillTargetType(); }
  decltype(auto) getSkillActionType() const { return info().getSkillActionType(); }
  decltype(auto) getReferencePositionType() const { return info().getReferencePositionType(); }
  decltype(auto) getCastSize() const { return info().getCastSize(); }
  decltype(auto) getEffectSize() const { return info().getEffectSize(); }
  decltype(auto) getSpCost() const { return info().getSpCost(); }
  decltype(auto) getVecRelativePosition() const { return info().getVecRelativePosition(); }
  decltype(auto) getVecStartTime() const { return info().getVecStartTime(); }
  decltype(auto) getTargetCountMax() const { return info().getTargetCountMax(); }
  decltype(auto) getCanPenetrate() const { return info().getCanPenetrate(); }
  decltype(auto) getSpeed() const { return info().getSpeed(); }
  decltype(auto) getTargetRelianceType() const { return info().getTargetRelianceType(); }
  decltype(auto) getUsageCountMax() const { return info().getUsageCountMax(); }
  decltype(auto) getDamageTimes() const { return info().getDamageTimes(); }
  decltype(auto) getAdditionalEffectId() const { return info().getAdditionalEffectId(); }
  decltype(auto) getAeDuration() const { return info().getAeDuration(); }
  decltype(auto) getAeInterval() const { return info().getAeInterval(); }
  decltype(auto) getSoldierType() const { return info().getSoldierType(); }
  decltype(auto) getSoldierRank() const { return info().getSoldierRank(); }
  decltype(auto) getSkillAnimation() const { return info().getSkillAnimation(); }
  decltype(auto) getCastAnimation() const { return info().getCastAnimation(); }
  decltype(auto) getCastOffset() const { return info().getCastOffset(); }
  decltype(auto) getAttackedAnimation() const { return info().getAttackedAnimation(); }
  decltype(auto) getAttackedOffset() const { return info().getAttackedOffset(); }
  decltype(auto) getFightGlobalStateId() const { return info().getFightGlobalStateId(); }
  decltype(auto) getNameImage() const { return info().getNameImage(); }

 private:
  // Set by the constructor and changed by no method here; derived classes read it through getId.
  int id_;
};

/// A skill outside any fight: its times are the row's milliseconds and its formulas plain texts.
class SkillState : public SkillRow {
 public:
  explicit SkillState(int id) : SkillRow(id) {}
  // Does no lookup, so it gives an object for any id.
  static SkillState* create(int id) { return engine::make<SkillState>(id); }

  // These getters stand here and not in SkillRow, so another class built on SkillRow can offer the
  // same names with converted values. No conversion is done: a row's 1500 reads as 1500, not 1.5.
  decltype(auto) getDuration() const { return info().getDuration(); }
  decltype(auto) getInterval() const { return info().getInterval(); }
  decltype(auto) getDamageInterval() const { return info().getDamageInterval(); }
  decltype(auto) getCastTime() const { return info().getCastTime(); }
  decltype(auto) getAttackedTime() const { return info().getAttackedTime(); }
  // Returned as the row holds it, without working out a result.
  decltype(auto) getDamage() const { return info().getDamage(); }
  decltype(auto) getAeDamage() const { return info().getAeDamage(); }
  decltype(auto) getSoldierCount() const { return info().getSoldierCount(); }
};

}  // namespace tolvar
