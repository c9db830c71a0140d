#pragma once

#include <functional>
#include <vector>

#include "fight/tutorial/demo_fight_messages.h"

namespace tolvar {

class FightState;

/// One step of the scripted first fight.
struct TutorialStep {
  /// An event as a step sees it.
  struct Cue {
    const DemoFightMessage& event;
    FightState& fight;
    float secondsInStep;
  };

  /// Something that the step waits for, and what it then does (which may be nothing).
  struct Beat {
    std::function<bool(const Cue&)> when;
    std::function<void(FightState&)> then = nullptr;
  };

  /// Answers true to end the step.
  using FighterHandler = std::function<bool(const DemoFightUnitMessage&, FightUnit&)>;

  /// Played strictly in order; the last one ends the step.
  std::vector<Beat> beats;
  FighterHandler onFighterEvent = nullptr;
  /// Where the step's timer starts: just below 0 for a step whose first tick acts before any time has passed.
  float timerFrom = 0;
};

/// All thirteen steps, with their counters at zero.
std::vector<TutorialStep> makeTutorialScript();

}  // namespace tolvar
