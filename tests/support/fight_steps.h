#pragma once

#include <functional>

#include "tests/support/driver.h"

namespace tolvar {
class FightState;
}

// The steps of a journey through a fight. Each may be called as soon as the fight's loading scene has been asked for.
namespace tolvar::test {

/// Waits for the fight's scene. The fight lives as long as that scene.
FightState* runningFight(Driver& driver);
/// Also waits until the opening is over and the fight takes orders.
FightState* startedFight(Driver& driver);

/// These strike one side down, whatever its strength, and wait until the settlement has been answered: the result panel
/// is then open, or the fight's scene is gone.
void winFight(Driver& driver);
void loseFight(Driver& driver);

/// Fights honestly, by taps: Forward once its button has rested, and every skill as soon as it is ready. Waits
/// likewise; true when it was won.
bool commandFight(Driver& driver);

/// Taps through the result panel, its lottery and any level-up panels, until the fight's scene is gone.
void leaveFight(Driver& driver);

/// Plays the scripted first fight by doing what its tips say, until the next scene runs. `prompted` is called before
/// each of the player's moves.
void playFirstFight(Driver& driver, const std::function<void()>& prompted = {});

}  // namespace tolvar::test
