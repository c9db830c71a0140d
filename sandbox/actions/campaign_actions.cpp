// The campaign's battles, cities and fights.
#include "sandbox/actions/settlement.h"
#include "sandbox/rules/campaign.h"
#include "sandbox/rules/heroes.h"

namespace sandbox {
namespace {

// Shows the player the battles and their cities, opens a fight against a city's defender and
// settles it into a grade from 1 to 5. The view of a city and the attack both pass through
// reachableCity, so they refuse for the same reasons. The settlement does not repeat those checks:
// it relies on player.fight being a campaign fight against the city named in the request. What it
// writes to battlesFought and cityGrades is what the two lists read back.
constexpr int kGradeS = 5;
constexpr int kGradeA = 4;
// The largest share of the army, in per cent, that may fall for each grade above the lowest.
constexpr std::array kLossesForGrade{99, 65, 40, 20};

// Each limit that the share of fallen does not exceed adds one grade to the lowest. With 30 fallen
// of 100 the share is 30, which fits under 99, 65 and 40 but not 20, so the grade is 1 + 3 = 4.
// Division drops the fraction, so 209 of 1000 counts as 20 and still earns a 5. An army of no
// soldiers counts as without loss.
int gradeOf(int fallen, int marched) {
  const int share = marched == 0 ? 0 : 100 * fallen / marched;
  return 1 + static_cast<int>(std::ranges::count_if(kLossesForGrade, [share](int most) { return share <= most; }));
}

Json::Value listBattles(const Call& call) {
  const auto battleJson = [&](const auto& entry) {
    const auto& [id, battle] = entry;
    // The id is the map's key. The flags go through int so that the reply carries 1 or 0 rather
    // than a JSON boolean.
    return jsonObject({{"battle_id", id},
                       {"battle_progress", battleProgress(call.tables, call.player, id)},
                       {"open_lock_level", battle->getOpenLockLevel()},
                       {"open", int{isBattleOpen(call.tables, call.player, id)}},
                       {"first_time", int{!contains(call.player.battlesFought, id)}}});
  };
  return jsonObject({{"battles", jsonList(call.tables->getBattleInfoList(), battleJson)}});
}

Json::Value listCities(const Call& call) {
  const int battle = known(call.tables->getBattleInfo(call.form.integer("battle_id"))).getId();
  const auto& grades = call.player.cityGrades;
  // A city stays "first_time" until it is won, since only a win writes cityGrades, whereas a
  // battle stops being new after any settled fight, even a lost one.
  const auto cityJson = [&](const tolvar::BattleCityInfo* city) {
    return jsonObject({{"city_id", city->getCityID()},
                       {"evaluate", countAt(grades, city->getCityID())},
                       {"first_time", int{!grades.contains(city->getCityID())}},
                       {"open_city_level", city->getOpenCityLevel()},
                       {"pre_city_id", city->getPreCityID()},
                       {"pre_city_evaluate", countAt(grades, city->getPreCityID())}});
  };
  return jsonObject({{"battle_progress", battleProgress(call.tables, call.player, battle)},
                     {"cities", jsonList(citiesOf(call.tables, battle), cityJson)}});
}

const tolvar::BattleCityInfo& reachableCity(const Call& call) {
  const auto& city = known(call.tables->getBattleCityInfo(call.form.integer("city_id")));
  // The level is tested first, so a player who fails both tests is told about the level. A
  // pre-city id of 0 marks a city with no city before it.
  require(call.player.level >= city.getOpenCityLevel(), Code::CityLevelTooLow);
  require(isBattleOpen(call.tables, call.player, city.getBattleID()) &&
              (city.getPreCityID() == 0 || isConquered(call.player, city.getPreCityID())),
          Code::RoadClosed);
  return city;
}

Json::Value showCity(const Call& call) {
  const auto& city = reachableCity(call);
  const Hero defender = campaignOpponent(call.tables, city.getCityID()).hero;
  Json::Value json = jsonObject({{"battle_id", city.getBattleID()},
                                 {"city_id", city.getCityID()},
                                 {"npc_id", city.getNPCID()},
                                 {"defend_general", heroJson(call.tables, defender)},
                                 {"defend_matrix", 0},
                                 {"highest_evaluate", countAt(call.player.cityGrades, city.getCityID())},
                                 {"fight_count_remain", rules::kUnlimitedFights},
                                 {"allow_fighting_num", rules::kUnlimitedFights},
                                 {"spend_food", 0},
                                 {"ai_level", 1}});
  // The number is raised before use, so the keys start at 1: type1 with type1_num, type2 with
  // type2num, type3 with type3_num.
  int number = 0;
  for (const Cell& cell : defender.formation) {
    const std::string name = "defend_phalanx_soldier_type" + std::to_string(++number);
    json[name] = cell.code;
    json[name + (number == 2 ? "num" : "_num")] = cell.count;  // The game reads the second count by this name.
  }
  return jsonObject({{"battle_city", json}});
}

Json::Value attackCity(const Call& call) {
  const int city = reachableCity(call).getCityID();
  return openFight(call.world, call.player, kCampaignFight, call.form.id("general_id"), city,
                   campaignOpponent(call.tables, city));
}

// Progress is recorded here and not at the confirmation, which the tutorial's fight never sends.
Json::Value settleCity(const Call& call) {
  Player& player = call.player;
  // A reference, so the gains and food in the reply are read as they stand after the booking and
  // the lottery below.
  const Fight& fight = player.fight;
  const int city = call.form.integer("city_id");
  return settleOnce(call, fight.kind == kCampaignFight && fight.target == city, [&] {
    const Outcome outcome = outcomeFromFallen(call);
    const int fallen = bookOutcome(call.world, player, outcome);
    const int battle = known(call.tables->getBattleCityInfo(city)).getBattleID();
    // Recorded for a lost fight too; the test keeps each battle in the list once.
    if (!contains(player.battlesFought, battle)) player.battlesFought.push_back(battle);
    // A defeat is graded 1 however few soldiers fell.
    const int grade = outcome.won ? gradeOf(fallen, soldiersIn(fight.own)) : 1;
    if (outcome.won) {
      // A city not won before starts from 0 here, and a worse repeat cannot lower the best: a 3
      // after a 4 leaves 4.
      player.cityGrades[city] = std::max(player.cityGrades[city], grade);
      // The tally goes by this fight's grade and not by the best one, so winning the same city
      // again with an A or S counts again.
      if (grade >= kGradeA) ++player.tallies[grade == kGradeS ? "combat_evaluation_s" : "combat_evaluation_a"];
      // Dealt before the reply is built, because lotteryJson reads the same fight.
      dealLottery(call.world, player);
    }
    return with(lotteryJson(fight), {{"soldier_die", fallen},
                                     {"food_cost", fight.foodCost},
                                     {"general_exp_addition", fight.gains.heroExp},
                                     {"player_exp_addition", fight.gains.playerExp},
                                     {"coin", fight.gains.coin},  // A gain here, a total everywhere else.
                                     {"prop_id", 0},
                                     {"evaluate", grade}});
  });
}

}  // namespace

GameActions campaignActions() {
  return {
      {"get_battle_info", listBattles},    {"get_battle_cities_evaluate", listCities},
      {"get_battle_fight_info", showCity}, {"battle_fight_start", attackCity},
      {"battle_finished", settleCity},     {"battle_finished_confirm", confirmVictory},
  };
}

}  // namespace sandbox
