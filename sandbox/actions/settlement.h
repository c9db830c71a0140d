#pragma once

#include <functional>

#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/fights.h"

/// What the settlement actions of all kinds of fight share.
namespace sandbox {

/// Runs `settle` for the open fight, provided that the request means it. The game repeats a settlement whose reply
/// it missed; a repeat gets the first reply and changes nothing.
Json::Value settleOnce(const Call& call, bool meansOpenFight, const std::function<Json::Value()>& settle);

/// The outcome from a request that counts each cell's survivors, and from one that counts its fallen.
Outcome outcomeFromSurvivors(const Call& call);
Outcome outcomeFromFallen(const Call& call);

/// The reply to the confirmation of a victory, whose prize has been paid by then.
Json::Value confirmVictory(const Call& call);

}  // namespace sandbox
