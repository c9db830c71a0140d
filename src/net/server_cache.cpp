/*
 * Empties the client's copy of the server's state and looks up single heroes and buildings in it.
 */
#include "net/server_cache.h"

#include "data/hero_state.h"
#include "net/parsers/building_parser.h"
#include "net/parsers/world_parsers.h"

namespace tolvar {

ServerCache::ServerCache() : occupation(engine::makeRetained<MutableOccupyState>()) {}

void ServerCache::forget() {
  player = nullptr;
  // The player is null again, as in a new cache, while the occupation is replaced by a fresh
  // object, so it is never null after this.
  occupation = engine::makeRetained<MutableOccupyState>();
  boundPlatforms.clear();
  soldierCounts.clear();
  formations.clear();
  // A container added to ServerCache has to join one of these two lists, or its contents outlive
  // forget().
  for (engine::Dictionary* dictionary : {heroes.get(), buildings.get(), injuredSoldiers.get(), injuredHeroes.get(),
                                         items.get(), equipment.get(), treasures.get(), friends.get(), shop.get(),
                                         statuses.get(), mails.get(), occupiedCities.get(), bookGenerals.get()}) {
    dictionary->clear();
  }
  for (engine::Array* array : {mapPlayers.get(), searchResults.get(), heroFormation.get()}) array->clear();
}

HeroState* ServerCache::hero(int heroId) const { return heroes->get<HeroState>(heroId); }

MutableBuildingState* ServerCache::building(int buildingId) const {
  return buildings->get<MutableBuildingState>(buildingId);
}

// Compares getId(), not the dictionary's key, and so has to walk the buildings; gives null if none
// matches.
MutableBuildingState* ServerCache::firstBuilding(int staticId) const {
  for (auto* candidate : buildings->all<MutableBuildingState>()) {
    if (candidate->getId() == staticId) return candidate;
  }
  return nullptr;
}

}  // namespace tolvar
