#pragma once

#include <string>

#include "engine/base/boxed.h"
#include "engine/base/dictionary.h"
#include "fight/fight_messages.h"

namespace tolvar {

/// What happened in the scripted fight. Commands are told to the script in place of being obeyed.
enum class DemoFightMessageType : int {
  Click = 1,  ///< With "pos_x" and "pos_y".
  UnitDeath,  ///< With "dead_unit".
  UseSkill,   ///< With "skill_id".
  Forward,
  Backward,
  Spread,
  StandBy,
  Started,
  Tick,     ///< With "dt", in milliseconds.
  Dragged,  ///< Sent by the field's view.
};

/// What a fighter in a scripted state ran into. It carries on until the script changes its state.
enum class DemoFightUnitMessageType : int {
  AdvanceBlocked = 1,
  EnemyInReach,  ///< With "enemy".
  AttackTargetGone,
  AttackTargetOutOfReach,
  RetreatBlocked,
  SpreadBlocked,
  PointReached,
  PointUnreachable,
  ChaseTargetGone,
  ChaseTargetInReach,
  ChaseBlocked,
  CastOver,
  AttackOrdered,
  MoveOrdered,
};

namespace demo_key {
constexpr const char* kPosX = "pos_x";
constexpr const char* kPosY = "pos_y";
constexpr const char* kDeadUnit = "dead_unit";
constexpr const char* kSkillId = "skill_id";
constexpr const char* kDt = "dt";
constexpr const char* kEnemy = "enemy";
}  // namespace demo_key

/// An event for the script: a kind, and objects by name.
template <class Base, auto kType, class Kind>
class DemoEvent : public Base {
 public:
  explicit DemoEvent(Kind kind) : Base(kType), kind_(kind) {}
  static DemoEvent* create(Kind kind) { return engine::make<DemoEvent>(kind); }

  Kind getKind() const { return kind_; }
  template <class T = engine::Object>
  T* getData(const std::string& key) const {
    return data_.get<T>(key);
  }
  void setData(const std::string& key, engine::Object* object) { data_.set(key, object); }
  int getInt(const std::string& key) const {
    const auto* number = getData<engine::Integer>(key);
    return number ? number->getValue() : 0;
  }
  void setInt(const std::string& key, int value) { setData(key, engine::Integer::create(value)); }

 private:
  Kind kind_;
  engine::Dictionary data_;
};

using DemoFightMessage = DemoEvent<FightMessage, FightMessageType::Demo, DemoFightMessageType>;
using DemoFightUnitMessage = DemoEvent<FightUnitMessage, FightUnitMessageType::Demo, DemoFightUnitMessageType>;

}  // namespace tolvar
