#pragma once

#include <string>
#include <vector>

#include "data/fight_enums.h"
#include "engine/base/geometry.h"
#include "fight/fight_side.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

class FightHero;
class FightMessage;
class Skill;

enum class FightStateValue : int { None = 0, Fighting = 1, SelectingTarget = 2, Won = 3, Lost = 4, Opening = 5 };

/// The running fight as the fighters' states and the skills see it: who stands on the field, the side-wide facts
/// that they read or set, and where they send their messages. The fight state implements it, so that what acts
/// inside the fight sits below what runs it.
class Fight {
 public:
  virtual ~Fight() = default;

  /// Handled before it returns, by the fight's controller.
  virtual int onMessage(FightMessage* message) = 0;
  virtual FightStateValue getStateValue() const = 0;

  /// A side's fighters, dead ones too.
  virtual const FightUnits& unitsOf(FightUnitSideType side) const = 0;
  /// The offence, then the defence.
  virtual const FightUnits& allUnits() const = 0;
  virtual FightHero* heroOf(FightUnitSideType side) const = 0;
  virtual FightUnit* getSummonedUnit(FightUnitSideType side) const = 0;
  /// Whether a living fighter touches the rectangle.
  virtual bool isAnyoneIn(const engine::Rect& rect) const = 0;

  const FightUnits& alliesOf(const FightUnit* unit) const { return unitsOf(unit->getSideType()); }
  const FightUnits& enemiesOf(const FightUnit* unit) const { return unitsOf(otherSide(unit->getSideType())); }
  FightHero* getOffenceHero() const { return heroOf(FightUnitSideType::Offence); }
  FightHero* getDeffenceHero() const { return heroOf(FightUnitSideType::Defence); }

  virtual void addSkill(Skill* skill) = 0;
  /// The skill that waits, or last waited, for a target.
  virtual Skill* getSelectedSkill() const = 0;
  virtual void selectSkill(Skill* skill) = 0;
  virtual void enterSelectTargetMode() = 0;
  virtual void exitSelectTargetMode() = 0;
  /// The hero's skill ids without its empty slots.
  virtual const std::vector<int>& getVecSkillId(FightUnitSideType side) const = 0;
  /// The percent of the cooldown that is left.
  virtual int getSkillCountdown(int i) const = 0;
  virtual void setPromptMessage(const std::string& text) = 0;

  virtual bool hasFightGlobalState(FightUnitSideType side, int id) const = 0;
  virtual void effectFightGlobalStateToFightUnit(FightUnit* unit) = 0;
  /// Set once an advancing fighter has no enemy ahead; the side then hunts the nearest one.
  virtual bool getForwardFlag(FightUnitSideType side) const = 0;
  virtual void setForwardFlag(FightUnitSideType side, bool flag) = 0;
  virtual bool getSummonedForwardFlag(FightUnitSideType side) const = 0;
  virtual void setSummonedForwardFlag(FightUnitSideType side, bool flag) = 0;
  virtual int getAIHeroComboRate() const = 0;
  virtual int getAISoldierComboRate() const = 0;
};

}  // namespace tolvar
