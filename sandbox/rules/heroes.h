#pragma once

#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

namespace sandbox {

/// A hero's figures, worked out from type, quality, level, training and equipment.
struct HeroStats {
  HeroStats(const Tables& tables, const Hero& hero);

  int total(Attribute attribute) const { return own[attribute] + worn[attribute]; }

  std::array<int, kAttributeCount> own{};
  std::array<int, kAttributeCount> worn{};
  bool ranged = false;
  int reach = 0;
  int injure = 0;
  int defence = 0;
  int recovery = 0;
  int wornHp = 0;
  int speed = 0;

  int hpMax = 0;
  int hp = 0;  // Never below 1: in a fight a hero with 0 could not be beaten.
  int capacity = 0;
  int score = 0;
};

/// A hero who belongs to nobody yet and so has no id.
Hero makeHero(const Tables& tables, int type, int level = 1);
Hero& addHero(World& world, Player& player, int type, int level = 1);

/// The hero who guards the city.
const Hero& defenderOf(const Player& player);
/// One of the player's heroes who has no other duty; refuses the request otherwise.
Hero& freeHero(Player& player, Uuid id);

int soldiersIn(const Formation& formation);
/// Reserve and formations together.
int soldiersOf(const Player& player);
/// Spreads soldiers evenly over the first of the cells that face the enemy, cycling through the codes.
Formation spreadSoldiers(int soldiers, int cells, const std::vector<int>& codes);
/// Sends the hero's soldiers back to the reserve.
void disband(Player& player, Hero& hero);

Json::Value heroJson(const Tables& tables, const Hero& hero);
/// The hero's four attributes under the names that every reply gives them.
Json::Value attributesJson(const HeroStats& stats);
/// {"type": [codes], "arraydata": [counts]}.
Json::Value formationJson(const Formation& formation);

}  // namespace sandbox
