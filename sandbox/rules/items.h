#pragma once

#include <map>

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

namespace sandbox {

/// What using items or taking equipment apart gave, beside the purses' new totals.
struct ItemGains {
  int coin = 0;
  int food = 0;
  std::map<int, int> goods;  // Static id to count.
};

/// Uses a whole stack at once. Each item's effect follows from its id.
ItemGains useStack(World& world, Player& player, Uuid stack);

/// Takes a piece apart into steel.
ItemGains takeApart(World& world, Player& player, Uuid piece);

/// The whole bag with the purses and its size, and the gains as "add_*".
Json::Value gainsJson(const Player& player, const ItemGains& gains);

/// A piece in the bag or worn by one of the player's heroes.
Piece& anyPiece(Player& player, Uuid id);

}  // namespace sandbox
