#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// What buildings do with time: produce, renew their offers, lose their wounded and march out.
namespace sandbox {

/// Does whatever has come due, and leaves the building in a running cycle.
void runCycle(World& world, Player& owner, Building& building);

/// "begin_time", "cd" and the army flag's "state".
Json::Value cycleJson(const Tables& tables, const Building& building);

/// Sends a hero at an army flag home.
void leaveFlag(World& world, Building& flag, Uuid hero);

}  // namespace sandbox
