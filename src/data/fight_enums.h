// The enumerations of the battle rules that the static tables store. Each has an int base, so that
// any number of a table can be held, named here or not.
#pragma once

namespace tolvar {

/// The kind of a fight. Its number is sent to the server.
enum class FightType : int {
  Test = 0,
  Player = 1,
  PlayerOther = 2,  // settled like Player; the defender gets no city bonus
  Npc = 3,
  Battle = 4,
  RankBattle = 5,
  Conquest = 6,
  Demo = 7,
  SkyLevel = 8,
};

enum class SoldierType : int { None = 0, Infantry = 1, Archer = 2, Cavalry = 3 };

enum class SkillCategory : int { None = 0, Active = 1, Passive = 2 };

/// How a skill behaves on the field.
enum class SkillType : int {
  None = 0,
  SingleTargetNoFlightPath = 1,
  SingleTargetFlightPath = 2,
  FlightPathCollision = 3,
  TargetBasedScope = 4,
  PositionBasedScope = 5,
  Summon = 6,
  Trap = 7,
};

/// Bits: what a skill's hit does.
enum class SkillEffectType : int { None = 0, Damage = 1, AdditionalEffect = 2, Both = 3 };

/// What must be chosen before a skill is cast.
enum class RequiredTargetType : int {
  None = 0,
  Self = 1,
  PickedAlly = 2,
  EnemyHero = 3,
  PickedEnemy = 4,
  PickedPoint = 5,
  PickedFreeArea = 6,
  RandomAlly = 7,
  RandomEnemy = 8,
};

/// Whom a skill is meant for. Areas and traps affect only OwnSide, OtherSide or BothSides.
enum class SkillTargetType : int {
  None = 0,
  Self = 1,
  OwnSide = 2,
  EnemyHero = 3,
  OtherSide = 4,
  BothSides = 5,
};

/// The caster's animation: any value but MartialArt plays the charm.
enum class SkillActionType : int { None = 0, MartialArt = 1, Charm = 2 };

/// What a skill's regions are placed relative to.
enum class ReferencePositionType : int {
  None = 0,
  Target = 1,
  Caster = 2,
  PickedPoint = 3,
  OwnRear = 4,
  EnemyRear = 5,
};

/// What a skill's region does when its target moves.
enum class TargetRelianceType : int { None = 0, Follow = 1, EndOnMove = 2 };

enum class AdditionalEffectType : int { None = 0, Buff = 1, DamageOverTime = 2 };

/// The fighter's attribute that a buff shifts.
enum class EffectAttributeType : int {
  None = 0,
  Attack = 1,
  AttackRate = 2,
  AttackDistance = 3,
  Speed = 4,
  Defence = 5,
  DamageReduce = 6,
  HpMax = 7,
  DamageIncrease = 8,
};

/// Only AdditionalEffect changes the fighters; any other state merely exists.
enum class FightGlobalStateType : int { None = 0, AdditionalEffect = 1, Marker = 2 };

/// Bits: the sides on which a fight global state works.
enum class FightGlobalStateEffectSideType : int { None = 0, Offence = 1, Defence = 2, Both = 3 };

/// Bits: the fighters on which a fight global state works.
enum class FightGlobalStateEffectUnitType : int {
  None = 0,
  Hero = 1,
  Infantry = 2,
  Archer = 4,
  Cavalry = 8,
  All = 15,
};

/// Whether `value` of one of the bit enumerations holds `bit`.
template <class Bits>
constexpr bool hasBit(Bits value, Bits bit) {
  return (static_cast<int>(value) & static_cast<int>(bit)) != 0;
}

inline constexpr int kSoldierTypeCount = 3;
inline constexpr int kSoldierRankCount = 4;

/// A soldier's type and rank travel as one code, type x 10 + rank. Code 0 is an empty cell.
constexpr int soldierCode(SoldierType type, int rank) { return static_cast<int>(type) * 10 + rank; }
constexpr SoldierType soldierTypeOfCode(int code) { return static_cast<SoldierType>(code / 10); }
constexpr int soldierRankOfCode(int code) { return code % 10; }

}  // namespace tolvar
