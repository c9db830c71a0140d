#pragma once

#include <utility>

#include "data/fight_enums.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "fight/bullet_state.h"
#include "fight/units/fight_unit.h"

// All that happens to the fight (FM...) or to one fighter (FUM...) is a message. There is no queue:
// a message is handled before the call that sends it returns, and a handler may send others.

namespace tolvar {

// Skills sit above the messages; a message only holds them, and its sender knows them whole.
class Skill;
class SkillDamage;

enum class FightMessageType : int {
  Start = 1,
  Pause,
  Click,
  UnitDeath,
  UseSkill,
  RemoveSkill,
  Forward,
  Backward,
  Spread,
  StandBy,
  AddAdditionalEffect,
  RemoveAdditionalEffect,
  SoldierCountChange,
  AddBullet,
  RemoveBullet,
  AddFightGlobalState,
  RemoveFightGlobalState,
  AIUseSkill,
  Demo,
};

enum class FightUnitMessageType : int {
  Attack = 1,
  MoveTo,
  Damage,
  UnitDeath,
  Forward,
  Backward,
  Spread,
  StandBy,
  CastSkill,
  AddAdditionalEffect,
  RemoveAdditionalEffect,
  AddSkillDamage,
  RemoveSkillDamage,
  SetPhalanx,
  Demo,
};

/// What a handler answers.
constexpr int kHandled = 1;
constexpr int kNotHandled = 0;

/// A message whose class is told by its type.
template <class Type>
class TypedMessage : public engine::Object {
 public:
  Type getType() const { return type_; }

 protected:
  explicit TypedMessage(Type type) : type_(type) {}

 private:
  Type type_;
};

/// A message to the fight model.
class FightMessage : public TypedMessage<FightMessageType> {
  using TypedMessage::TypedMessage;
};

/// A message to one fighter.
class FightUnitMessage : public TypedMessage<FightUnitMessageType> {
  using TypedMessage::TypedMessage;
};

/// What messages carry. Objects are retained, so they outlive whatever a handler does to them.
namespace payload {

struct Nothing {};
struct Place {
  engine::Point point;
};
struct Id {
  int id;
};
struct Unit {
  engine::Retained<FightUnit> unit;
};
struct Cast {
  engine::Retained<Skill> skill;
};
struct CastBetween {
  engine::Retained<FightUnit> caster;
  engine::Retained<FightUnit> target;
  engine::Retained<Skill> skill;
};
struct Shot {
  engine::Retained<BulletState> shot;
  BulletState* bullet() const { return shot.get(); }
};
struct SideState {
  int id;
  FightUnitSideType side;
};
struct Hit {
  int amount;  ///< A negative amount heals.
  engine::Retained<FightUnit> attacker;
  bool isSkill;
};
struct Effect {
  int id;
  engine::Retained<FightUnit> caster;
  int durationMs;
  int intervalMs;
  int value;
};
struct TimedHit {
  engine::Retained<SkillDamage> damage;
};
struct Summon {
  SoldierType soldierType;
  int rank;
  unsigned soldierCount;
  engine::Point position;
  bool flipped;
};

}  // namespace payload

/// One message class. `create` takes the payload's fields in order and autoreleases the message.
template <class Base, auto kType, class Payload>
class MessageOf : public Base, public Payload {
 public:
  template <class... Fields>
  static MessageOf* create(Fields&&... fields) {
    return engine::make<MessageOf>(Payload{std::forward<Fields>(fields)...});
  }

  explicit MessageOf(Payload payload) : Base(kType), Payload(std::move(payload)) {}
};

template <FightMessageType kType, class Payload = payload::Nothing>
using FightMessageOf = MessageOf<FightMessage, kType, Payload>;

using FMStart = FightMessageOf<FightMessageType::Start>;
using FMPause = FightMessageOf<FightMessageType::Pause>;
using FMClick = FightMessageOf<FightMessageType::Click, payload::Place>;
using FMUnitDeath = FightMessageOf<FightMessageType::UnitDeath, payload::Unit>;
using FMUseSkill = FightMessageOf<FightMessageType::UseSkill, payload::Cast>;
using FMRemoveSkill = FightMessageOf<FightMessageType::RemoveSkill, payload::Cast>;
using FMForward = FightMessageOf<FightMessageType::Forward>;
using FMBackward = FightMessageOf<FightMessageType::Backward>;
using FMSpread = FightMessageOf<FightMessageType::Spread>;
using FMStandBy = FightMessageOf<FightMessageType::StandBy>;
using FMAddAdditionalEffect = FightMessageOf<FightMessageType::AddAdditionalEffect, payload::CastBetween>;
using FMRemoveAdditionalEffect = FightMessageOf<FightMessageType::RemoveAdditionalEffect, payload::CastBetween>;
using FMSoldierCountChange = FightMessageOf<FightMessageType::SoldierCountChange>;
using FMAddBullet = FightMessageOf<FightMessageType::AddBullet, payload::Shot>;
using FMRemoveBullet = FightMessageOf<FightMessageType::RemoveBullet, payload::Shot>;
using FMAddFightGlobalState = FightMessageOf<FightMessageType::AddFightGlobalState, payload::SideState>;
using FMRemoveFightGlobalState = FightMessageOf<FightMessageType::RemoveFightGlobalState, payload::SideState>;
using FMAIUseSkill = FightMessageOf<FightMessageType::AIUseSkill, payload::Id>;

template <FightUnitMessageType kType, class Payload = payload::Nothing>
using UnitMessageOf = MessageOf<FightUnitMessage, kType, Payload>;

/// The order to attack a unit; there is none without a unit.
class FUMAttack : public UnitMessageOf<FightUnitMessageType::Attack, payload::Unit> {
 public:
  static FUMAttack* create(FightUnit* target) { return target ? engine::make<FUMAttack>(target) : nullptr; }

  explicit FUMAttack(FightUnit* target) : MessageOf({target}) {}
};

using FUMMoveTo = UnitMessageOf<FightUnitMessageType::MoveTo, payload::Place>;
using FUMDamage = UnitMessageOf<FightUnitMessageType::Damage, payload::Hit>;
using FUMUnitDeath = UnitMessageOf<FightUnitMessageType::UnitDeath, payload::Unit>;
using FUMForward = UnitMessageOf<FightUnitMessageType::Forward>;
using FUMBackward = UnitMessageOf<FightUnitMessageType::Backward>;
using FUMSpread = UnitMessageOf<FightUnitMessageType::Spread>;
using FUMStandBy = UnitMessageOf<FightUnitMessageType::StandBy>;
using FUMCastSkill = UnitMessageOf<FightUnitMessageType::CastSkill, payload::Cast>;
using FUMAddAdditionalEffect = UnitMessageOf<FightUnitMessageType::AddAdditionalEffect, payload::Effect>;
using FUMRemoveAdditionalEffect = UnitMessageOf<FightUnitMessageType::RemoveAdditionalEffect, payload::Id>;
using FUMAddSkillDamage = UnitMessageOf<FightUnitMessageType::AddSkillDamage, payload::TimedHit>;
using FUMRemoveSkillDamage = UnitMessageOf<FightUnitMessageType::RemoveSkillDamage, payload::TimedHit>;
using FUMSetPhalanx = UnitMessageOf<FightUnitMessageType::SetPhalanx, payload::Summon>;

}  // namespace tolvar
