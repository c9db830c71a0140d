// Barracks, training ground, hospital and formations.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/hospital.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// A ceiling for the player's total as soldiersOf counts it, not for one kind of soldier.
constexpr int kMostSoldiers = 10'000'000;

// The answers of a fast recovery.
enum SoldiersRestored : int { kSomeRestored = 1, kNoneRestored = 2, kAllRestored = 3 };
// The second answer of a fast recovery, about the hero's health; restoreHero picks it.
enum HeroRestored : int { kHealed = 1, kTooPoorToHeal = 2, kNoHospital = 3 };

// One building of the type with a high enough soldierLevel is enough; levels of several buildings
// are not added up.
void requireRank(const Call& call, int buildingType, int rank) {
  const auto allows = [&](const Building& building) {
    return building.type == buildingType && call.tables.property(building, "soldierLevel") >= rank;
  };
  require(std::ranges::any_of(call.player.buildings, allows), Code::BuildingTooLow);
}

// The reply lists the codes and also has one key per code: 50 soldiers of code 7 appear as 7 in
// soldier_set and as "7": 50 beside it. Codes whose count has dropped to 0 are left out of both.
Json::Value listReserve(const Call& call) {
  Json::Value set = jsonObject({{"soldier_set", jsonArray()}});
  for (const auto& [code, count] : call.player.soldiers) {
    if (count == 0) continue;
    set["soldier_set"].append(code);
    set[std::to_string(code)] = count;
  }
  return jsonObject({{"player_soldier", set}});
}

Json::Value buy(const Call& call) {
  const int code = call.form.integer("type");
  const int count = call.form.integer("num", 1, rules::kMaxSoldiersPerPurchase);
  const auto& soldier = call.tables.soldier(code);
  // Barracks types lie 1000 apart in the order of the soldier types: type 1 needs
  // kInfantryBarracks itself, type 2 that plus 1000, type 3 that plus 2000.
  requireRank(call, kInfantryBarracks + 1000 * (static_cast<int>(soldier.getType()) - 1), soldier.getRank());
  // The limit is tested against the total after the purchase and before any coin is spent.
  require(soldiersOf(call.player) + count <= kMostSoldiers, Code::AtMaximum);
  spendCoin(call.player, std::int64_t{count} * soldier.getPurchasePrice());
  call.player.soldiers[code] += count;
  return totalsJson(call.player);
}

Json::Value train(const Call& call) {
  const int code = call.form.integer("type");
  const int count = call.form.integer("num", 1);
  const auto& soldier = call.tables.soldier(code);
  // The ground must allow the rank that the soldiers will reach, not the one they have, hence the
  // added 1.
  requireRank(call, kTrainingGround, soldier.getRank() + 1);
  // Soldiers are spent like money: the trained ones leave their old code here and return under the
  // next code below, so the total stays the same.
  spend(call.player.soldiers[code], count, Code::NotEnoughSoldiers);
  spendCoin(call.player, std::int64_t{count} * soldier.getTrainingPrice());
  call.player.soldiers[code + 1] += count;
  return totalsJson(call.player);
}

Building& hospital(const Call& call) { return ownedBuilding(call.player, call.form.id("building_id"), kHospital); }

Json::Value treatSoldiers(const Call& call) {
  Player& player = call.player;
  // Overdue wounded are dealt with before the request is read against the list, so a group removed
  // there can no longer be treated.
  buryOverdue(call.world, player, hospital(call));
  for (Uuid code : call.form.ids("soldier_keys")) {
    // A copy, because the group is erased from the list further down while its code and count are
    // still in use. A code sent twice finds nothing the second time.
    const WoundedGroup group = known(findBy(player.wounded, &WoundedGroup::code, code));
    spendCoin(player, std::int64_t{group.count} * call.tables.soldier(group.code).getMedicalPrice());
    player.soldiers[group.code] += group.count;
    std::erase_if(player.wounded, [code](const WoundedGroup& other) { return other.code == code; });
  }
  return totalsJson(player);
}

int healingPrice(const Tables& tables, const Hero& hero) {
  const HeroStats stats(tables, hero);
  // Charges for missing hit points: a hero with 380 of 500 pays for 120, and one at full health
  // pays nothing.
  return (stats.hpMax - stats.hp) * kCoinPerHitPoint;
}

void heal(const Call& call, Hero& hero) {
  // The price depends on the current wounds, so it has to be taken before they are cleared.
  spendCoin(call.player, healingPrice(call.tables, hero));
  hero.wounds = 0;
}

Json::Value treatHeroes(const Call& call) {
  // Called for its check alone: the request must name a hospital of the player's, though the
  // building itself is not used.
  hospital(call);
  for (Uuid id : call.form.ids("general_keys")) heal(call, owned(call.player.heroes, id));
  return totalsJson(call.player);
}

Json::Value formationTexts(const Hero& hero) {
  // Writes one member of each cell as text in the form of a JSON array, so counts of 50, 0 and 20
  // come out as "[50, 0, 20]". The client gets strings here, not arrays.
  const auto text = [&](int Cell::*member) {
    std::string list;
    for (const Cell& cell : hero.formation) list += (list.empty() ? "[" : ", ") + std::to_string(cell.*member);
    return list + "]";
  };
  return jsonObject({{"type", text(&Cell::code)}, {"arraydata", text(&Cell::count)}});
}

Json::Value listFormations(const Call& call) {
  Json::Value set = jsonObject({{"battlearray_set", jsonArray()}});
  for (const Hero& hero : call.player.heroes) {
    set["battlearray_set"].append(hero.id);
    set[std::to_string(hero.id)] = formationTexts(hero);
  }
  return jsonObject({{"player_battlearray", set}});
}

Json::Value saveFormation(const Call& call) {
  Hero& hero = owned(call.player.heroes, call.form.id("id"));
  const auto codes = call.form.cells("type");
  const auto counts = call.form.cells("array");
  // The hero stands in this cell, so no soldiers may be placed there.
  require(counts[rules::kHeroCell] == 0, Code::BadRequest);

  // Must come before the loop, which skips empty cells without clearing them and so counts on
  // starting from an empty formation.
  disband(call.player, hero);
  int phalanxes = 0;
  for (std::size_t index = 0; index < codes.size(); ++index) {
    if (counts[index] == 0) continue;
    require(counts[index] > 0 && counts[index] <= rules::kMaxSoldiersPerCell, Code::BadRequest);
    spend(call.player.soldiers[codes[index]], counts[index], Code::NotEnoughSoldiers);
    hero.formation[index] = {codes[index], counts[index]};
    ++phalanxes;
  }
  // Both limits concern the formation as a whole, so they are tested once every cell is filled.
  require(phalanxes <= hero.phalanxLimit && soldiersIn(hero.formation) <= HeroStats(call.tables, hero).capacity,
          Code::OverCapacity);
  // The plan keeps the formation as it was saved; restoreSoldiers later refills the cells towards
  // it.
  hero.plan = hero.formation;
  return totalsJson(call.player);
}

SoldiersRestored restoreSoldiers(Player& player, Hero& hero) {
  const int before = soldiersIn(hero.formation);
  for (std::size_t index = 0; index < hero.plan.size(); ++index) {
    const Cell planned = hero.plan[index];
    Cell& cell = hero.formation[index];
    // Takes what the cell lacks or what the reserve has, whichever is less: with 100 planned, 40
    // present and 25 in reserve, 25 join and the cell holds 65. A full cell gives 0 and is
    // skipped.
    const int added = std::min(planned.count - cell.count, countAt(player.soldiers, planned.code));
    if (added <= 0) continue;
    player.soldiers[planned.code] -= added;
    cell = {planned.code, cell.count + added};
  }
  const int after = soldiersIn(hero.formation);
  // Tested first, so a formation that was already complete reports kAllRestored although nobody
  // was added.
  if (after >= soldiersIn(hero.plan)) return kAllRestored;
  return after > before ? kSomeRestored : kNoneRestored;
}

HeroRestored restoreHero(const Call& call, Hero& hero) {
  if (hero.wounds > 0 && !findBy(call.player.buildings, &Building::type, kHospital)) return kNoHospital;
  // Checked here so that a lack of coin becomes an answer. Without it heal would refuse the whole
  // request, and the reply about the soldiers would be lost.
  if (healingPrice(call.tables, hero) > call.player.coin) return kTooPoorToHeal;
  heal(call, hero);
  return kHealed;
}

Json::Value fastRecover(const Call& call) {
  Hero& hero = call.hero();
  const int soldiers = restoreSoldiers(call.player, hero);
  const int health = restoreHero(call, hero);
  // The totals and the hero's hit points are read after both steps, so they show the state after
  // recovery.
  return with(totalsJson(call.player), {{"soldier_state", soldiers},
                                        {"general_state", health},
                                        {"soldier", soldiersIn(hero.formation)},
                                        {"general_hp", HeroStats(call.tables, hero).hp}});
}

}  // namespace

GameActions soldierActions() {
  return {
      {"get_player_soldier", listReserve},
      {"add_soldier", buy},
      {"training_soldier", train},
      {"treat_soldiers", treatSoldiers},
      {"treat_generals", treatHeroes},
      {"get_player_hospital_soldier",
       [](const Call& call) { return wardsJson(call.world, call.player, hospital(call)); }},
      {"get_player_battlearray", listFormations},
      {"get_player_battlearray_by_general", [](const Call& call) { return formationTexts(call.hero()); }},
      {"add_battlearray", saveFormation},
      {"fast_recover", fastRecover},
  };
}

}  // namespace sandbox
