// What the building dialogs work out from the tables and the player's records.
#pragma once

#include <vector>

#include "data/fight_enums.h"
#include "net/request_types.h"

namespace engine {
class Dictionary;
}

namespace tolvar {

class HeroInfo;
class InjureSoldierState;

/// The attributes that the tavern promises of a hero.
struct RecruitPreview {
  explicit RecruitPreview(const HeroInfo& hero);

  int vitality;
  int leadership;
  int strength;
  int intelligence;
  int hitPoints;
};

/// The level at which a tavern or academy that has `gridCount` cells gets its `cellNumber`th; 1 when none does.
int offerUnlockLevel(int buildingId, int gridCount, int cellNumber);

/// The highest rank that a barracks or the training ground of this level deals in.
int soldierRankLimit(int buildingId, int level);
int barracksOf(SoldierType type);
/// The first level of its barracks that recruits this rank; 0 when none does.
int soldierUnlockLevel(SoldierType type, int rank);

/// How many the coin pays for, up to `limit`.
int affordableCount(int coin, int price, int limit);

/// The codes of the owned soldiers that can rise to a rank of at most `rankLimit`, in ascending order.
std::vector<int> trainableCodes(const SoldierCounts& counts, int rankLimit);

/// The wounded groups, those who die first in front. The dictionary may be null.
std::vector<InjureSoldierState*> sortedByDeath(const engine::Dictionary* wounded);

}  // namespace tolvar
