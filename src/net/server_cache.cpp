#include "net/server_cache.h"

#include "data/hero_state.h"
#include "net/parsers/building_parser.h"
#include "net/parsers/world_parsers.h"

namespace tolvar {

ServerCache::ServerCache() : occupation(engine::makeRetained<MutableOccupyState>()) {}

HeroState* ServerCache::hero(int heroId) const { return heroes->get<HeroState>(heroId); }

MutableBuildingState* ServerCache::building(int buildingId) const {
  return buildings->get<MutableBuildingState>(buildingId);
}

MutableBuildingState* ServerCache::firstBuilding(int staticId) const {
  for (auto* candidate : buildings->all<MutableBuildingState>()) {
    if (candidate->getId() == staticId) return candidate;
  }
  return nullptr;
}

}  // namespace tolvar
