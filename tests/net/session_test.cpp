// Accounts, the session, updates, the player's record and the clock.

#include <fstream>

#include "data/player_state.h"
#include "data/uuid_mapping_table.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "net/schedule.h"
#include "platform/stored_password.h"
#include "platform/user_preferences.h"
#include "tests/net/gateway_fixture.h"

namespace tolvar::test {
namespace {

using kvo::UserPreferences;
using SessionRequests = GatewayTest;

// Goes through refused and accepted replies in turn, checking the stored name and password after
// each step. Each password and the token contain "secret", so one search of the log at the end
// covers them all.
TEST_F(SessionRequests, TheAccountIsStoredOnlyOnSuccessAndNoSecretIsLogged) {
  std::string log;
  // The sink writes to the local string by reference, so it has to be replaced before the test
  // returns.
  engine::setLogSink([&](engine::LogPriority, std::string_view, std::string_view line) { (log += line) += "\n"; });
  UserPreferences::putString("email", "old@example.org");
  run("", &GameState::doRegistration, "ann", "", "secret1", false);
  // An empty address is left out of the request, yet it overwrites the stored one: the fallback
  // "absent" would come back if the key were missing.
  EXPECT_FALSE(takePosts().at(0).second.fields.contains("email"));
  EXPECT_EQ(UserPreferences::getString("email", "absent"), "");
  EXPECT_EQ(kvo::loadPassword(), "secret1");
  // The raw preference differs from the plain password, so it has to be read back through
  // loadPassword.
  EXPECT_THAT(UserPreferences::getString("password"), Not(testing::HasSubstr("secret1")));

  // With "err":3 neither request may store what it sent: the password stays "secret1" and the name
  // stays "ann", not "bob".
  run(R"("err":3)", &GameState::doModifyPass, "ann", "secret1", "secret2");
  run(R"("err":3)", &GameState::doLogin, "bob", "secret3");
  EXPECT_EQ(kvo::loadPassword(), "secret1");
  EXPECT_EQ(UserPreferences::getString("name"), "ann");
  run("", &GameState::doModifyPass, "ann", "secret1", "secret2");
  EXPECT_EQ(kvo::loadPassword(), "secret2");
  run(R"("token":"secret4")", &GameState::doLogin, "bob", "secret3");
  EXPECT_EQ(kvo::loadPassword(), "secret3");
  EXPECT_EQ(UserPreferences::getString("name"), "bob");
  EXPECT_EQ(UserPreferences::getString("LoginType"), "NormalLogin");

  engine::setLogSink({});
  // These two lines prove that the sink did receive the log. Without them the last check would
  // also pass on an empty string.
  EXPECT_THAT(log, testing::HasSubstr("doLoginImpl begin\n"));
  EXPECT_THAT(log, testing::HasSubstr("doLoginImpl end\n"));
  EXPECT_THAT(log, Not(testing::HasSubstr("secret")));
}

// The reply's #2 is stored whole under "uuid", as kUuidBase + 2, while the state hands out the
// short player id 2.
TEST_F(SessionRequests, AGameLoginStoresTheSessionAndUsesUpTheAddress) {
  UserPreferences::putInt32("server_id", 12);
  run(R"("token":77,"user_id":#2,"account_id":#3)", &GameState::doLogin_t, "t");
  EXPECT_EQ(UserPreferences::getInt64("uuid"), kUuidBase + 2);
  EXPECT_EQ(UserPreferences::getInt32("hash"), 77);
  EXPECT_EQ(UserPreferences::getInt32("account_id"), 3);
  EXPECT_EQ(state().getPlayerId(), 2);
  EXPECT_EQ(state().getSelectedServerId(), 12);
  // Reading with -1 as the fallback shows that no port is left in the preferences after the
  // log-in.
  EXPECT_EQ(UserPreferences::getInt32("port", -1), -1);

  // A token without the two ids is no valid log-in, even though the request itself was answered.
  // The old hash 77 has to survive, so nothing may be stored before the whole reply has been
  // checked.
  run(R"("token":78)", &GameState::doLogin_t, "t");
  EXPECT_EQ(lastCode_, result::kUnreachable);
  EXPECT_EQ(UserPreferences::getInt32("hash"), 77);
}

// The user id is read from the preferences for each request and not remembered from the log-in: it
// follows a changed "uuid" at once and becomes 0 when the preferences are cleared.
TEST_F(SessionRequests, ARequestNamesTheUserThatThePreferencesHoldNow) {
  const auto sentFields = [&] {
    run("", &GameState::doGetMoney);
    return takePosts().back().second.body;
  };
  EXPECT_THAT(sentFields(), testing::HasSubstr(std::string("user_id=") + kUserId));
  UserPreferences::putInt64("uuid", 31);
  // The closing "&" makes the match exact, since "user_id=31" alone would also be found in
  // "user_id=310".
  EXPECT_THAT(sentFields(), testing::HasSubstr("user_id=31&"));
  UserPreferences::clear();
  EXPECT_THAT(sentFields(), testing::HasSubstr("user_id=0&"));
}

// A purchase whose reply was lost once charged the player while the screen kept the old figures.
TEST_F(SessionRequests, ALostReplyOfASpendingRequestRereadsThePlayerBeforeItsCallback) {
  // A reply counts as lost on an HTTP error, on text that is not JSON and on JSON without an
  // "errorcode", even if it brings a coin figure. Code 77 is a definite answer, so there is
  // nothing to reread.
  const struct {
    std::string reply;
    int status;
    bool reread;
  } cases[] = {
      {"", 500, true},
      {"<html>", 200, true},
      {R"({"coin":7})", 200, true},
      {R"({"errorcode":77})", 200, false},
  };
  for (const auto& [reply, status, reread] : cases) {
    PlayerState& player = loadPlayer(R"("coin":100)");
    // Answers the reread with 42 coins and any other action with the reply of the case. The
    // captures are given new names because C++17 lambdas cannot capture structured bindings
    // directly.
    answerWith([&body = reply, code = status](const Post& post) {
      if (post.action == "get_player_info") return Answer{R"({"errorcode":2,"player":{"coin":42}})", 200};
      return Answer{body, code};
    });
    int coinAtCallback = 0;
    // The coins are read inside the callback, not after settle(), because the order is what
    // matters: 42 can be seen there only if the reread has already been stored.
    state().doAddSoldier(11, 1, nullptr, [&](int) { coinAtCallback = player.getCoin(); });
    settle();
    EXPECT_EQ(coinAtCallback, reread ? 42 : 100) << reply;
    // Two posts are the purchase and the reread. Taking them also empties the list for the next
    // case.
    EXPECT_EQ(takePosts().size(), reread ? 2u : 1u) << reply;
  }
  // Reading changes nothing, so a lost read is only a failure.
  answerWith("", 500);
  run("", &GameState::doGetPlayerStatus);
  EXPECT_EQ(takePosts().size(), 1u);
}

// Here 2 is the success and becomes 0, while 0 or a missing code becomes -1. Other codes pass
// unchanged, and "err" wins over "errorcode", as in the reply with 2 and 5.
TEST_F(SessionRequests, UnbindingUnderstandsTheGameServersOwnCodes) {
  // The map sorts the replies as text, so the expected codes come as -1, 5, 252, 0, -1. No two
  // neighbours are equal, and after the first case a callback that was not called would show up as
  // a stale lastCode_.
  for (const auto& [reply, code] : std::map<std::string, int>{{R"({"errorcode":252})", 252},
                                                              {R"({"errorcode":2})", 0},
                                                              {R"({"errorcode":0})", -1},
                                                              {R"({"errorcode":2,"err":5})", 5},
                                                              {"{}", -1}}) {
    answerWith(reply);
    state().doCancelBinding("p", "t", nullptr, [&](int handed) { lastCode_ = handed; });
    settle();
    EXPECT_EQ(lastCode_, code) << reply;
  }
}

// For two entries of the same platform the later one wins, so "Ann" replaces "Old". Members that
// the reply lacks become empty texts.
TEST_F(SessionRequests, BindingsAndServersArriveInReplyOrder) {
  const auto [bound] = ask<DomainMap*>(R"("sns":[{"platform":"a","name":"Old"},{"platform":"a","name":"Ann"}])",
                                       &GameState::doGetBindingDomainList, "t");
  EXPECT_EQ(*bound, (DomainMap{{"a", {"a", "", "", "Ann"}}}));
  // The pointer from the first request is still used here: the map is emptied in place, not
  // replaced by a new one.
  run(R"("sns":[])", &GameState::doGetBindingDomainList, "t");
  EXPECT_TRUE(bound->empty());

  const auto [zones] = ask<KeptArray>(
      R"("server":[{"zone":"West","s":[{"server_id":#4,"server_name":"One","url":"h","port":80,"mark":2}]},{"s":[]}])",
      &GameState::doGetServersList);
  // A zone without name or servers keeps its place in the list, and missing server members read as
  // 0 or an empty text.
  EXPECT_EQ(
      dump(zones),
      "[{s:[{lang:'' mark:2 port:80 server_id:4 server_name:'One' sort_order:0 url:'h'}] zone:'West'} {s:[] zone:''}]");
}

TEST_F(SessionRequests, AnUpdateListMayBeLongAndADownloadLandsInItsFile) {
  const std::string list(100'000, 'A');
  const auto [version, url, handed, required] = ask<int, std::string, std::string, bool>(
      R"("app_require_up":"true","list":")" + list + '"', &GameState::doLoadResources, "0");
  // Compared with == so that a failure does not print 100,000 characters twice.
  EXPECT_TRUE(handed == list);
  EXPECT_TRUE(required);

  // The body is not JSON: a download is written to the file as it comes.
  answerWith("bytes");
  state().doDownload("127.0.0.1", "a.ini", home_.path() / "a.ini", nullptr, nullptr);
  settle();
  std::string stored;
  std::ifstream(home_.path() / "a.ini") >> stored;
  EXPECT_EQ(stored, "bytes");
}

// What one player's replies filled is gone once the next logs in, whether that log-in is accepted or not; the book of
// famous heroes, which only grows while one player plays, starts empty again.
TEST_F(SessionRequests, ALogInForgetsEverythingOfThePlayerBefore) {
  // Puts something into each store that forgotten() looks at, so that an empty one afterwards is
  // the work of the log-in.
  const auto fill = [&] {
    loadPlayer(R"("id":#2,"nick_name":"Ann")");
    run(R"("player_general":{"general_set":[#1],"#1":{"general_type":2}})", &GameState::doLoadInfoPlayerHeroList);
    run(R"("player_building":{"building_set":[#3],"#3":{"type":11,"soldier_set":[12],"12":{"num":4}}})",
        &GameState::doLoadInfoPlayerBuilding);
    run(R"("player_soldier":{"soldier_set":[11],"11":100})", &GameState::doLoadInfoPlayerSoldierList);
    run(R"("list":[{"type":1,"open":1}])", &GameState::doGetBookGenerals);
  };
  const auto forgotten = [&] {
    GameState& gateway = state();
    EXPECT_EQ(gateway.getPlayerState(), nullptr);
    EXPECT_EQ(gateway.getNickName(), "");
    EXPECT_EQ(gateway.getMapPlayerHeroList()->count(), 0);
    EXPECT_EQ(gateway.getMapPlayerBuildingList()->count(), 0);
    EXPECT_EQ(gateway.getMapInjureSoldierList()->count(), 0);
    EXPECT_TRUE(gateway.getMapSoldierCount()->empty());
    // The book is asked for again with type 2 alone. Had the old book survived, type 1 from fill()
    // would still be in it.
    const auto [book] = ask<KeptDictionary>(R"("list":[{"type":2,"open":1}])", &GameState::doGetBookGenerals);
    EXPECT_EQ(dump(book), "{2:1}");
  };
  fill();
  // Guards against a test that passes because the lists were never filled.
  ASSERT_EQ(state().getMapInjureSoldierList()->count(), 1);
  logIn();
  forgotten();

  fill();
  // A refused log-in must clear the stores just as an accepted one does.
  run(R"("errorcode":3)", &GameState::doLogin_t, "t");
  EXPECT_NE(lastCode_, result::kGameOk);
  forgotten();
}

// A reply with coins succeeds before any player is loaded, but it does not create one; the getters
// then answer with an empty text or 0.
TEST_F(SessionRequests, ThePlayerIsAbsentAtFirstAndThenRefilledInPlace) {
  run(R"("coin":5)", &GameState::doSellEquipment, 1);
  EXPECT_EQ(lastCode_, result::kGameOk);
  EXPECT_EQ(state().getPlayerState(), nullptr);
  EXPECT_EQ(state().getNickName(), "");
  EXPECT_EQ(state().getPlayerPackageRemainCount(), 0);

  // The figures run from 2 to 30 without a repeat, in the order in which figures() lists the
  // getters, so two swapped members would show.
  PlayerState& p = loadPlayer(R"("id":#2,"nick_name":"Ann","photo":2,"level":3,"exp":4,"grade":5,"prestige":6,"coin":7,
      "gold":8,"money":9,"food":10,"soul":11,"killed":12,"x":13,"y":14,"general_num":15,"soldier_num":16,"city_level":17,
      "vip":18,"forced":19,"lattice_num":20,"backpack_lattice":21,"no_war_remain":22,"max_general_num":23,
      "fight_victory":24,"fight_lose":25,"buy_money":26,"online_award_count":27,"stone_num":28,
      "vip_info":{"tavern_refresh":29,"college_refresh":30})");
  const auto figures = [&] {
    return std::vector{p.getPhoto(),
                       p.getLv(),
                       p.getExp(),
                       p.getIntRank(),
                       p.getPrestige(),
                       p.getCoin(),
                       p.getGold(),
                       p.getCash(),
                       p.getProvisions(),
                       p.getSpirit(),
                       p.getSpiritFraction(),
                       p.getCityRow(),
                       p.getCityColumn(),
                       p.getHeroCount(),
                       p.getSoldierCount(),
                       p.getPalaceLevel(),
                       p.getVipLv(),
                       p.getLevyCount(),
                       p.getPackageCount(),
                       p.getPackageRemainCount(),
                       static_cast<int>(p.getTruceTime()),
                       p.getHeroCountMax(),
                       p.getFightVictory(),
                       p.getFightLose(),
                       p.getBuyMoney(),
                       p.getOnlineAwardCount(),
                       p.getPureSpirit(),
                       p.getRefreshHeroCount(),
                       p.getRefreshBookCount()};
  };
  EXPECT_EQ(state().getNickName(), "Ann");
  EXPECT_EQ(p.getUuid(), 2);
  EXPECT_EQ(figures(), (std::vector{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));

  // The second load must return the same object, because callers may hold on to the reference.
  EXPECT_EQ(&loadPlayer(), &p);
  EXPECT_EQ(UuidMappingTable::sharedMappingTable()->toUuid64(p.getUuid()), std::stoll(kUserId));
  // Old figures do not linger: photo falls to 0, the hero limit to 5 and many others to 1. The two
  // refresh counts from "vip_info" are the exception and keep 29 and 30.
  EXPECT_EQ(figures(),
            (std::vector{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 5, 0, 0, 0, 0, 0, 29, 30}));
}

TEST_F(SessionRequests, RepliesSetTheClockAndTheTimerCarriesItOn) {
  const Schedule& clock = *Schedule::shareSchedule();
  // The time is 2^32 + 1000 and the clock keeps 1000 of it, so after 1.5 seconds it shows 1001.5.
  // The truce of 2 seconds has 0.5 left.
  run(R"("time":4294968296,"player":{"no_war_remain":2})", &GameState::doLoadInfoPlayer);
  engine::Scheduler::shared().tick(1.5f);
  EXPECT_EQ(clock.getServerTime(), 1001.5);
  EXPECT_EQ(clock.getTruceTime(), 0.5f);
  // A reply without a time leaves the clock running. One more second would take the truce to -0.5,
  // but it stops at 0.
  run("", &GameState::doClockCheck);
  engine::Scheduler::shared().tick(1);
  EXPECT_EQ(clock.getServerTime(), 1002.5);
  EXPECT_EQ(clock.getTruceTime(), 0);
  run(R"("time":2000)", &GameState::doClockCheck);
  EXPECT_EQ(clock.getServerTime(), 2000);
  // The time is handed over as its last seven digits, the remainder of a division by 10,000,000.
  EXPECT_EQ(ask<int>(R"("time":1234567890123)", &GameState::doGetNowTime), std::tuple(7890123));
}

}  // namespace
}  // namespace tolvar::test
