#pragma once

#include "fight/fight_messages.h"
#include "fight/shared_instance.h"

namespace tolvar {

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

 private:
  void tickOpening(float dt, FightState* fight);
  void tickBattle(float dt, FightState* fight);
  static int onClickMessage(const FMClick* message, FightState* fight);
  static int onUnitDeathMessage(const FMUnitDeath* message, FightState* fight);
};

}  // namespace tolvar
