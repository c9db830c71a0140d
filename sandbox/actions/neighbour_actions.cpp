// The world map, other players' cards and cities, and friendships.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/city.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/mail.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

constexpr std::size_t kNearestCities = 12;
constexpr std::size_t kCitiesOnMap = 8;
constexpr std::size_t kMostFound = 20;
// acceptFriend in the mail actions has its own limit of the same size; change both together, as
// friendships are made in either place.
constexpr std::size_t kMostFriends = 50;
constexpr int kScoutCoinPerLevel = 100;
// Breaking a defence of 250 costs 500 coin.
constexpr int kCoinPerBrokenDefence = 2;

Json::Value neighboursJson(const Call& call, const std::vector<Uuid>& ids) {
  return jsonList(ids, [&](Uuid id) { return neighbourJson(call.world, call.player, call.world.player(id)); });
}

Json::Value worldMap(const Call& call) {
  auto ids = call.world.computerIds();
  // Sorts by distance in level, up or down: for a player at level 10, cities at 8 and 12 rank
  // equally and keep their former order.
  std::ranges::stable_sort(ids, {}, [&](Uuid id) { return std::abs(call.world.player(id).level - call.player.level); });
  ids.resize(std::min(ids.size(), kNearestCities));
  // Shuffling between the two cuts varies which 8 of the 12 nearest cities appear, and in what
  // order. Without it the map would show the same closest ones each time.
  call.world.shuffle(ids);
  ids.resize(std::min(ids.size(), kCitiesOnMap));
  return jsonObject({{"players", neighboursJson(call, ids)}});
}

Json::Value search(const Call& call) {
  std::vector<Uuid> ids;
  // instr() looks for the text anywhere in the name and, unlike LIKE, gives % and _ no special
  // meaning.
  for (const auto& row : call.world.database.run("SELECT id FROM players WHERE instr(lower(nickname), lower(?)) > 0 "
                                                 "AND id != ? ORDER BY computer, id LIMIT ?",
                                                 {call.form.text("search_name"), call.player.id, Uuid{kMostFound}})) {
    ids.push_back(std::stoll(row[0]));
  }
  return jsonObject({{"players", neighboursJson(call, ids)}});
}

bool hasScouted(const Player& player, const Player& other) { return contains(player.scouted, other.id); }

// Only a scout finds out what breaking a city's defence would cost; a broken one costs nothing more.
int breachPrice(const Player& player, const Player& other) {
  // Zero stands for two cases, a city not scouted and a defence already broken; breakDefence
  // refuses both.
  return hasScouted(player, other) ? defenceOf(other) * kCoinPerBrokenDefence : 0;
}

// The defender stays hidden until a scout has seen him.
Json::Value visit(const Call& call) {
  const Player& host = call.other();
  const auto hostsBuildingJson = [&](const Building& building) { return buildingJson(call.world, host, building); };
  // Before scouting, the defender is an empty object and the price 0, while buildings and defence
  // are shown to any visitor.
  return jsonObject(
      {{"player", neighbourJson(call.world, call.player, host)},
       {"player_building", jsonList(host.buildings, hostsBuildingJson)},
       {"general", hasScouted(call.player, host) ? heroJson(call.tables, defenderOf(host)) : jsonObject({})},
       {"city_defence", defenceOf(host)},
       {"destroy_coin", breachPrice(call.player, host)}});
}

Json::Value scout(const Call& call) {
  Player& player = call.player;
  const Player& other = call.other();
  require(other.id != player.id, Code::BadRequest);
  // Each scouting is paid for, even of a city scouted before: one at level 30 costs 3000 coin.
  spendCoin(player, std::int64_t{other.level} * kScoutCoinPerLevel);
  // Recorded once, so the list holds no duplicates, and before the reply, whose breach price
  // depends on it.
  if (!hasScouted(player, other)) player.scouted.push_back(other.id);
  return with(
      heroJson(call.tables, defenderOf(other)),
      {{"coin", player.coin}, {"city_defence", defenceOf(other)}, {"destroy_coin", breachPrice(player, other)}});
}

// Needs an earlier "detect" of the same city, since the price is 0 until then.
Json::Value breakDefence(const Call& call) {
  Player& player = call.player;
  Player& other = call.other();
  const int price = breachPrice(player, other);
  require(price > 0, Code::BadRequest);
  spendCoin(player, price);
  // The damage grows by exactly what still stands, so the price has to be worked out beforehand.
  other.defenceDamage += defenceOf(other);
  return jsonObject({{"coin", player.coin}, {"city_defence", defenceOf(other)}});
}

// A computer player agrees at once; a person is asked by mail, and two people who have asked each other are friends.
Json::Value askFriendship(const Call& call) {
  Player& player = call.player;
  Player& other = call.other();
  require(other.id != player.id, Code::BadRequest);
  require(!contains(player.friends, other.id), Code::AlreadyFriends);
  // Both lists are about to grow, so both need room: 49 friends still allow one more, 50 do not.
  require(std::max(player.friends.size(), other.friends.size()) < kMostFriends, Code::TooManyFriends);
  // The erase is test and action in one: if the other has asked already, that request is used up
  // and the friendship made at once. `friendRequests` holds the ids of those who asked its owner.
  if (other.isComputer() || std::erase(player.friendRequests, other.id) > 0) {
    player.friends.push_back(other.id);
    other.friends.push_back(player.id);
    // The other's request has been answered by this, so its mail goes too.
    std::erase_if(player.mails, [&](const Mail& mail) { return mail.type == kFriendRequest && mail.from == other.id; });
    sendMail(call.world, other, kFriendAccepted, &player);
  } else if (!contains(other.friendRequests, player.id)) {
    // Asking again while a request is pending changes nothing, so the other is not sent a second
    // mail.
    other.friendRequests.push_back(player.id);
    sendMail(call.world, other, kFriendRequest, &player);
  }
  return {};
}

Json::Value endFriendship(const Call& call) {
  const Uuid id = call.form.id("friend_id");
  // Friendship is kept in both players' lists, so both entries go. Someone who is not in the
  // caller's list is refused before the other player is looked up.
  require(std::erase(call.player.friends, id) > 0, Code::NotFound);
  std::erase(call.world.player(id).friends, call.player.id);
  return {};
}

}  // namespace

GameActions neighbourActions() {
  return {
      {"world_map", worldMap},
      {"search_by_name", search},
      {"visit_player", visit},
      {"detect", scout},
      {"destroy_city_defence", breakDefence},
      {"get_detect_general", [](const Call& call) { return heroJson(call.tables, defenderOf(call.other())); }},
      {"get_friends",
       [](const Call& call) {
         return jsonObject({{"friends", neighboursJson(call, call.player.friends)}});
       }},
      {"send_friend_request", askFriendship},
      {"delete_friend", endFriendship},
  };
}

}  // namespace sandbox
