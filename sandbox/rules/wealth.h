#pragma once

#include "sandbox/state/refusal.h"
#include "sandbox/state/world.h"

/// A player's purses, levels and daily allowances.
namespace sandbox {

/// Takes an amount from a purse, or refuses the request.
void spend(int& purse, std::int64_t amount, Code shortage);
inline void spendCoin(Player& player, std::int64_t amount) { spend(player.coin, amount, Code::NotEnoughCoin); }
inline void spendCash(Player& player, std::int64_t amount) { spend(player.cash, amount, Code::NotEnoughCash); }

/// Adds to a purse, which stops short of what the game can count.
void earn(int& purse, std::int64_t amount);

/// Adds experience to a hero's or a player's and takes the levels that it is worth.
void gainExp(const Tables& tables, int& level, int& exp, int amount);
void gainPrestige(const Tables& tables, Player& player, int amount);

int vipLevel(const Player& player);
int salary(const Player& player);
int heroLimit(const Player& player);
/// The highest palace level that the player's level and grade allow.
int palaceLimit(const Tables& tables, const Player& player);

/// Renews the daily allowances and counts the login day, once a day.
void startDay(Player& player, Seconds now);
/// The tutorial relies on the player's gold, so no salary is paid before its visit to the shop is over.
bool salaryIsDue(const Player& player);

}  // namespace sandbox
