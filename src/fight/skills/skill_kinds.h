#pragma once

#include "engine/base/geometry.h"
#include "fight/skills/skill_effect.h"

namespace tolvar {

/// A strike on the target, repeated while it lasts.
class SESingleTargetNoFlightPath : public SharedSkillEffect<SESingleTargetNoFlightPath> {
  bool needsTarget() const override { return true; }
  void beginRegion(Skill* skill, Fight* fight, unsigned i) override;
  void runRegion(float dt, Skill* skill, Fight* fight, unsigned i) override;
};

/// A projectile that homes on the target, however far.
class SESingleTargetFlightPath : public SharedSkillEffect<SESingleTargetFlightPath> {
  bool needsTarget() const override { return true; }
  void runRegion(float dt, Skill* skill, Fight* fight, unsigned i) override;
};

/// A projectile that flies level for the width of the cast range and hits the enemies it meets.
class SEFlightPathCollision : public SharedSkillEffect<SEFlightPathCollision> {
  void runRegion(float dt, Skill* skill, Fight* fight, unsigned i) override;
};

/// What areas and traps share: they affect whoever stands in a region.
class AreaSkillEffect : public SkillEffect {
 protected:
  static bool checkEffectFightUnit(const FightUnit* unit, const Skill* skill, unsigned i);
  /// Hits and remembers qualifying units, the defence first, up to the row's target count and at most
  /// `limit` of them. Answers how many.
  static int effectFightUnits(Skill* skill, Fight* fight, unsigned i, int limit);
  static void forgetUnitsThatLeft(Skill* skill, unsigned i);
};

/// An area that stays where it was placed, hits who enters, and hits all in it at every interval.
class SEPositionBasedScope : public SharedSkillEffect<SEPositionBasedScope, AreaSkillEffect> {
  void beginRegion(Skill* skill, Fight* fight, unsigned i) override;
  void runRegion(float dt, Skill* skill, Fight* fight, unsigned i) override;
};

/// The same area, tied to the target.
class SETargetBasedScope : public SharedSkillEffect<SETargetBasedScope, SEPositionBasedScope> {
  bool needsTarget() const override { return true; }
};

/// Fills the side's summon slot with soldiers at an edge of the field.
class SESummon : public SharedSkillEffect<SESummon> {
 public:
  void onStart(Skill* skill, Fight* fight) override;
  void tick(float dt, Skill* skill, Fight* fight) override;
  static bool canBeSummonedAtPos(const engine::Rect& rect, const Fight* fight);

 private:
  static bool summon(Skill* skill, Fight* fight);
  /// False when all points of the edge are taken.
  static bool setSkillPos(Skill* skill, const Fight* fight, engine::Size slotSize);
};

/// Waits without a time limit until it has been triggered as often as the row allows.
class SETrap : public SharedSkillEffect<SETrap, AreaSkillEffect> {
  void onStart(Skill* skill, Fight* fight) override;
  void onStop(Skill* skill, Fight* fight) override;
  void runRegion(float dt, Skill* skill, Fight* fight, unsigned i) override;
};

}  // namespace tolvar
