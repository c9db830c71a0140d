#pragma once

#include "sandbox/state/tables.h"

/// The computer's armies and what beating them is worth. All of the game's difficulty is tuned here.
namespace sandbox {

struct Opponent {
  Hero hero;
  Gains gains;
};

Opponent campaignOpponent(const Tables& tables, int cityId);
/// The army at the player's gate.
Opponent armyOpponent(const Tables& tables, const Player& player);
Opponent towerOpponent(const Tables& tables, int level);
Opponent stateOpponent(const Tables& tables, int stateId);
/// A city's defender, who always fights fresh.
Opponent playerOpponent(const Tables& tables, const Player& other, bool plunder);

/// Soldier codes of all three types in the rank that suits a level; `variety` picks which type leads.
std::vector<int> soldierMix(int level, int variety);

}  // namespace sandbox
