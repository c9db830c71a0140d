#pragma once

#include "sandbox/state/player.h"

/// The online award, which the game's city counts down before it offers each one: 300 s for every award left, from
/// the log-in or the last claim, and resumed at the next log-in, on the next day too, where the last session left it.
/// The wait is held here too, so that awards cannot be claimed back to back. It errs towards the player: every second
/// of a session up to its last clock check counts, although the game counts only while its city is on screen, and a
/// claim may come as early as the game's last save could have been after that check.
namespace sandbox {

/// Starts the count at a log-in, keeping what the sessions before it have served.
void startAwardWait(Player& player, Seconds now);
/// The game's city checks the clock every 20 s while it counts: each check shows that the count has gone on so far.
void noteCityClockCheck(Player& player, Seconds now);
/// Refuses a claim before its wait is over, and starts the wait for the next award.
void claimOnlineAward(Player& player, Seconds now);

}  // namespace sandbox
