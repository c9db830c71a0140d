// Fights played by the real rules and the sandbox's armies, with no screen: how long they last and who wins.
#pragma once

#include "fight/fight_params.h"
#include "tests/support/journey.h"

namespace tolvar {
class FightState;
}

namespace tolvar::test {

/// Who leads the player's side once the opening is over.
enum class Generalship {
  kNone,      ///< nobody: the player's fighters only answer what comes at them
  kScripted,  ///< Forward at once, then every skill as soon as it is ready, at the enemy's hero when it asks a target
};

struct FightOutcome {
  bool won = false;
  float seconds = 0;  ///< from the first blow to the end; the whole time allowed when nobody struck
};

/// Plays a deployed fight to its end, or for ten minutes.
FightOutcome simulateFight(FightState& fight, Generalship generalship);

/// The plainest army of a player who goes through the campaign: the last hero, healed, with the soldiers of the rank
/// that suits `soldierLevel` in `cells` cells.
void refitLastHero(Journey& journey, int soldierLevel, int cells);

/// Asks the sandbox for a fight of the last hero, as the screens before a fight do. Throws when it is refused.
engine::Retained<FightParams> openCampaignFight(Journey& journey, int cityId);
engine::Retained<FightParams> openTowerFight(Journey& journey, int level);

}  // namespace tolvar::test
