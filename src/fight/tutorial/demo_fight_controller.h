#pragma once

#include "fight/fight_controller.h"

namespace tolvar {

/// Runs the scripted first fight: commands, deaths and ticks become events for the script, so the fight
/// is never won or lost.
class DemoFightController : public FightController {
 public:
  static DemoFightController* sharedController() { return SharedInstance<DemoFightController>::get(); }

  void tick(float dt, FightState* fight) override;
  int onMessage(FightMessage* message, FightState* fight) override;

 private:
  bool defenceAdvances() const override { return false; }
  void onOpeningOver(FightState* fight) override;
};

}  // namespace tolvar
