/*
 * Loads the game's tables once and answers look-ups in them. The constructor also picks the heroes
 * and books that may be offered, so that later calls needn't search for them. Most look-ups go
 * through `known`, which turns a missing row into a `Refusal` naming the table and the row.
 */
#include "sandbox/state/tables.h"

#include <algorithm>

namespace sandbox {
namespace {

// Hero types from this number on are kept out of the recruits, whatever their price.
constexpr int kFirstArmyHero = 800000;
constexpr int kLastLevel = 99;

// Completes the message of `known`, as in "BuildingInfo.ini has no row of the building 5 at level
// 3".
std::string levelRow(int buildingType, int level) {
  return "of the building " + std::to_string(buildingType) + " at level " + std::to_string(level);
}

}  // namespace

Tables::Tables(const std::filesystem::path& contentRoot) : info_(tolvar::GameInfo::fromContentFolder(contentRoot)) {
  for (const auto& [type, info] : info_->getHeroInfoList()) {
    if (type < kFirstArmyHero && info->getPrice() > 0) recruits_.push_back(type);
  }
  // Stable, so heroes of equal price stay in the table's order. `hero` can be used here because
  // `info_` is already set.
  std::ranges::stable_sort(recruits_, {}, [this](int type) { return hero(type).getPrice(); });
  for (const auto& [type, info] : info_->getTreasureInfoList()) {
    if (info->getSkillId() != 0 && isPrice(info->getBuyByCoin())) books_.push_back(type);
  }
  // Without a recruit or the palace's row the tables count as absent, which stops the
  // construction.
  if (recruits_.empty() || !info_->getBuildingBaseInfo(kPalace)) {
    throw std::runtime_error("no game tables in " + contentRoot.string());
  }
}

// By the rule at `Cell`, code 23 is looked up as type 2, rank 3.
const tolvar::SoldierInfo& Tables::soldier(int code) const {
  return known(info_->getSoldierInfo(tolvar::soldierTypeOfCode(code), tolvar::soldierRankOfCode(code)),
               "SoldierInfo.ini", std::to_string(code));
}

int Tables::upgradePrice(int buildingType, int level) const {
  return known(info_->getBuildingInfo(buildingType, level), "BuildingInfo.ini", levelRow(buildingType, level))
      .getUpgradeGoldRequired();
}

int Tables::property(const Building& building, const char* name) const {
  return known(info_->getBuildingInfo(building.type, building.level), "BuildingInfo.ini",
               levelRow(building.type, building.level))
      .getExtraNumber(name);
}

// Unlike its neighbours this doesn't refuse an unknown level but gives 0, as it does from level 99
// on. Callers must read 0 as "no next level", not as a level that costs nothing.
int Tables::expToLeave(int level) const {
  const auto* row = info_->getLevelGrowUpInfo(level);
  return row && level < kLastLevel ? row->getNeedExp() : 0;
}

// Searches the whole table on each call; a type without treasures gives an empty list.
std::vector<int> Tables::treasuresOfType(int treasureType) const {
  std::vector<int> types;
  for (const auto& [type, info] : info_->getTreasureInfoList()) {
    if (info->getTreasureType() == treasureType) types.push_back(type);
  }
  std::ranges::stable_sort(types, {}, [this](int type) { return treasure(type).getRank(); });
  return types;
}

}  // namespace sandbox
