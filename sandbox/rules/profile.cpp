/*
 * Turns a player's stored state into the JSON objects that replies carry. The fields shown both to
 * the player and to others come from publicJson, the purses and counts from totalsJson. The
 * player's own record merges the two and adds more, while a neighbour's record starts from the
 * public part alone and adds what concerns the viewer. Nothing here changes the world: limits,
 * levels and remaining times are worked out at each call.
 */
#include "sandbox/rules/profile.h"

#include "sandbox/rules/bag.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

// A place is worked out from the id and not stored, so another width would move players: with 100,
// id 1234 stands at x 12 and y 34.
constexpr int kWorldMapWidth = 100;

// The truce is stored as its end but sent as the seconds left, held at 0 once it is over: an end
// of 1000 at time 1300 gives 0, not -300.
Json::Value publicJson(const World& world, const Player& player) {
  return jsonObject({{"nick_name", player.nickname},
                     {"photo", player.photo},
                     {"level", player.level},
                     {"vip", vipLevel(player)},
                     {"grade", player.grade},
                     {"prestige", player.prestige},
                     {"general_num", player.heroes.size()},
                     {"soldier_num", soldiersOf(player)},
                     {"city_level", palaceLevel(player)},
                     {"no_war_remain", std::max<Seconds>(0, player.truceEnd - world.now)}});
}

}  // namespace

// Both merged parts carry prestige and soldier_num, worked out the same way, so it does not matter
// which of them the merge keeps.
Json::Value playerJson(const World& world, const Player& player) {
  const Daily& daily = player.daily;
  return with(merged(publicJson(world, player), totalsJson(player)),
              {{"id", player.id},
               {"exp", player.exp},
               {"killed", player.kills},
               {"x", player.id / kWorldMapWidth},
               {"y", player.id % kWorldMapWidth},
               {"forced", daily.coinLevies + daily.foodLevies},
               {"lattice_num", player.bagSize},
               {"max_general_num", heroLimit(player)},
               {"fight_victory", countAt(player.tallies, "fight_win")},
               {"fight_lose", countAt(player.tallies, "fight_fail")},
               {"buy_money", player.cashBought},
               {"online_award_count", daily.onlineAwards},
               {"vip_info",
                jsonObject({{"tavern_refresh", daily.tavernRefreshes}, {"college_refresh", daily.academyRefreshes}})}});
}

// Friendship is read from the viewer's list alone and sent as 0 or 1.
Json::Value neighbourJson(const World& world, const Player& viewer, const Player& other) {
  return with(publicJson(world, other), {{"other_id", other.id},
                                         {"general_limit", heroLimit(other)},
                                         {"is_friend", int{contains(viewer.friends, other.id)}},
                                         {"occupied_by", other.occupiedBy}});
}

Json::Value statusesJson(const Player& player) {
  return jsonList(player.statuses, [](const auto& status) {
    return jsonObject({{"status_id", status.first}, {"use_count", status.second}});
  });
}

Json::Value totalsJson(const Player& player) {
  return jsonObject({{"coin", player.coin},
                     {"food", player.food},
                     {"gold", player.gold},
                     {"money", player.cash},
                     {"soul", player.spirit},
                     {"stone_num", player.pureSpirit},
                     {"prestige", player.prestige},
                     {"soldier_num", soldiersOf(player)},
                     {"backpack_lattice", freeSlots(player)}});
}

}  // namespace sandbox
