// The leaderboards of players and heroes.
#include <cstdint>

#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/profile.h"

namespace sandbox {
namespace {

constexpr int kMostRowsPerPage = 20;
constexpr int kLastPage = 10000;

// Ties together the two reply keys and the score of one board: ownPlaces answers under placeName,
// while playerPage puts the score under valueName.
struct Board {
  const char* placeName;
  const char* valueName;
  int (*value)(const Player&);
};

// In the order of the wire's types 1 to 5.
constexpr std::array<Board, 5> kBoards{{
    {"level", "level", [](const Player& player) { return player.level; }},
    {"gold", "gold", [](const Player& player) { return player.gold; }},
    {"pvp", "win_count", [](const Player& player) { return countAt(player.tallies, "fight_win"); }},
    {"achievement", "progress",
     [](const Player& player) { return static_cast<int>(player.claimedAchievements.size()); }},
    {"battle_progress", "progress", [](const Player& player) { return static_cast<int>(player.cityGrades.size()); }},
}};

// The sort is stable, so players with equal scores keep the order in which the world returns them.
// Both playerPage and ownPlaces rank through here, which keeps a player's own place in step with
// the listed one.
std::vector<Player*> standings(World& world, const Board& board) {
  auto players = world.everyone();
  std::ranges::stable_sort(players, std::greater(), [&](const Player* player) { return board.value(*player); });
  return players;
}

Json::Value playerPage(const Call& call) {
  // Types count from 1 and the array from 0, so type 3 reads kBoards[2], the pvp board.
  const Board& board = kBoards[static_cast<std::size_t>(call.form.integer("type", 1, kBoards.size()) - 1)];
  const int rows = call.form.integer("num", 1, kMostRowsPerPage);
  const int page = call.form.integer("page", 0, kLastPage);
  Json::Value json = jsonObject({{"info", jsonArray()}, {"photo", jsonArray()}});
  int place = 0;
  for (const Player* player : standings(call.world, board)) {
    // Pages count from 0 here. The division uses the place before the increment and the reply uses
    // it after: with 10 rows, page 1 takes the values 10 to 19 and shows them as ranks 11 to 20.
    if (place++ / rows != page) continue;
    json["info"].append(
        jsonObject({{"rank", place}, {"name", player->nickname}, {board.valueName, board.value(*player)}}));
    if (place <= 3) json["photo"].append(jsonObject({{"photo", player->photo}}));
  }
  return json;
}

Json::Value ownPlaces(const Call& call) {
  Json::Value json;
  for (const Board& board : kBoards) {
    const auto players = standings(call.world, board);
    // The search compares addresses, not ids or names, so the world's list must point at the same
    // Player object as the call.
    json[board.placeName] = 1 + (std::ranges::find(players, &call.player) - players.begin());
  }
  return json;
}

Json::Value heroPage(const Call& call) {
  struct Entry {
    const Player* owner;
    const Hero* hero;
    int score;
  };
  // Entries point into the players' own hero lists, which must not change before the reply is
  // built. The score is worked out once per hero here, so the sort need not compute it again.
  std::vector<Entry> entries;
  for (const Player* owner : call.world.everyone()) {
    for (const Hero& hero : owner->heroes) entries.push_back({owner, &hero, HeroStats(call.tables, hero).score});
  }
  std::ranges::stable_sort(entries, std::greater(), &Entry::score);

  const int rows = call.form.integer("num", 1, kMostRowsPerPage);
  const int page = call.form.integer("page", 1, kLastPage);
  // With 45 heroes and 20 rows, page 2 covers 40 and is not the end, while page 3 covers 60 and
  // is.
  Json::Value json = jsonObject({{"general_rank", jsonArray()},
                                 {"my_general", jsonArray()},
                                 {"is_end", std::int64_t{page} * rows >= std::ssize(entries)}});
  int place = 0;
  for (const Entry& entry : entries) {
    // Pages count from 1 here, unlike in playerPage, hence the subtraction.
    const bool onPage = place++ / rows == page - 1;
    // Captures place by reference and runs after the increment above, so it writes a rank that
    // starts at 1.
    const auto ranked = [&] { return with(heroJson(call.tables, *entry.hero), {{"rank", place}}); };
    if (onPage) json["general_rank"].append(merged(ranked(), neighbourJson(call.world, call.player, *entry.owner)));
    // Stands outside the page test: the caller's heroes are listed with their ranks whichever page
    // was asked for.
    if (entry.owner == &call.player) json["my_general"].append(ranked());
  }
  return json;
}

}  // namespace

GameActions rankingActions() {
  return {{"get_rank_info", playerPage}, {"get_player_rank", ownPlaces}, {"get_general_rank", heroPage}};
}

}  // namespace sandbox
