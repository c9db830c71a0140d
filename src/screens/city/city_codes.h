/*
 * Numbers the steps that the city's buttons and replies ask for through one stream of integer
 * updates. Handlers test these values in the same switches as the mailbox's codes, as
 * CityCommands::refresh does, so a new value must not repeat one from either set.
 */
#pragma once

#include "screens/common/mailboxes/city_mailbox.h"

/// The update codes that the city's own buttons and replies post, beside those of its mailbox.
namespace tolvar::city_code {

enum : int {
  kBuilt = 2,
  kDemolished = 4,
  kDemolitionConfirmed = 5,
  kMovesSaved = 6,
  kUpgradeConfirmed = 7,
  kLevyConfirmed = 8,
  kBuildingLoaded = 10,
  kHarvested = 11,
  kSoldiersLoaded = 12,
  kPlayerLoaded = 13,
  kLevied = 14,
  kAllHarvested = 16,
  kUpgraded = 17,
  kHeroesLoaded = 21,
  kDefenceForGarrison = 22,
  kDefenceForKing = 23,
  kLiberationConfirmed = 24,
  kLiberated = 25,
  kMailLoaded = 26,
  kArmyWonOver = 27,
  kFightArmy = 28,
  kWinArmyOver = 29,
  kArmyLoaded = 30,
  kEquipmentLoaded = 32,
  kFriendsLoaded = 34,
  kRankingLoaded = 36,
  kPacksLoaded = 39,
  kShopLoaded = 41,
  kStatesLoaded = 42,
  kClockChecked = 43,
  kLevyQuoted = 44,
  kItemsLoaded = 45,
  kRefreshAll = 47,
  kAwardTaken = 49,
  kFamousHeroesLoaded = 52,
  kArmyNoticeRead = 53,
  kMovesRefused = 998,
};

}  // namespace tolvar::city_code
