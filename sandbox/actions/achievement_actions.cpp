// Achievement counters and awards.
#include "data/rules/achievement_rules.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/campaign.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// In order of rank, 1 to 5. The words become parts of counter names such as "blue_equipment", so
// changing one changes which counter is filled.
constexpr std::array kColours{"white", "green", "blue", "purple", "orange"};

// The first number of an award pair. Numbers other than these five are taken as item types by
// give, so a new value here must not collide with an item type.
enum Award : int { kCoinAward = 1, kFoodAward, kGoldAward, kCashAward, kPrestigeAward };

// Ranks outside 1 to 5 take the nearest colour: 0 gives "white" and 7 gives "orange". The clamp
// also keeps the index within the array.
std::string colourOf(int rank) { return kColours[static_cast<std::size_t>(std::clamp(rank, 1, 5) - 1)]; }

// The tallies of past events, and what can be read off the player as they are now.
std::map<std::string, int> figuresOf(const Tables& tables, const Player& player) {
  // A copy, so the counting below leaves the player's stored tallies as they are.
  auto figures = player.tallies;
  // Keeps the larger of the stored tally and the present value. With a tally of 500 coin and 200
  // in hand the figure stays 500. A name without a tally starts at 0.
  const auto raise = [&](const std::string& name, int value) { figures[name] = std::max(figures[name], value); };
  // Used for the pieces in the bag and for those worn by heroes, so putting a piece on does not
  // change the figures.
  const auto countPiece = [&](const Piece& piece) {
    const std::string colour = colourOf(tables.equipment(piece.type).getRank());
    ++figures[colour + "_equipment"];
    raise(colour + "_equipment_strengthen", piece.level);
  };
  std::ranges::for_each(player.pieces, countPiece);
  for (const Hero& hero : player.heroes) {
    ++figures["general"];
    ++figures[colourOf(tolvar::rarityOfQuality(hero.quality)) + "_general"];
    raise("general_level", hero.level);
    std::ranges::for_each(hero.worn, countPiece);
  }
  // Ends as the highest tavern level. Other buildings pass 0, which cannot lower a figure that is
  // 0 or more.
  for (const Building& building : player.buildings) raise("jxl", building.type == kTavern ? building.level : 0);
  raise("achievement_progress", static_cast<int>(player.claimedAchievements.size()));
  raise("lord_level", player.level);
  raise("lord_official_position", player.grade);
  raise("friend", static_cast<int>(player.friends.size()));
  raise("coin", player.coin);
  raise("money", player.cash);
  raise("general_soul", player.spirit);
  raise("qualifying_ranking", player.arenaPlace);
  return figures;
}

rules::AchievementCounters countersOf(const Tables& tables, const Player& player) {
  rules::AchievementCounters counters;
  const auto figures = figuresOf(tables, player);
  for (std::size_t index = 0; index < rules::kCounterNames.size(); ++index) {
    // Counter numbers start at 1 while the names are indexed from 0: the first name fills
    // numbers[1]. listCounters has to use the same shift.
    counters.numbers[index + 1] = countAt(figures, rules::kCounterNames[index]);
  }
  counters.claimedCount = static_cast<int>(player.claimedAchievements.size());
  for (const auto& [city, grade] : player.cityGrades) {
    if (isConquered(player, city)) counters.passedLevels.push_back(city);
  }
  for (int battle : player.battlesFought) {
    // Only a battle at exactly 100 counts as finished; a partly fought one is left out.
    if (battleProgress(tables, player, battle) == 100) counters.finishedCampaigns.push_back(battle);
  }
  return counters;
}

Json::Value listCounters(const Call& call) {
  const auto counters = countersOf(call.tables, call.player);
  Json::Value json = jsonObject(
      {{"pass_level", jsonList(counters.passedLevels)}, {"finish_campaign", jsonList(counters.finishedCampaigns)}});
  for (std::size_t index = 0; index < rules::kCounterNames.size(); ++index)
    json[rules::kCounterNames[index]] = counters.numbers[index + 1];
  return json;
}

Json::Value listClaimed(const Call& call) {
  const auto claimJson = [](int id) { return jsonObject({{"achievement_id", id}}); };
  return jsonObject({{"complete_list", jsonList(call.player.claimedAchievements, claimJson)}});
}

// Pays one award pair. The named numbers go to the player's totals, and any other number is an
// item type that goes into the bag.
void give(const Call& call, int award, int amount) {
  Player& player = call.player;
  switch (award) {
    case kCoinAward:
      return earn(player.coin, amount);
    case kFoodAward:
      return earn(player.food, amount);
    case kGoldAward:
      return earn(player.gold, amount);
    case kCashAward:
      return earn(player.cash, amount);
    case kPrestigeAward:
      return gainPrestige(call.tables, player, amount);
    default:
      return stowAll(call.world, player, award, amount);
  }
}

Json::Value claim(const Call& call) {
  const int id = call.form.integer("achievement_id");
  const auto& achievement = known(call.tables->getAchievementInfo(id));
  require(!contains(call.player.claimedAchievements, id), Code::AlreadyTaken);
  const auto& goal = achievement.getgoal();
  // Progress is worked out afresh from the player's state, and before this claim is added to the
  // list, so an achievement does not count towards its own goal.
  require(rules::goalProgress(goal, countersOf(call.tables, call.player)) >= rules::neededProgress(goal),
          Code::NotEarned);
  call.player.claimedAchievements.push_back(id);
  const auto& awards = achievement.getaward();
  // The awards are a flat list of kind and amount: {1, 500, 3, 20} pays 500 coin and then 20 gold.
  // Testing pair + 1 avoids reading past the end, skips a number without a partner and handles an
  // empty list.
  for (std::size_t pair = 0; pair + 1 < awards.size(); pair += 2) give(call, awards[pair], awards[pair + 1]);
  return totalsJson(call.player);
}

}  // namespace

GameActions achievementActions() {
  return {
      {"get_achievement_count_list", listCounters},
      {"get_achievement_complete_list", listClaimed},
      {"get_achievement_complete_award", claim},
  };
}

}  // namespace sandbox
