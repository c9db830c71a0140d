#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "data/game_info.h"
#include "sandbox/state/player.h"
#include "sandbox/state/refusal.h"

namespace sandbox {

/// A row that a request has named; refuses the request when the table has none.
template <typename Info>
const Info& known(const Info* info) {
  if (!info) throw Refusal(Code::NotFound);
  return *info;
}

/// The same, naming the table and the row, so that damaged tables
/// that stop the start say where.
template <typename Info>
const Info& known(const Info* info, const char* table, const std::string& row) {
  if (!info) throw Refusal(Code::NotFound, AccountCode::BadRequest, std::string(table) + " has no row " + row);
  return *info;
}

/// The tables put this price on what is not for sale.
constexpr bool isPrice(int price) { return price > 0 && price < 99999; }

/// The sandbox's own copy of the game's tables, with the selections that it draws from.
class Tables {
 public:
  /// Throws `std::runtime_error` when the folder holds no baked tables.
  explicit Tables(const std::filesystem::path& contentRoot);

  const tolvar::GameInfo* operator->() const { return info_.get(); }

  const tolvar::HeroInfo& hero(int type) const {
    return known(info_->getHeroInfo(type), "HeroInfo.ini", std::to_string(type));
  }
  const tolvar::EquipmentInfo& equipment(int type) const {
    return known(info_->getEquipmentInfo(type), "EquipmentInfo.ini", std::to_string(type));
  }
  const tolvar::TreasureInfo& treasure(int type) const {
    return known(info_->getTreasureInfo(type), "TreasureInfo.ini", std::to_string(type));
  }
  const tolvar::BuildingBaseInfo& buildingKind(int type) const {
    return known(info_->getBuildingBaseInfo(type), "BuildingBaseInfo.ini", std::to_string(type));
  }
  const tolvar::SoldierInfo& soldier(int code) const;

  /// The price of the level after this one; at level 1 also that of the building itself.
  int upgradePrice(int buildingType, int level) const;
  /// An extra property of the building's level, such as "profit".
  int property(const Building& building, const char* name) const;
  /// The experience that a hero or a player needs to leave a level; 0 at the last one.
  int expToLeave(int level) const;

  /// The heroes that a tavern may offer, cheapest first.
  const std::vector<int>& recruits() const { return recruits_; }
  /// The skill books that an academy may offer.
  const std::vector<int>& books() const { return books_; }
  /// The treasures of one of the types in `tolvar::treasure_type`, lowest rank first.
  std::vector<int> treasuresOfType(int treasureType) const;

 private:
  std::unique_ptr<tolvar::GameInfo> info_;
  std::vector<int> recruits_;
  std::vector<int> books_;
};

}  // namespace sandbox
