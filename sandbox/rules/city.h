#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// A city's ground, buildings and defence.
namespace sandbox {

int palaceLevel(const Player& player);
/// The summed profit of all buildings of one type.
int summedProfit(const Tables& tables, const Player& player, int type);

/// The player's building with this id and type; refuses the request otherwise.
Building& ownedBuilding(Player& player, Uuid id, int type);
/// The player's first building of this type; refuses the request when there is none.
Building& requiredBuilding(Player& player, int type);

/// Whoever has a building with this id, most likely `first`; refuses the request when nobody does.
Player& ownerOfBuilding(World& world, Player& first, Uuid id);

/// Whether the building stands on buildable ground and clear of all others.
bool standsFree(const Tables& tables, const Player& player, const Building& building);

/// Adds a building and starts its cycle, without any check or payment.
Building& addBuilding(World& world, Player& player, int type, int position, int level = 1);
/// The same on the first free ground; null when the city is full.
Building* addBuildingAnywhere(World& world, Player& player, int type, int level = 1);

int defenceLimit(const Player& player, int palace);
int defenceOf(const Player& player);
/// What the defence adds to the defenders' attack and armour, in hundredths of a per cent.
int defenceEffect(const Player& player);

/// The form of a building in the building list and in a visit.
Json::Value buildingJson(const World& world, const Player& owner, const Building& building);

}  // namespace sandbox
