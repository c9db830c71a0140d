// What the requests of friends, mail, the shop and the rankings store.

#include "data/email_state.h"
#include "data/player_state.h"
#include "data/shop_state.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using testing::ElementsAre;
using SocialRequests = GatewayTest;

// Keeps the containers from the first requests and looks at them again after replies with nothing
// in them. Friends, search results and the shop keep their entries; the world map is the
// exception, as an empty "players" list clears it.
TEST_F(SocialRequests, ListsKeepTheirContentWhenTheReplyHasNone) {
  const std::string players = R"([{"other_id":#1,"is_friend":1,"general_limit":8,"vip":2},{"other_id":#2}])";
  const auto [friends] = ask<KeptDictionary>(R"("friends":)" + players, &GameState::doGetFriends);
  const auto [found] = ask<KeptArray>(R"("players":)" + players, &GameState::doSearchByName, "", 1);
  const auto [neighbours] = ask<KeptArray>(R"("players":[{}])", &GameState::doLoadWorldMap);
  const auto [shop] = ask<KeptDictionary>(
      R"("shop_info":[{"key":#3,"id":4,"gold_price":5,"money_price":6,"quantity":7,"reserve":8,"special":9}])",
      &GameState::doGetShopList, 1);
  // An empty object in place of the list does not clear the friends either. Friend 2 goes later,
  // through doDeleteFriend, which leaves key 1.
  run(R"("friends":{})", &GameState::doGetFriends);
  run("", &GameState::doSearchByName, "", 1);
  run(R"("players":[])", &GameState::doLoadWorldMap);
  run("", &GameState::doGetShopList, 2);
  run("", &GameState::doDeleteFriend, 2);

  // This has to stop the test on failure, because the friend with key 1 is dereferenced next.
  ASSERT_THAT(friends->keys(), ElementsAre(1));
  const auto* f = friends->get<FriendState>(1);
  // The reply names no photo, so the friend gets 1.
  EXPECT_EQ(std::tuple(f->getIsFriend(), f->getHeroCountMax(), f->getVipLv(), f->getPhoto()),
            std::tuple(true, 8, 2, 1));
  EXPECT_EQ(found->count(), 2);
  EXPECT_TRUE(neighbours->empty());
  // The shop is keyed by the reply's "key", 3, and not by its "id", 4, which is a figure of the
  // entry.
  const auto* s = shop->get<ShopState>(3);
  EXPECT_EQ(
      std::tuple(s->getId(), s->getGoldPrice(), s->getCashPrice(), s->getQuantity(), s->getReserve(), s->getSpecial()),
      std::tuple(4, 5, 6, 7, 8, 9));
}

// Follows five mails through one container. An accepted friend's mail is removed, with code 31 as
// well as on success, but code 30 leaves it in place.
TEST_F(SocialRequests, MailsAreReadAcceptedAndDeleted) {
  const auto [mails] =
      ask<KeptDictionary>(R"("mail":[{"id":#1,"from":#7,"name":"Bo","title":"T","content":"C","time":5,"new":1},
      {"id":#2},{"id":#3},{"id":#4},{"id":#5}])",
                          &GameState::doGetEmail, 2);
  const auto* m = mails->get<EmailState>(1);
  EXPECT_EQ(
      std::tuple(m->getSenderUuid(), m->getSenderName(), m->getTitle(), m->getContent(), m->getTime(), m->getIsNew()),
      std::tuple(7, "Bo", "T", "C", 5, true));
  run("", &GameState::doSetMailRead, 1);
  // Read through the pointer taken before the request: the mail is marked in place.
  EXPECT_FALSE(m->getIsNew());
  run(R"("errorcode":30)", &GameState::doAcceptFriend, 1);
  run(R"("errorcode":31)", &GameState::doAcceptFriend, 2);
  run("", &GameState::doAcceptFriend, 3);
  run("", &GameState::doDeleteMails, std::vector{4, 8});
  // Mail 1 stayed after code 30, 2 and 3 went with their acceptances and 4 was deleted. The
  // unknown 8 did no harm, and 5 was never touched.
  EXPECT_THAT(mails->keys(), ElementsAre(1, 5));
  run("", &GameState::doGetEmail, 1);
  // Unlike the friends, the mails are cleared by a reply that has none.
  EXPECT_TRUE(mails->empty());
}

// Sends the same full set of members with each type, so the resulting line shows which of them
// that type picks and under which names.
TEST_F(SocialRequests, EachMailTypeHasItsOwnProperties) {
  const std::string addition = R"("attacker_id":#1,"attacker_name":"A","general_type":2,"is_friend":1,"attack_type":3,
      "level_down_building":4,"general_exp_add":5,"food_add":6,"npc_type":7,"general_level_old":8,"general_level_new":9,
      "player_level_old":10,"player_level_new":11,"grade_old":12,"grade_new":13,"player_exp_add":14,"coin_add":15,
      "other_id":#2,"other_name":"O","rank":16,"money":17,"soul":18,"state_id":19,"soldier_num":20,"other_nickname":"E")";
  // Loads a single mail of the given type and writes its properties as "name=value", in the order
  // of the names below and not of the reply.
  const auto properties = [&](int type, int won) {
    const auto [mails] =
        ask<KeptDictionary>(R"("mail":[{"id":#1,"type":)" + std::to_string(type) + R"(,"addition":{"result":)" +
                                std::to_string(won) + "," + addition + "}}]",
                            &GameState::doGetEmail, 1);
    std::string line;
    for (const char* name : {"isWin",         "attackerId",    "attackerName",        "npcId",          "myHeroId",
                             "isFriend",      "attackType",    "levelDownBuildingId", "generalExpAdd",  "foodAdd",
                             "myHeroOldLv",   "myHeroNewLv",   "playerOldLv",         "playerNewLv",    "playerOldRank",
                             "playerNewRank", "playerHeroExp", "playerExpAdd",        "prestigeAdd",    "provisionsAdd",
                             "coinAdd",       "otherPlayerId", "otherPlayerName",     "rank",           "money",
                             "soul",          "stateId",       "soldierNum",          "enemyPlayerName"}) {
      const boost::any value = mails->get<EmailState>(1)->getExtraProperties(name);
      // An empty value means that this type lacks the property, which differs from having it with
      // the value 0 or false.
      if (value.empty()) continue;
      line += (line.empty() ? "" : " ") + std::string(name) + "=";
      // The pointer form of any_cast gives null for another type instead of throwing, so the three
      // attempts can simply follow one another.
      if (const auto* number = boost::any_cast<int>(&value)) line += std::to_string(*number);
      if (const auto* flag = boost::any_cast<bool>(&value)) line += *flag ? "yes" : "no";
      if (const auto* text = boost::any_cast<std::string>(&value)) line += *text;
    }
    return line;
  };
  const std::string attack =
      " attackerId=1 attackerName=A myHeroId=2 isFriend=yes attackType=3 levelDownBuildingId=204000";
  // A lost attack has no experience or food, although the reply brings both; a won one adds
  // generalExpAdd=5 and foodAdd=6.
  EXPECT_EQ(properties(5, 0), "isWin=no" + attack);
  // In type 9 the hero's and the player's experience both come from "general_exp_add", 5, while
  // "player_exp_add", 14, ends up as prestigeAdd. Types 4 and 15 have no properties at all.
  const std::map<int, std::string> expected = {
      {4, ""},
      {5, "isWin=yes" + attack + " generalExpAdd=5 foodAdd=6"},
      {6, "isWin=yes npcId=7 myHeroId=2"},
      {7, "isWin=yes myHeroId=2"},
      {8, "isFriend=yes"},
      {9,
       "myHeroId=2 myHeroOldLv=8 myHeroNewLv=9 playerOldLv=10 playerNewLv=11 playerOldRank=12 playerNewRank=13 "
       "playerHeroExp=5 playerExpAdd=5 prestigeAdd=14 provisionsAdd=6 coinAdd=15"},
      {10, "myHeroId=2 isFriend=yes otherPlayerId=2 otherPlayerName=O"},
      {11, "rank=16"},
      {12, "money=17 soul=18"},
      {13, "myHeroId=2 stateId=19 soldierNum=20"},
      {14, "myHeroId=2 stateId=19 enemyPlayerName=E"},
      {15, ""}};
  for (const auto& [type, line] : expected) EXPECT_EQ(properties(type, 1), line) << type;
}

TEST_F(SocialRequests, RankingsAchievementsAndMoneyPacks) {
  // The two lists belong together by position: photo 7 goes to "A", and "B", for whom there is no
  // second photo, gets 0.
  const std::string page =
      R"("photo":[{"photo":7}],"info":[{"name":"A","rank":1,"gold":5,"win_count":6},{"name":"B","rank":2}])";
  const auto rows = [&](int type, int number) {
    // Returns a copy of the page, since the tuple holding the pointer is gone after this
    // statement.
    return *std::get<0>(ask<std::shared_ptr<RankingPage>>(page, &GameState::doGetRankInfo, type, number, 10));
  };
  // Rows are keyed by rank. The type chooses the score: 2 takes "gold", 5, and 3 takes
  // "win_count", 6.
  EXPECT_EQ(rows(2, 0), (RankingPage{{1, {0, "A", 7, 5, 1}}, {2, {0, "B", 0, 0, 2}}}));
  EXPECT_EQ(rows(3, 1).at(1), (PlayerRankingListInfo{0, "A", 0, 6, 1}));

  const auto [ranked, own, owners] = ask<KeptDictionary, KeptDictionary, KeptDictionary>(
      R"("my_general":[{"rank":9}],"general_rank":[{"rank":1,"nick_name":"A"}])", &GameState::doGetGeneralRank, 1, 10);
  // The player's own heroes go into a separate dictionary, and both are keyed by rank, here 1 and
  // 9.
  EXPECT_EQ(dump(ranked) + dump(own), "{1:record}{9:record}");
  EXPECT_EQ(owners->get<FriendState>(1)->getNickname(), "A");

  const auto [completed] = ask<KeptDictionary>(R"("complete_list":[{"achievement_id":110101}])",
                                               &GameState::doGetAchievementCompleteList, 1);
  EXPECT_EQ(dump(completed), "{110101:1}");
  const auto [counters] =
      ask<KeptArray>(R"("pass_level":[1,2],"finish_campaign":[3])", &GameState::doGetAchievementCountList, 1);
  // The counters sit at fixed places in the array: "pass_level" at 34 and "finish_campaign" at 35.
  EXPECT_EQ(dump(counters->at(34)) + dump(counters->at(35)), "[1 2][3]");

  // The three vectors run in parallel, so a pack without amount or price still adds a 0 to each.
  // The extra parentheses keep the macro from splitting the template arguments at their commas.
  EXPECT_EQ(
      (ask<std::vector<int>, std::vector<int>, std::vector<double>>(
          R"("packs":[{"pack_id":1,"money_num":60,"price":0.99},{"pack_id":2}])", &GameState::doGetMoneyPackInfo)),
      std::tuple(std::vector{1, 2}, std::vector{60, 0}, std::vector{0.99, 0.0}));
}

}  // namespace
}  // namespace tolvar::test
