#pragma once

#include "fight/fight_messages.h"
#include "fight/shared_instance.h"

namespace tolvar {

class FightState;

/// The fight's main loop, and what turns messages into changes of the model. It holds no data.
/// Handlers answer `kHandled`, or `kNotHandled` when they refused or did nothing.
class FightController {
 public:
  static FightController* sharedController() { return SharedInstance<FightController>::get(); }
  static void purgeController() { SharedInstance<FightController>::reset(); }
  virtual ~FightController() = default;

  virtual void tick(float dt, FightState* fight);
  virtual int onMessage(FightMessage* message, FightState* fight);

 protected:
  /// Whether the defence advances by itself shortly after the start.
  virtual bool defenceAdvances() const { return true; }
  virtual void onOpeningOver(FightState*) {}

  // One handler a message type, which `onMessage` picks.
  virtual int onStartMessage(FMStart* message, FightState* fight);
  virtual int onPauseMessage(FMPause* message, FightState* fight);
  virtual int onClickMessage(FMClick* message, FightState* fight);
  virtual int onUnitDeathMessage(FMUnitDeath* message, FightState* fight);
  virtual int onUseSkillMessage(FMUseSkill* message, FightState* fight);
  virtual int onRemoveSkillMessage(FMRemoveSkill* message, FightState* fight);
  virtual int onForwardMessage(FMForward* message, FightState* fight);
  virtual int onBackwardMessage(FMBackward* message, FightState* fight);
  virtual int onSpreadMessage(FMSpread* message, FightState* fight);
  virtual int onStandByMessage(FMStandBy* message, FightState* fight);
  virtual int onSoldierCountChangeMessage(FMSoldierCountChange* message, FightState* fight);
  virtual int onAddBulletMessage(FMAddBullet* message, FightState* fight);
  virtual int onRemoveBulletMessage(FMRemoveBullet* message, FightState* fight);
  virtual int onAddFightGlobalState(FMAddFightGlobalState* message, FightState* fight);
  virtual int onRemoveFightGlobalState(FMRemoveFightGlobalState* message, FightState* fight);
  virtual int onAIUseSkillMessage(FMAIUseSkill* message, FightState* fight);

 private:
  void tickOpening(float dt, FightState* fight);
  void tickBattle(float dt, FightState* fight);
};

}  // namespace tolvar
