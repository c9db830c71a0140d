/*
 * Keeps part of a fight's fallen soldiers as wounded groups, one for each soldier code, and
 * reports them together with the wounded heroes. A group carries the time of its last admission,
 * and the hospital's property decides how long it lasts from then. Overdue groups are erased on
 * admission or through buryOverdue, while the reports merely skip them.
 */
#include "sandbox/rules/hospital.h"

#include "sandbox/rules/heroes.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

constexpr int kSavedPercent = 70;
constexpr int kLevelsPerRank = 4;
constexpr int kTopSoldierRank = 4;

int highestRankTreated(const Building& hospital) {
  // Levels 1 to 3 treat rank 1, levels 4 to 7 rank 2, and from level 12 on the top rank 4.
  return std::min(1 + hospital.level / kLevelsPerRank, kTopSoldierRank);
}

bool isOverdue(const World& world, const Building& hospital, const WoundedGroup& group) {
  // The limit is read from the hospital at each check and not stored in the group. A group is lost
  // at the very second the limit is reached.
  return world.now >= group.since + world.tables.property(hospital, "deathTime");
}

}  // namespace

void admitFallen(const World& world, Player& player, Cell fallen) {
  const Building* hospital = findBy(player.buildings, &Building::type, kHospital);
  // Rounds down: 10 fallen leave 7 wounded, and a single one leaves none.
  const int saved = fallen.count * kSavedPercent / 100;
  if (!hospital || saved == 0 || tolvar::soldierRankOfCode(fallen.code) > highestRankTreated(*hospital)) return;

  // Must run before the merge below, which restarts the clock of the whole group and would bring
  // overdue soldiers back to life.
  buryOverdue(world, player, *hospital);
  // New wounded join the group of their code: 30 waiting and 20 fallen make 30 + 14 = 44, all
  // counted from now.
  WoundedGroup* group = findBy(player.wounded, &WoundedGroup::code, fallen.code);
  if (!group) group = &player.wounded.emplace_back();
  *group = {fallen.code, group->count + saved, world.now};
}

void buryOverdue(const World& world, Player& player, const Building& hospital) {
  std::erase_if(player.wounded, [&](const WoundedGroup& group) { return isOverdue(world, hospital, group); });
}

Json::Value woundedJson(const World& world, const Player& player, const Building& hospital) {
  Json::Value groups = jsonArray();
  for (const WoundedGroup& group : player.wounded) {
    // The player is read-only here, so an overdue group is left out of the reply but stays in the
    // list.
    if (isOverdue(world, hospital, group)) continue;
    groups.append(jsonObject({{"type", group.code},
                              {"num", group.count},
                              {"begin_time", group.since},
                              {"cd", world.tables.property(hospital, "deathTime")},
                              {"treat_price", world.tables.soldier(group.code).getMedicalPrice()}}));
  }
  return groups;
}

Json::Value wardsJson(const World& world, const Player& player, const Building& hospital) {
  Json::Value heroes = jsonArray();
  for (const Hero& hero : player.heroes) {
    // Wounds decide who is listed, not current_hp, which HeroStats never lets fall below 1.
    if (hero.wounds == 0) continue;
    const HeroStats stats(world.tables, hero);
    heroes.append(jsonObject({{"general_id", hero.id},
                              {"type", hero.type},
                              {"level", hero.level},
                              {"current_hp", stats.hp},
                              {"phy", stats.own[kVit]},
                              {"equip_phy", stats.worn[kVit]},
                              {"equip_hp", stats.wornHp}}));
  }
  return jsonObject({{"soldier_set", woundedJson(world, player, hospital)},
                     {"general_set", heroes},
                     {"treat_price", kCoinPerHitPoint},
                     {"soldier_max_level", highestRankTreated(hospital)}});
}

}  // namespace sandbox
