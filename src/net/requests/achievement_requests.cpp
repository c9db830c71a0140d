// Achievements and rankings.

#include "data/rules/achievement_rules.h"
#include "net/exchange.h"
#include "net/parsers/hero_parser.h"
#include "net/parsers/player_parsers.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

// The portrait list is matched to the first rows of the first page by position, not by rank.
constexpr std::size_t kRowsWithPortrait = 3;

// Ties a ranking's number to two member names: rowValue is read from a leaderboard row, ownRank
// from the reply about the player's own ranks.
struct RankingMembers {
  int type;
  const char* rowValue;
  const char* ownRank;
};
// The two names of a ranking can differ. Ranking 3 reads "win_count" in a row but "pvp" for the
// own rank, and rankings 4 and 5 share "progress" in rows while their own ranks are kept apart.
constexpr RankingMembers kRankings[] = {{1, "level", "level"},
                                        {2, "gold", "gold"},
                                        {3, "win_count", "pvp"},
                                        {4, "progress", "achievement"},
                                        {5, "progress", "battle_progress"}};

// Finds the ranked number by a linear search of kRankings. A type that is not in the table gives 0
// instead of failing.
int rankedValue(Json row, int type) {
  for (const RankingMembers& ranking : kRankings) {
    if (ranking.type == type) return row.int32(ranking.rowValue);
  }
  return 0;
}

}  // namespace

struct GetAchievementCompleteListParams : RequestParams<GetAchievementCompleteListParams, In<int>, Out<Dictionary*>> {};

int GameState::doGetAchievementCompleteList(int playerId, Target target,
                                            GetAchievementCompleteListParams::Callback callback) {
  return start(doGetAchievementCompleteListImpl, playerId, target, callback);
}

void GameState::doGetAchievementCompleteListImpl(GetAchievementCompleteListParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_achievement_complete_list").forPlayer(playerId));
  // Stays null when the request is refused. An accepted reply with no entries gives an empty
  // dictionary, so the callback can tell the two apart.
  Retained<Dictionary> completed;
  if (exchange.post()) {
    completed = makeRetained<Dictionary>();
    // The dictionary serves as a set: the achievement id is the key and the 1 is only a marker.
    for (const int id : exchange.reply().ints("complete_list", "achievement_id")) put(*completed, id, 1);
  }
  exchange.finish(completed);
}

struct GetAchievementCountListParams : RequestParams<GetAchievementCountListParams, In<int>, Out<Array*>> {};

int GameState::doGetAchievementCountList(int playerId, Target target,
                                         GetAchievementCountListParams::Callback callback) {
  return start(doGetAchievementCountListImpl, playerId, target, callback);
}

void GameState::doGetAchievementCountListImpl(GetAchievementCountListParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_achievement_count_list").forPlayer(playerId));
  Retained<Array> counters;
  if (exchange.post()) {
    const Json reply = exchange.reply();
    // The leading -1 fills index 0, so the first name in kCounterNames lands at index 1.
    // Reordering that table would move the counters under their readers.
    std::vector<int> numbers{-1};
    for (const char* counter : rules::kCounterNames) numbers.push_back(reply.int32(counter));
    counters = boxed(numbers);
    // The two lists follow the plain counters as nested arrays. With n counter names, "pass_level"
    // sits at index n + 1 and "finish_campaign" at n + 2, so a new counter shifts both.
    counters->add(boxed(reply.ints("pass_level")));
    counters->add(boxed(reply.ints("finish_campaign")));
  }
  exchange.finish(counters);
}

struct GetAchievementCompleteAwardParams : RequestParams<GetAchievementCompleteAwardParams, In<int, int>, Out<int>> {};

int GameState::doGetAchievementCompleteAward(int playerId, int achievementId, Target target,
                                             GetAchievementCompleteAwardParams::Callback callback) {
  return start(doGetAchievementCompleteAwardImpl, playerId, achievementId, target, callback);
}

void GameState::doGetAchievementCompleteAwardImpl(GetAchievementCompleteAwardParams* params) {
  const auto& [playerId, achievementId] = params->args;
  Exchange exchange(params, gameAction("get_achievement_complete_award").forPlayer(playerId));
  const bool accepted = exchange.post({{"achievement_id", achievementId}});
  exchange.store({kFood, kCoin, kGold, kCash, kPrestige, kFreeBagPlaces});
  // The callback gets the id back to know which award was granted; -1 stands for a refusal.
  exchange.finish(accepted ? achievementId : -1);
}

struct GetRankInfoParams : RequestParams<GetRankInfoParams, In<int, int, int>, Out<std::shared_ptr<RankingPage>>> {};

int GameState::doGetRankInfo(int type, int page, int num, Target target, GetRankInfoParams::Callback callback) {
  return start(doGetRankInfoImpl, type, page, num, target, callback);
}

void GameState::doGetRankInfoImpl(GetRankInfoParams* params) {
  Exchange exchange(params, gameAction("get_rank_info").withoutPlayer());
  const auto& [type, page, num] = params->args;
  std::shared_ptr<RankingPage> rows;
  if (exchange.post({{"type", type}, {"page", page}, {"num", num}})) {
    rows = std::make_shared<RankingPage>();
    // Only page 0 looks up "photo"; other pages use an empty Json in its place.
    const Json portraits = page == 0 ? exchange.reply()["photo"] : Json();
    std::size_t index = 0;
    for (const Json row : exchange.reply().items("info")) {
      // The index moves on only while it is below kRowsWithPortrait. Rows one to three take
      // portraits 0, 1 and 2; from the fourth row on it stays at 3 and the portrait is 0.
      const int portrait = index < kRowsWithPortrait ? portraits.at(index++).int32("photo") : 0;
      // The rank is the key of the page, so the callback walks the rows in rank order whatever
      // their order in the reply. Two rows with one rank would leave only the later.
      const int rank = row.int32("rank");
      (*rows)[rank] = PlayerRankingListInfo{0, row.text("name"), portrait, rankedValue(row, type), rank};
    }
  }
  exchange.finish(rows);
}

struct GetPlayerRankParams : RequestParams<GetPlayerRankParams, In<>, Out<const PlayerRanks&>> {};

int GameState::doGetPlayerRank(Target target, GetPlayerRankParams::Callback callback) {
  return start(doGetPlayerRankImpl, target, callback);
}

void GameState::doGetPlayerRankImpl(GetPlayerRankParams* params) {
  Exchange exchange(params, gameAction("get_player_rank"));
  PlayerRanks ranks;
  if (exchange.post()) {
    for (const RankingMembers& ranking : kRankings) {
      // The cast relies on the numbers in kRankings being those of Rankingtype. After a refusal
      // the map stays empty, without zero entries.
      ranks[static_cast<Rankingtype>(ranking.type)] = exchange.reply().int32(ranking.ownRank);
    }
  }
  exchange.finish(ranks);
}

struct GetGeneralRankParams
    : RequestParams<GetGeneralRankParams, In<int, int>, Out<Dictionary*, Dictionary*, Dictionary*, bool>> {};

int GameState::doGetGeneralRank(int page, int num, Target target, GetGeneralRankParams::Callback callback) {
  return start(doGetGeneralRankImpl, page, num, target, callback);
}

void GameState::doGetGeneralRankImpl(GetGeneralRankParams* params) {
  Exchange exchange(params, gameAction("get_general_rank"));
  const auto& [page, num] = params->args;
  exchange.post({{"page", page}, {"num", num}});
  const Json reply = exchange.accepted();
  // Made whether or not the server accepted, so the callback gets three dictionaries and no null.
  const auto ranked = makeRetained<Dictionary>(), own = makeRetained<Dictionary>(), owners = makeRetained<Dictionary>();
  parseHeroStateDictionaryByKey(own, reply["my_general"], "rank");
  parseHeroStateDictionaryByKey(ranked, reply["general_rank"], "rank");
  // Reads the same rows as the line above, under the same key, so one rank finds both the hero in
  // ranked and its owner in owners.
  parseFriendStateDictionary(owners, reply["general_rank"], "rank", false);
  // Three neighbouring arguments have the same type, so the compiler would not notice a swap: the
  // general ranking comes first, then the player's own heroes, then the owners.
  exchange.finish(ranked, own, owners, reply.flag("is_end"));
}

}  // namespace tolvar
