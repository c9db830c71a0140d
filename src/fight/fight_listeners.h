#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "fight/fight_side.h"

// The rules never draw: all that a screen must show is reported through these interfaces. A view
// overrides what it shows and unregisters before it is destroyed.

namespace tolvar {

class AdditionalEffect;
class BulletState;
class FightUnit;
class Skill;

/// A stage of the opening, 1 to 8; 0 before the first.
using FightDefianceStage = int;

/// Hears what happens to one fighter.
class FightUnitListener {
 public:
  virtual void moveFightUnitHandler(FightUnit* /*unit*/, engine::Point /*position*/) {}
  virtual void flipFightUnitHandler(FightUnit* /*unit*/, bool /*flipped*/) {}
  virtual void addHpFightUnitHandler(FightUnit* /*unit*/, int /*change*/, bool /*isSkill*/, bool /*showNumber*/) {}
  /// For a hero this comes before its hit points become 0.
  virtual void dieFightUnitHandler(FightUnit* /*unit*/) {}
  virtual void changeAnimationHandler(FightUnit* /*unit*/, const std::string& /*name*/) {}
  virtual void addSpFightHeroHandler(FightUnit* /*hero*/, int /*requestedChange*/) {}
  /// A summon slot was filled or emptied.
  virtual void setPhalanxFightPhalanxHandler(FightUnit* /*phalanx*/) {}
  virtual void addAdditionalEffectHandler(FightUnit* /*unit*/, int /*effectId*/) {}
  virtual void removeAdditionalEffectHandler(FightUnit* /*unit*/, int /*effectId*/) {}
  virtual void setTargetHandler(FightUnit* /*unit*/, FightUnit* /*oldTarget*/, FightUnit* /*newTarget*/) {}
  virtual void setTargetPosHandler(FightUnit* /*unit*/, engine::Point /*position*/) {}

 protected:
  ~FightUnitListener() = default;
};

/// Hears the life of one buff or damage over time.
class AdditionalEffectListener {
 public:
  virtual ~AdditionalEffectListener() = default;
  /// Once, when the effect enters its last stretch.
  virtual void dyingAdditionalEffectHandler(AdditionalEffect* /*effect*/) {}
  virtual void startAdditionalEffectHandler(AdditionalEffect* /*effect*/) {}
  virtual void stopAdditionalEffectHandler(AdditionalEffect* /*effect*/) {}
};

/// Hears what one cast skill wants shown.
class SkillListener {
 public:
  virtual ~SkillListener() = default;
  virtual void playSkillAnimation(unsigned /*region*/, bool /*loop*/) {}
  virtual void stopSkillAnimation(unsigned /*region*/) {}
  virtual void playCastAnimation(FightUnit* /*caster*/) {}
  virtual void playAttackedAnimation(FightUnit* /*unit*/) {}
  virtual void moveHandler(unsigned /*region*/, engine::Point /*position*/) {}
  virtual void towardLeftHandler(Skill* /*skill*/, bool /*left*/) {}
};

/// Hears what happens to the fight as a whole.
class FightStateListener {
 public:
  virtual void selectionChangedHandler(FightUnit* /*unitOrNull*/) {}
  virtual void addSkillHandler(Skill* /*skill*/) {}
  virtual void removeSkillHandler(Skill* /*skill*/) {}
  /// A command was refused for this reason.
  virtual void setPromptMessageHandler(const std::string& /*text*/) {}
  virtual void enterSelectTargetModeHandler() {}
  virtual void exitSelectTargetModeHandler() {}
  virtual void setFightDefianceStageHandler(FightDefianceStage /*stage*/) {}
  virtual void winHandler() {}
  virtual void loseHandler() {}
  virtual void changeSoldierCountHandler() {}
  virtual void addBulletHandler(BulletState* /*bullet*/) {}
  virtual void removeBulletHandler(BulletState* /*bullet*/) {}
  virtual void addFightGlobalStateHandler(FightUnitSideType /*side*/, int /*id*/) {}
  virtual void removeFightGlobalStateHandler(FightUnitSideType /*side*/, int /*id*/) {}

  // Only the scripted first fight reports the rest.
  virtual void moveSceneHandler(engine::Point /*position*/, float /*duration*/) {}
  virtual void setHeroWordHandler(bool /*show*/, engine::Point /*position*/, const std::string& /*picture*/,
                                  const std::string& /*text*/, bool /*bubbleLeft*/) {}
  virtual void setInputTipHandler(bool /*show*/, const std::string& /*text*/, engine::Point /*position*/,
                                  bool /*flipped*/, engine::Point /*clickPosition*/) {}
  virtual void setMoveTipHandler(bool /*show*/) {}

 protected:
  ~FightStateListener() = default;
};

/// Hears the flight of one projectile.
class BulletStateListener {
 public:
  virtual ~BulletStateListener() = default;
  virtual void onStartHandler() {}
  virtual void onStopHandler() {}
  virtual void setPositionHandler(engine::Point /*position*/) {}
  virtual void flipXHandler(bool /*flipped*/) {}
  virtual void rotateHandler(float /*clockwiseDegrees*/) {}
};

}  // namespace tolvar
