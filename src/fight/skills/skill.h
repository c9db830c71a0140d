#pragma once

#include <vector>

#include "data/hero_state.h"
#include "engine/base/geometry.h"
#include "fight/field.h"
#include "fight/fight_listeners.h"
#include "fight/listener_set.h"
#include "fight/skills/skill_state.h"
#include "fight/units/fight_unit.h"

namespace tolvar {

class SkillEffect;

/// One cast of a skill while it is in play. What it does is up to the `SkillEffect` of its type.
class Skill : public SkillRow, public ListenerSet<SkillListener> {
 public:
  /// One place where the skill shows and acts; there is one per relative position of the row.
  struct EffectRegion {
    engine::Point position;  ///< The lower-left corner.
    engine::Point beginPosition;
    bool started = false;
    bool finished = false;
    int times = 0;              ///< How often it has acted.
    float workingDuration = 0;  ///< For a trap, the elapsed time at which it was used up.
    FightUnits affected;
  };

  /// The skill-bar index of a skill that was not cast from the bar.
  static constexpr int kNoMenuIndex = -1;

  explicit Skill(int skillId) : SkillRow(skillId) {}
  /// Null for an id that has no table row.
  static Skill* create(int skillId, int skillBarIndex = kNoMenuIndex);
  /// Keeps the bar index, makes one effect region per relative position of the row and picks the strategy.
  virtual bool initWithSkillState(int skillId, int skillBarIndex);

  void onStart(Fight* fight);
  void tick(float dt, Fight* fight);
  void onStop(Fight* fight);

  int getSkillMenuIndex() const { return menuIndex_; }
  FightUnit* getCaster() const { return caster_; }
  void setCaster(FightUnit* caster) { caster_ = caster; }
  FightUnit* getTarget() const { return target_; }
  void setTarget(FightUnit* target) { target_ = target; }
  engine::Point getSelectedPos() const { return selectedPos_; }
  void setSelectedPos(engine::Point point) { selectedPos_ = point; }

  // The row's times, in seconds.
  float getDuration() const { return secondsOf(info().getDuration()); }
  float getInterval() const { return secondsOf(info().getInterval()); }
  float getDamageInterval() const { return secondsOf(info().getDamageInterval()); }
  float getCastTime() const { return secondsOf(info().getCastTime()); }
  float getAttackedTime() const { return secondsOf(info().getAttackedTime()); }
  /// 0 for a region that the row gives no start time.
  float getStartTimeByIndex(unsigned i) const;
  bool isEffectOnce() const { return info().getInterval() >= info().getDuration(); }

  bool canPenetrate() const { return getCanPenetrate(); }
  float getCastWidth() const { return getCastSize().width; }
  float getCastHeight() const { return getCastSize().height; }
  float getEffectWidth() const { return getEffectSize().width; }
  float getEffectHeight() const { return getEffectSize().height; }
  engine::Point getRelativePosByIndex(unsigned i) const;
  /// The range of the cast, centred on that unit.
  engine::Rect getCastRect(const FightUnit* unit) const { return rectAround(unit->getCenterPosition(), getCastSize()); }

  // The row's formulas over the caster, or over a hero outside any fight.
  int getDamage() const { return evaluate(info().getDamage()); }
  int getAeDamage() const { return evaluate(info().getAeDamage()); }
  unsigned getSoldierCount() const;
  static int getDamage(int skillId, HeroState* hero) { return castBy(skillId, hero)->getDamage(); }
  static int getAeDamage(int skillId, HeroState* hero) { return castBy(skillId, hero)->getAeDamage(); }
  static unsigned getSoldierCount(int skillId, HeroState* hero) { return castBy(skillId, hero)->getSoldierCount(); }

  float getElapsedTime() const { return elapsed_; }
  void addElapsedTime(float dt) { elapsed_ += dt; }
  /// How long the skill must stay for its hit art to play out; it can only be raised.
  float getTotalTime() const { return totalTime_; }
  void setTotalTime(float seconds);

  unsigned getEffectRegionCount() const { return static_cast<unsigned>(regions_.size()); }
  engine::Point getPosition(unsigned i) const { return regions_[i].position; }
  void setPosition(unsigned i, engine::Point position);
  engine::Point getBeginPosition(unsigned i) const { return regions_[i].beginPosition; }
  /// Also sets the position, without a report.
  void setBeginPosition(unsigned i, engine::Point point) { regions_[i].position = regions_[i].beginPosition = point; }
  engine::Rect getRect(unsigned i) const { return {getPosition(i), getEffectSize()}; }
  engine::Point getCenterPosition(unsigned i) const { return getRect(i).center(); }

  void startRegion(unsigned i) { regions_[i].started = true; }
  void finishRegion(unsigned i) { regions_[i].finished = true; }
  bool isRegionStarted(unsigned i) const { return regions_[i].started; }
  bool isRegionFinished(unsigned i) const { return regions_[i].finished; }
  bool isAllRegionStarted() const;
  bool isAllRegionFinished() const;
  int getRegionTimes(unsigned i) const { return regions_[i].times; }
  void addRegionTimes(unsigned i) { ++regions_[i].times; }
  float getRegionWorkingDuration(unsigned i) const { return regions_[i].workingDuration; }
  void addRegionWorkingDuration(unsigned i, float seconds) { regions_[i].workingDuration += seconds; }
  float getNextEffectTime(unsigned i) const;

  void addEffectedFightUnit(unsigned i, FightUnit* unit) { regions_[i].affected.emplace_back(unit); }
  void removeEffectedFightUnit(unsigned i, const FightUnit* unit);
  int getEffectedFightUnitCount(unsigned i) const { return static_cast<int>(regions_[i].affected.size()); }
  FightUnit* effectedFightUnitByIndex(unsigned i, int index) const;
  bool isFightUnitEffected(unsigned i, const FightUnit* unit) const;

  void playSkillAnimation(unsigned i, bool loop) { report(&SkillListener::playSkillAnimation, i, loop); }
  void stopSkillAnimation(unsigned i) { report(&SkillListener::stopSkillAnimation, i); }
  void playCastAnimation() { report(&SkillListener::playCastAnimation, getCaster()); }
  void playAttackedAnimation(FightUnit* unit) { report(&SkillListener::playAttackedAnimation, unit); }
  bool isTowardLeft() const { return towardLeft_; }
  void towardLeft(bool left);

 private:
  static Skill* castBy(int skillId, HeroState* hero);
  int evaluate(const std::string& formula) const;
  /// A formula of the row over this hero's values; with no hero every name counts as 0.
  static float _parseExpression(const FightHero* hero, const std::string& text);

  SkillEffect* strategy_ = nullptr;
  int menuIndex_ = kNoMenuIndex;
  engine::Retained<FightUnit> caster_;
  engine::Retained<FightUnit> target_;
  engine::Point selectedPos_;
  // Just below 0, so that a time which is a whole number of ticks is passed a tick later.
  float elapsed_ = -0.00001F;
  float totalTime_ = 0;
  bool towardLeft_ = false;
  std::vector<EffectRegion> regions_;
};

}  // namespace tolvar
