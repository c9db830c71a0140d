#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// What the tavern and the academy have for sale.
namespace sandbox {

/// Draws new offers. With a `promisedRarity`, the first one is at least that rare.
void renewOffers(World& world, const Player& owner, Building& building, int promisedRarity = 0);

/// The hero that a tavern shows first to a player with only one, so that the tutorial can afford it.
int firstRecruit(const Tables& tables);

/// Takes an offer off the list, or refuses the request.
void takeOffer(Building& building, int offer);

/// The tavern's "generals" or the academy's "skillbooks".
Json::Value offersJson(const Building& building);

}  // namespace sandbox
