#pragma once

#include <string>
#include <vector>

#include "data/fight_enums.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "fight/fight_listeners.h"
#include "fight/listener_set.h"

namespace tolvar {

class FightHero;
class FightPhalanx;
class Fight;
class FightUnitMessage;
class UnitState;
class SkillDamage;

/// What a fighter falls back to when a chase or a move ends.
enum class FightUnitAIStateType : int { None, Advance, Hold };

/// A fighter's role in a pair; the follower fights its leader's target.
enum class FightUnitTeamType : int { None, Leader, Follower };

/// The animations that fighters ask their views for.
namespace unit_animation {
constexpr const char* kStandBy = "stand_by";
constexpr const char* kStandByOutside = "standby";
constexpr const char* kMove = "move";
constexpr const char* kAttack = "attack";
constexpr const char* kMartialArt = "martial_art";
constexpr const char* kCharm = "charm";
}  // namespace unit_animation

/// One fighter on the field. It holds the facts; its current state decides what it does.
class FightUnit : public engine::Object, public ListenerSet<FightUnitListener> {
 public:
  ~FightUnit() override;

  /// This fighter as what it is, or null.
  virtual FightHero* asHero() { return nullptr; }
  virtual FightPhalanx* asPhalanx() { return nullptr; }
  virtual bool isSummonSlot() const { return false; }

  /// The formation cell: 4 for a hero, -1 for a summon slot.
  int getIndexPos() const { return indexPos_; }
  FightUnitSideType getSideType() const { return side_; }
  void setSideType(FightUnitSideType side) { side_ = side; }
  virtual std::string getSkeleton() const = 0;

  // Combat values, with the percentages of buffs applied.
  int getHp() const { return hp_; }
  bool isAlive() const { return hp_ > 0; }
  virtual int getHpMax() const = 0;
  virtual int getAtk() const = 0;
  /// Milliseconds between attacks.
  virtual int getAtkr() const = 0;
  virtual int getAtkd() const = 0;
  virtual int getDef() const = 0;
  /// Field units per second.
  virtual int getSpd() const = 0;
  virtual bool isRanged() const = 0;
  /// The percent of a hit that is turned away, 0 to 90. The attacker may be null.
  virtual int getDamageReduce(FightUnit* attacker, bool isSkill) const = 0;
  int getDamageIncrease() const { return bonus_.damageIncrease; }

  virtual void addHp(int delta, bool isSkill, bool showNumber) = 0;
  /// Applies a hit after the attacker's increase, this fighter's reduction and a random spread.
  void takeDamage(int amount, FightUnit* attacker, bool isSkill);

  void addAtkPct(int amount) { bonus_.atkPct += amount; }
  void addAtkrPct(int amount) { bonus_.atkrPct += amount; }
  void addAtkdPct(int amount) { bonus_.atkdPct += amount; }
  void addDefPct(int amount) { bonus_.defPct += amount; }
  void addSpdPct(int amount) { bonus_.spdPct += amount; }
  void addHpMaxPct(int amount);
  void addDamageIncrease(int amount) { bonus_.damageIncrease += amount; }
  void addExtraDamageReduce(int amount) { bonus_.extraDamageReduce += amount; }

  /// The lower-left corner of the fighter's box.
  engine::Point getPosition() const { return position_; }
  void setPosition(engine::Point position);
  engine::Size getSize() const { return size_; }
  void setSize(engine::Size size) { size_ = size; }
  engine::Rect getRect() const { return {position_, size_}; }
  /// The box widened on every side.
  engine::Rect getRectWithMargin(float margin) const;
  engine::Point getCenterPosition() const;
  engine::Rect getAttackRect() const;
  /// Where it notices allies and their fights.
  engine::Rect getWarningRect() const;
  bool hasInReach(const FightUnit& other) const { return getAttackRect().intersects(other.getRect()); }
  /// True when facing left.
  bool isFlipped() const { return flipped_; }
  void flip(bool flipped);
  /// Turns toward that x; stays as it is when it stands on it.
  void face(float x);
  void changeAnimation(const std::string& name);

  FightUnit* getTarget() const { return target_.get(); }
  /// The target while it lives, else null.
  FightUnit* getLivingTarget() const { return target_ && target_->isAlive() ? target_.get() : nullptr; }
  void setTarget(FightUnit* target, bool commanded);
  /// (-1, -1) once the point has been reached.
  engine::Point getPosMoveTo() const { return posMoveTo_; }
  void setPosMoveTo(engine::Point point, bool commanded);
  /// Whether the latest target or point came from the player.
  bool isCommanded() const { return commanded_; }

  FightUnitAIStateType getAIStateType() const { return aiStateType_; }
  void setAIStateType(FightUnitAIStateType type) { aiStateType_ = type; }
  FightUnitTeamType getTeamType() const { return teamType_; }
  void setTeamType(FightUnitTeamType type) { teamType_ = type; }
  FightUnit* getTeammate() const { return teammate_.get(); }
  void setTeammate(FightUnit* teammate) { teammate_ = teammate; }
  /// Dissolves the pair, for both of its members.
  void resetTeam();

  /// Seconds left of the attack cycle or the cast.
  float getTimer() const { return timer_; }
  void setTimer(float seconds) { timer_ = seconds; }

  /// Replaces the effect of the same group. An id without a table row does nothing.
  void addAdditionalEffect(int id, FightUnit* caster, int durationMs, int intervalMs, int value);
  void removeAdditionalEffect(int id);
  AdditionalEffect* additionalEffectById(int id) const;
  /// At most one per group, in the order they were added.
  const std::vector<engine::Retained<AdditionalEffect>>& getAdditionalEffectDictionary() const { return effects_; }
  /// Drops all effects without stopping them.
  void clearAdditionalEffect();

  void addSkillDamage(SkillDamage* damage);
  void removeSkillDamage(SkillDamage* damage);
  int getSkillDamageCount() const { return static_cast<int>(skillDamages_.size()); }
  SkillDamage* skillDamageByIndex(int index) const;
  void clearSkillDamage();

  void tick(float dt, Fight* fight);
  int onMessage(FightUnitMessage* message, Fight* fight);
  UnitState* getState() const { return state_; }
  void setState(UnitState* state);
  void pushState(UnitState* state);
  /// These two do nothing when no state was pushed.
  void popState();
  void popAndSetState(UnitState* state);

  /// Back to a fresh, holding fighter; no state is exited or entered.
  void reset();
  /// Silently lets go of every other fighter, so that those that hold each other can be freed.
  void releaseOtherUnits();

 protected:
  /// What buffs change; 100 means unchanged.
  struct Bonus {
    int atkPct = 100;
    int atkrPct = 100;
    int atkdPct = 100;
    int defPct = 100;
    int spdPct = 100;
    int hpMaxPct = 100;
    int damageIncrease = 100;
    int extraDamageReduce = 0;
  };

  explicit FightUnit(int indexPos);

  /// value x percent / 100, truncated, without overflowing on the way.
  static int percentOf(long long value, int percent);
  /// A higher percentage shortens the interval.
  int hastened(int intervalMs) const { return intervalMs - percentOf(intervalMs, bonus_.atkrPct - 100); }
  int reductionWith(int points) const;

  int hp_ = 0;
  Bonus bonus_;
  UnitState* state_ = nullptr;

 private:
  int indexPos_;
  FightUnitSideType side_ = FightUnitSideType::None;
  engine::Point position_;
  engine::Size size_;
  bool flipped_ = false;
  engine::Retained<FightUnit> target_;
  engine::Point posMoveTo_;
  bool commanded_ = false;
  FightUnitAIStateType aiStateType_ = FightUnitAIStateType::None;
  FightUnitTeamType teamType_ = FightUnitTeamType::None;
  engine::Retained<FightUnit> teammate_;
  float timer_ = 0;
  std::vector<engine::Retained<AdditionalEffect>> effects_;
  std::vector<engine::Retained<SkillDamage>> skillDamages_;
  std::vector<UnitState*> stateStack_;
};

using FightUnits = std::vector<engine::Retained<FightUnit>>;

}  // namespace tolvar
