/*
 * Works out a hero's figures from type, quality, level, training and worn gear, and turns heroes
 * and formations into replies. HeroStats is a snapshot: it is built afresh where figures are
 * needed and does not follow later changes to the hero. Soldiers stand either in the player's
 * reserve, keyed by code, or in the cells of a hero's formation. disband moves them back to the
 * reserve, whereas spreadSoldiers only fills a new formation and takes nothing from any reserve.
 */
#include "sandbox/rules/heroes.h"

#include <numeric>

#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

constexpr int kBaseSkillPoints = 100;
constexpr int kSkillPointsPerLevel = 2;
// Cell indexes in the order in which spreadSoldiers fills them; the length also bounds how many
// cells it can use.
constexpr std::array<std::size_t, 8> kCellsFromTheFront{5, 2, 8, 1, 7, 3, 0, 6};

}  // namespace

// Training is the starting value and natural growth is added to it, while gear is summed apart in
// worn. The maximum, the capacity and the score come last because they read totals that need every
// piece.
HeroStats::HeroStats(const Tables& tables, const Hero& hero) : own(hero.trained) {
  const auto& info = tables.hero(hero.type);
  own[kStr] += rules::naturalAttribute(hero.quality, info.getStrRate(), hero.level);
  own[kInt] += rules::naturalAttribute(hero.quality, info.getIntRate(), hero.level);
  own[kVit] += rules::naturalAttribute(hero.quality, info.getVitRate(), hero.level);
  own[kLead] += rules::naturalAttribute(hero.quality, info.getLeadRate(), hero.level);
  // Level 1 adds 100 points and level 10 adds 100 + 2 * 9 = 118.
  own[kSkillPoints] += kBaseSkillPoints + kSkillPointsPerLevel * (hero.level - 1);

  // Each level of a piece adds one step to its base: base 10 and step 3 give 22 at level 4. Reach
  // has no step, and a single ranged piece makes the hero ranged.
  for (const Piece& piece : hero.worn) {
    const auto& gear = tables.equipment(piece.type);
    worn[kStr] += gear.getStr() + piece.level * gear.getStrStep();
    worn[kInt] += gear.getInt() + piece.level * gear.getIntStep();
    worn[kVit] += gear.getVit() + piece.level * gear.getVitStep();
    worn[kLead] += gear.getLead() + piece.level * gear.getLeadStep();
    injure += gear.getInjure() + piece.level * gear.getInjureStep();
    defence += gear.getDef() + piece.level * gear.getDefStep();
    recovery += gear.getSpr() + piece.level * gear.getSprStep();
    wornHp += gear.getHp() + piece.level * gear.getHpStep();
    speed += gear.getSpd() + piece.level * gear.getSpdStep();
    reach += gear.getAtkd();
    ranged = ranged || gear.getIsRanged();
  }

  hpMax = rules::heroHpMax(total(kVit), hero.level, wornHp);
  // Wounds are stored as damage, so a higher maximum lifts the current value too: 120 wounds leave
  // 380 of 500, or 430 of 550.
  hp = std::max(1, hpMax - hero.wounds);
  capacity = rules::heroSoldierCapacity(total(kLead), hero.level);
  score = total(kStr) + total(kInt) + total(kVit) + total(kLead) + defence + hpMax / 10;
}

Hero makeHero(const Tables& tables, int type, int level) {
  const auto& info = tables.hero(type);
  Hero hero;
  hero.type = type;
  hero.level = level;
  hero.quality = info.getBaseQuality();
  // A passive skill goes into the last slot and any other into the first. An id without skill data
  // leaves the slots untouched.
  if (const auto* skill = tables->getSkillInfo(info.getBaseSkillId())) {
    const bool passive = skill->getSkillCategory() == tolvar::SkillCategory::Passive;
    (passive ? hero.skills.back() : hero.skills.front()) = info.getBaseSkillId();
  }
  return hero;
}

Hero& addHero(World& world, Player& player, int type, int level) {
  Hero& hero = player.heroes.emplace_back(makeHero(world.tables, type, level));
  hero.id = world.newId();
  return hero;
}

const Hero& defenderOf(const Player& player) {
  return known(findBy(player.heroes, &Hero::duty, rules::kHeroDefending));
}

Hero& freeHero(Player& player, Uuid id) {
  Hero& hero = owned(player.heroes, id);
  // Guarding the city is a duty too, so the defender is refused like any other busy hero.
  require(hero.duty == rules::kHeroFree, Code::HeroBusy);
  return hero;
}

int soldiersIn(const Formation& formation) {
  return std::accumulate(formation.begin(), formation.end(), 0, [](int sum, Cell cell) { return sum + cell.count; });
}

// The wounded in the hospital are kept in a list of their own and are not counted.
int soldiersOf(const Player& player) {
  int soldiers = 0;
  for (const auto& [code, count] : player.soldiers) soldiers += count;
  for (const Hero& hero : player.heroes) soldiers += soldiersIn(hero.formation);
  return soldiers;
}

// Each step divides what is left by the cells left, so the remainder ends up in the later cells:
// 10 soldiers over 3 cells give 3, 3 and 4, in cells 5, 2 and 8. With two codes the third cell
// gets the first code again. Codes must not be empty when there is anything to place.
Formation spreadSoldiers(int soldiers, int cells, const std::vector<int>& codes) {
  Formation formation{};
  // No more cells than soldiers, so no chosen cell ends up with a count of zero; without soldiers
  // the formation stays empty.
  int cellsLeft = std::min({cells, soldiers, static_cast<int>(kCellsFromTheFront.size())});
  for (std::size_t index = 0; cellsLeft > 0; ++index, --cellsLeft) {
    // Soldiers beyond the limit of a cell do not appear in the result, so soldiersIn tells how
    // many were really placed.
    const int count = std::min(soldiers / cellsLeft, rules::kMaxSoldiersPerCell);
    formation[kCellsFromTheFront[index]] = {codes[index % codes.size()], count};
    soldiers -= count;
  }
  return formation;
}

void disband(Player& player, Hero& hero) {
  for (Cell& cell : hero.formation) {
    // Indexing the reserve creates a missing entry, so empty cells are skipped. Clearing the cell
    // afterwards keeps its soldiers from being counted twice.
    if (cell.count > 0) player.soldiers[cell.code] += cell.count;
    cell = {};
  }
}

// Takes the hero's own values without gear; heroJson reports the worn share separately.
Json::Value attributesJson(const HeroStats& stats) {
  return jsonObject({{"general_force", stats.own[kStr]},
                     {"general_intelligence", stats.own[kInt]},
                     {"general_phy", stats.own[kVit]},
                     {"general_takeslead", stats.own[kLead]}});
}

Json::Value heroJson(const Tables& tables, const Hero& hero) {
  const HeroStats stats(tables, hero);
  const auto skillJson = [](int skill) { return jsonObject({{"skill_id", skill}}); };
  const auto pieceJson = [](const Piece& piece) {
    return jsonObject(
        {{"equip_id", piece.id}, {"equip_type", piece.type}, {"equip_level", piece.level}, {"remain_time", 0}});
  };
  return with(attributesJson(stats),
              {{"general_id", hero.id},
               {"general_type", hero.type},
               {"general_level", hero.level},
               {"general_exp", hero.exp},
               {"general_mp", stats.own[kSkillPoints]},
               {"general_state", hero.duty},
               {"general_quality", hero.quality},
               {"general_promoted_num", hero.promotion},
               {"general_current_hp", stats.hp},
               // 0 lets the game derive the maximum, so that it follows training and equipment at once.
               {"general_max_hp", 0},
               {"general_skill_set", jsonList(hero.skills, skillJson)},
               {"soldier_power", soldiersIn(hero.formation)},
               {"array_num", hero.phalanxLimit},
               {"equip_list", jsonList(hero.worn, pieceJson)},
               {"equip_remote", int{stats.ranged}},
               {"equip_force", stats.worn[kStr]},
               {"equip_intelligence", stats.worn[kInt]},
               {"equip_phy", stats.worn[kVit]},
               {"equip_takeslead", stats.worn[kLead]},
               {"equip_atk_range", stats.reach},
               {"equip_injure", stats.injure},
               {"equip_def", stats.defence},
               {"equip_spr", stats.recovery},
               {"equip_hp", stats.wornHp},
               {"equip_speed", stats.speed},
               {"rank", 0},
               {"score", stats.score}});
}

// Two parallel lists with one entry for each cell, empty ones included, since the position in the
// list identifies the cell.
Json::Value formationJson(const Formation& formation) {
  return jsonObject({{"type", jsonList(formation, [](Cell cell) { return cell.code; })},
                     {"arraydata", jsonList(formation, [](Cell cell) { return cell.count; })}});
}

}  // namespace sandbox
