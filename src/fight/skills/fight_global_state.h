#pragma once

#include <string>

#include "data/or_empty.h"
#include "data/skill_info.h"
#include "engine/base/object.h"
#include "fight/fight_side.h"

namespace tolvar {

class Fight;
class FightUnit;

/// The side-wide states that the rules themselves add.
namespace global_state_id {
constexpr int kCityDefence = 111111;
constexpr int kConquestDefence = 111112;
constexpr int kSummonOnField = 511401;
constexpr int kTrapOnField = 511601;
}  // namespace global_state_id

/// A condition of a whole side. It gives matching fighters a permanent effect, or is a mere marker,
/// as is one without a table row.
class FightGlobalState : public engine::Object {
 public:
  FightGlobalState(int id, int value);
  /// A value of 0 stands for the row's.
  static FightGlobalState* create(int id, int value) { return engine::make<FightGlobalState>(id, value); }

  void onStart(FightUnitSideType side, Fight* fight);
  void onStop(FightUnitSideType side, Fight* fight);
  void effect(FightUnit* unit, Fight* fight);
  void removeEffect(FightUnit* unit, Fight* fight);
  bool checkSideType(const FightUnit* unit) const;
  bool checkUnitType(FightUnit* unit) const;

  int getId() const { return id_; }
  int getAeDamage() const { return value_; }
  FightGlobalStateType getStateType() const { return orEmpty(info(), &Info::getStateType); }
  FightGlobalStateEffectSideType getStateEffectSideType() const {
    return orEmpty(info(), &Info::getStateEffectSideType);
  }
  FightGlobalStateEffectUnitType getStateEffectUnitType() const {
    return orEmpty(info(), &Info::getStateEffectUnitType);
  }
  int getAdditionalEffectId() const { return orEmpty(info(), &Info::getAdditionalEffectId); }
  const std::string& getName() const { return orEmpty(info(), &Info::getName); }
  const std::string& getDescribe() const { return orEmpty(info(), &Info::getDescribe); }
  const std::string& getIcon() const { return orEmpty(info(), &Info::getIcon); }

 private:
  using Info = FightGlobalStateInfo;

  const Info* info() const;
  bool appliesTo(FightUnit* unit) const;

  int id_;
  int value_;
};

}  // namespace tolvar
