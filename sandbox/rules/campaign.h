#pragma once

#include <vector>

#include "sandbox/state/tables.h"

/// How far a player has come in the campaign.
namespace sandbox {

std::vector<const tolvar::BattleCityInfo*> citiesOf(const Tables& tables, int battleId);
bool isConquered(const Player& player, int cityId);
/// The share of a battle's cities that are conquered, in per cent.
int battleProgress(const Tables& tables, const Player& player, int battleId);
bool isBattleOpen(const Tables& tables, const Player& player, int battleId);

}  // namespace sandbox
