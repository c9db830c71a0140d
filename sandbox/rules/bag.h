#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

namespace sandbox {

int freeSlots(const Player& player);
int countInBag(const Player& player, int type);

/// Puts items, equipment or treasures into the bag and returns how many of them did not fit.
int stow(World& world, Player& player, int type, int count = 1);
/// The same, but refuses the request unless all fit.
void stowAll(World& world, Player& player, int type, int count = 1);

/// Uses up one of a stack and returns its type.
int takeOne(Player& player, Uuid stack);

/// "items", "equips" and "treasures".
Json::Value bagJson(const Player& player);

}  // namespace sandbox
