/*
 * Stateless calculations for the building dialogs: unlock levels read from the building tables,
 * the tavern's hero preview, what coin can pay for, and the choosing and sorting of soldiers.
 */
#include "screens/city/dialogs/dialog_rules.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/rules/city_rules.h"
#include "data/soldier_state.h"
#include "engine/base/dictionary.h"

namespace tolvar {
namespace {

constexpr int kHitPointsPerVitality = 10;

int levelProperty(int buildingId, int level, const std::string& name) {
  const BuildingInfo* info = GameInfo::sharedInfo()->getBuildingInfo(buildingId, level);
  return info ? info->getExtraNumber(name) : 0;
}

// The table of totals is one of qualities, but the tavern reads it at the rarity.
int shareOf(const HeroInfo& hero, int perMille) {
  // Integer division drops the remainder: a total of 250 at 333 per mille gives 83.
  return HeroInfo::totalAttributeOfQuality(hero.getBaseRarity()) * perMille / 1000;
}

}  // namespace

// hitPoints is computed from vitality, so vitality must stay declared before it in the struct.
RecruitPreview::RecruitPreview(const HeroInfo& hero)
    : vitality(shareOf(hero, hero.getVitRate())),
      leadership(shareOf(hero, hero.getLeadRate())),
      strength(shareOf(hero, hero.getStrRate())),
      intelligence(shareOf(hero, hero.getIntRate())),
      hitPoints(vitality * kHitPointsPerVitality) {}

int offerUnlockLevel(int buildingId, int gridCount, int cellNumber) {
  // The search starts at the level equal to gridCount: with 3 cells and cellNumber 5 it tries
  // levels 3, 4 and so on until a level's own gridCount reaches 5.
  for (int level = gridCount; level <= rules::kMaxBuildingLevel; ++level) {
    if (levelProperty(buildingId, level, "gridCount") >= cellNumber) return level;
  }
  return 1;
}

int soldierRankLimit(int buildingId, int level) { return levelProperty(buildingId, level, "soldierLevel"); }

int barracksOf(SoldierType type) {
  // Type value 1 gives the infantry barracks' own kind and 2 the kind after it, so both orders
  // must agree.
  return buildingIdOfKind(buildingKindOfId(building_id::kInfantryBarracks) + static_cast<int>(type) - 1);
}

int soldierUnlockLevel(SoldierType type, int rank) {
  for (int level = 1; level <= rules::kMaxBuildingLevel; ++level) {
    if (soldierRankLimit(barracksOf(type), level) == rank) return level;
  }
  return 0;
}

int affordableCount(int coin, int price, int limit) {
  // With 250 coin, a price of 100 and a limit of 5 this gives 2. A price of zero skips the
  // division and gives the limit, and a negative result becomes 0.
  return std::max(price > 0 ? std::min(coin / price, limit) : limit, 0);
}

std::vector<int> trainableCodes(const SoldierCounts& counts, int rankLimit) {
  std::vector<int> codes;
  for (const auto& [code, count] : counts) {
    // The comparison is strict because training raises the rank: a limit of 3 admits ranks below
    // 3, and soldiers at the top rank are left out.
    if (count > 0 && soldierRankOfCode(code) < std::min(rankLimit, kSoldierRankCount)) codes.push_back(code);
  }
  return codes;
}

std::vector<InjureSoldierState*> sortedByDeath(const engine::Dictionary* wounded) {
  if (!wounded) return {};
  auto groups = wounded->all<InjureSoldierState>();
  std::ranges::stable_sort(groups, {}, [](const InjureSoldierState* group) {
    // Widened before the addition so that the sum of the two times cannot overflow an int.
    return static_cast<long long>(group->getBeginTime()) + group->getDeathTime();
  });
  return groups;
}

}  // namespace tolvar
