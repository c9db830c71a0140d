#pragma once

#include "fight/shared_instance.h"

namespace tolvar {

class Fight;
class FightUnit;
class Skill;

/// How one type of skill behaves on the field. It is stateless: a cast keeps all in its `Skill`.
class SkillEffect {
 public:
  virtual ~SkillEffect() = default;

  virtual void onStart(Skill* skill, Fight* fight);
  /// Starts and runs the regions, and ends the skill once they are finished and its hits shown.
  virtual void tick(float dt, Skill* skill, Fight* fight);
  virtual void onStop(Skill*, Fight*) {}

 protected:
  /// Whether the kind is lost without a target; its regions then finish without effect.
  virtual bool needsTarget() const { return false; }
  /// A region's first tick: places it and shows it.
  virtual void beginRegion(Skill* skill, Fight* fight, unsigned i);
  /// Each of its later ticks.
  virtual void runRegion(float /*dt*/, Skill*, Fight*, unsigned /*i*/) {}

  /// The hit: its art, its damage and its additional effect.
  static void effect(Skill* skill, FightUnit* unit, Fight* fight);
  static void setSkillPos(Skill* skill, unsigned i);
  static void stopRegion(Skill* skill, unsigned i);
  static bool isDurationOver(const Skill* skill, unsigned i);
  /// Moves the region with the target, or stops it because the target moved, as the row says.
  static void relyOnTarget(Skill* skill, unsigned i);
};

/// Gives a kind its one instance.
template <class Kind, class Base = SkillEffect>
class SharedSkillEffect : public Base {
 public:
  static Kind* sharedEffect() { return SharedInstance<Kind>::get(); }
};

}  // namespace tolvar
