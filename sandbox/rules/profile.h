#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// How a player is described on the wire.
namespace sandbox {

/// The player's own record.
Json::Value playerJson(const World& world, const Player& player);
/// Another player as `viewer` sees them.
Json::Value neighbourJson(const World& world, const Player& viewer, const Player& other);
Json::Value statusesJson(const Player& player);

/// Every total that a reply may overwrite in the game's record of the player.
Json::Value totalsJson(const Player& player);

}  // namespace sandbox
