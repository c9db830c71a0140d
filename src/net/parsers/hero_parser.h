#pragma once

#include "data/hero_state.h"
#include "data/soldier_state.h"
#include "net/json.h"
#include "net/request_types.h"

namespace tolvar {

/// Reads a hero with skills and worn equipment.
class MutableHeroState : public HeroState {
 public:
  void setStateFromJson(Json json);
  /// Puts a new piece into the slot of its type. One that the equipment table lacks has no slot and is left out.
  void wear(int uuid, int equipmentId, int strengthen, int time);
};

// Each replaces the dictionary's heroes; without an array they stay.
void parseHeroStateDictionaryByUuidList(engine::Dictionary* heroes, Json uuids, Json heroesByUuid);
void parseHeroStateDictionaryByKey(engine::Dictionary* heroes, Json array, const char* keyName);

/// Reads the nine-cell texts "type" and "arraydata", such as "[11, 0, 23]". Missing cells are empty.
HeroFormation parseFormation(Json json);
engine::Retained<SoldierPhalanxState> makePhalanx(int soldierCode, int count);

}  // namespace tolvar
