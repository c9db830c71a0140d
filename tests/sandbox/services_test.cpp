// Accounts, sessions, updates, payment and the controls that other tests rely on.
#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <regex>

#include "platform/base64.h"
#include "platform/md5.h"
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/login_throttle.h"
#include "sandbox/state/secrets.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using Services = SandboxTest;

// Reads in binary mode, so that bytes come back unchanged for comparison. A file that cannot be
// opened gives an empty string, not an exception.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(Services, AccountsKeepTheirPasswordsSecret) {
  const kvo::Fields ann{{"name", "ann"}, {"pass", kPassword}, {"email", "ann@example.org"}};
  EXPECT_EQ(account("register", ann, "wrong token"), AccountCode::BadRequest);
  EXPECT_EQ(account("register", ann), AccountCode::Success);
  // Names are compared without regard to case, so ANN collides with the ann registered above.
  EXPECT_EQ(account("register", {{"name", "ANN"}, {"pass", "x"}}), AccountCode::NameTaken);
  EXPECT_EQ(account("register", {{"name", "bob"}, {"pass", ""}}), AccountCode::BadPassword);
  // Whatever the registration form lets through is a name the service takes.
  EXPECT_EQ(account("register", {{"name", std::string(254, 'c')}, {"pass", kPassword}}), AccountCode::Success);
  // 254 characters is the longest name accepted, and one more is refused.
  EXPECT_EQ(account("register", {{"name", std::string(255, 'd')}, {"pass", kPassword}}), AccountCode::BadName);
  // A refused registration leaves no player behind: the lookup gives 0 for a name that nobody has.
  EXPECT_EQ(server->findPlayer("bob"), 0);
  EXPECT_EQ(tokenFor("ann", "guess"), "");
  // The quotes are taken as part of the name, and no account has such a name, so even the right
  // password yields no token.
  EXPECT_EQ(tokenFor("ann' OR '1'='1", kPassword), "");
  EXPECT_EQ(account("gm_login", {{"uid", "ann"}, {"pass", ""}}), AccountCode::WrongLogin);

  const std::string token = tokenFor("ann", kPassword);
  ASSERT_NE(token, "");
  // The scan runs after a login, so that a stored token would be found as well as a stored
  // password. The permissions must match exactly: read and write for the owner and nothing else.
  for (const auto& file : fs::directory_iterator(options().folder)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
    // The hash counts as a secret too, because a login sends the md5 of the password and not the
    // password itself.
    for (const std::string& secret : {std::string(kPassword), kvo::md5Hex(kPassword), token}) {
      EXPECT_EQ(contentsOf(file.path()).find(secret), std::string::npos) << file.path();
    }
  }

  // Recovery is signed with whatever session the game stored last, "0" before the first.
  EXPECT_EQ(account("reset_pass", {{"name", "ann"}}), AccountCode::BadRequest);
  EXPECT_EQ(account("reset_pass", {{"name", "ann"}}, "12345"), AccountCode::BadRequest);
  ASSERT_EQ(account("reset_pass", {{"name", "ann"}}, "0"), AccountCode::Success);
  // Only one reset succeeded, so the first entry of the outbox is its letter.
  const std::string letter = contentsOf(fs::directory_iterator(options().folder / "outbox")->path());
  // The recovery password is the last word of the letter. Taking exactly 12 characters leaves out
  // whatever follows it, such as a line end.
  const std::string recovery = letter.substr(letter.rfind(' ') + 1, 12);
  // Asking for recovery does not replace the password: the old one works until the recovery
  // password is used to set a new one.
  EXPECT_NE(tokenFor("ann", kPassword), "");
  // The recovery password goes in the place of the old one and as its md5, while the new password
  // is sent as it is.
  EXPECT_EQ(account("modify_pass", {{"name", "ann"}, {"old_pass", kvo::md5Hex(recovery)}, {"new_pass", "fresh"}}),
            AccountCode::Success);
  // A refused login yields an empty token, so the joined string is empty only if both passwords
  // are refused.
  EXPECT_EQ(tokenFor("ann", kPassword) + tokenFor("ann", recovery), "");
  EXPECT_NE(tokenFor("ann", "fresh"), "");
}

TEST_F(Services, DemoAndOperatorHaveOnlyThePasswordsTheyAreGiven) {
  // Before any reset the demo account cannot be entered, not even with an empty password.
  EXPECT_EQ(tokenFor("demo1", ""), "");
  const std::string first = server->resetDemoPassword();
  const Json::Value login = enter(tokenFor("demo1", server->resetDemoPassword()));
  // A reset replaces the password before it, so only the latest one works.
  EXPECT_EQ(tokenFor("demo1", first), "");
  // The demo player comes with the tutorial behind it, so its login is not reported as a new one.
  EXPECT_EQ(login["new_login"], 0);
  EXPECT_EQ(login["tutorial_process"], kTutorialEnd);

  Options withOperator = options();
  withOperator.operatorPassword = "op";
  // The new sandbox is built before the assignment destroys the old one. The client's ports must
  // then be read again, or it would go on calling the sandbox that is gone.
  server = std::make_unique<Sandbox>(withOperator);
  ports = server->ports();
  EXPECT_EQ(account("gm_login", {{"uid", text(id)}, {"pass", "no"}}), AccountCode::WrongLogin);
  EXPECT_EQ(account("gm_login", {{"uid", text(id)}, {"pass", "op"}}), AccountCode::Success);
}

// Once the free tries are used up, each wrong password doubles the wait: 1 second, then 2, then 4.
// The clock is moved to just before the end of a wait and then to its end, to pin both sides of
// the limit. A right password clears the count.
TEST_F(Services, WrongPasswordsMakeTheNextTryWaitLongerEachTime) {
  server->createPlayer("ann", kPassword, Stage::Named);
  const auto logIn = [&](const char* password) {
    return account("login", {{"name", "ann"}, {"pass", kvo::md5Hex(password)}});
  };
  for (int wrong = 0; wrong < LoginThrottle::kFreeTries; ++wrong) EXPECT_EQ(logIn("guess"), AccountCode::WrongLogin);
  // Even the right password waits its turn, so that it says nothing.
  EXPECT_EQ(logIn(kPassword), AccountCode::TooManyTries);
  server->advanceClock(1);
  EXPECT_EQ(logIn("guess"), AccountCode::WrongLogin);
  server->advanceClock(1);
  // One second of the two has passed. This refused try does not lengthen the wait, since one more
  // second is enough for the next.
  EXPECT_EQ(logIn("guess"), AccountCode::TooManyTries);
  server->advanceClock(1);
  EXPECT_EQ(logIn("guess"), AccountCode::WrongLogin);
  server->advanceClock(3);
  // Three seconds of the four have passed, and the last one makes the difference.
  EXPECT_EQ(logIn(kPassword), AccountCode::TooManyTries);
  server->advanceClock(1);
  EXPECT_EQ(logIn(kPassword), AccountCode::Success);
  // The success above cleared the count, so this wrong try is a free one again and the right
  // password follows without a wait.
  EXPECT_EQ(logIn("guess"), AccountCode::WrongLogin);
  EXPECT_EQ(logIn(kPassword), AccountCode::Success);
  // Another name is not held up.
  EXPECT_EQ(account("login", {{"name", "bob"}, {"pass", kvo::md5Hex("x")}}), AccountCode::WrongLogin);
}

// Whoever guesses from another address holds up only himself: the owner's right password still gets in.
TEST_F(Services, AGuesserElsewhereDoesNotLockTheOwnerOut) {
  server->createPlayer("ann", kPassword, Stage::Named);
  const auto logInFrom = [&](const char* from, const char* password) {
    const Json::Value reply =
        postFrom(from, ports.account, "login", {{"name", "ann"}, {"pass", kvo::md5Hex(password)}});
    // The default of -1 keeps a reply without an err from being read as 0, which is what a missing
    // member would convert to.
    return static_cast<AccountCode>(reply.get("err", -1).asInt());
  };
  // Twice the free tries guarantees that this address is being held up. The replies are not
  // checked here, as they change from a wrong login to a wait along the way.
  for (int wrong = 0; wrong < 2 * LoginThrottle::kFreeTries; ++wrong) logInFrom("127.0.0.2", "guess");
  EXPECT_EQ(logInFrom("127.0.0.2", kPassword), AccountCode::TooManyTries);
  EXPECT_EQ(logInFrom("127.0.0.1", kPassword), AccountCode::Success);
  // A third address has its own free tries, so an owner who mistypes once there can log in at
  // once.
  EXPECT_EQ(logInFrom("127.0.0.3", "typo"), AccountCode::WrongLogin);
  EXPECT_EQ(logInFrom("127.0.0.3", kPassword), AccountCode::Success);
  // The owner's successful logins in between clear nothing for the address that guessed.
  EXPECT_EQ(logInFrom("127.0.0.2", kPassword), AccountCode::TooManyTries) << "the guesser still waits";
}

TEST_F(Services, SessionsAreUnguessableAndEndWithTheNextLogin) {
  signIn();
  const std::string first = session;
  std::set<std::string> sessions;
  // Each round is a full login: the password buys a token, and entering with it gives a session.
  // The set drops duplicates, so 40 entries mean that no session was repeated.
  for (int login = 0; login < 40; ++login) sessions.insert(text(enter(tokenFor("ann", kPassword))["token"]));
  EXPECT_EQ(sessions.size(), 40u);
  // The protocol carries a signed 32-bit number, so half of them are negative.
  EXPECT_TRUE(std::ranges::any_of(sessions, [](const std::string& each) { return each.starts_with('-'); }));
  // If each sign is equally likely, 40 sessions of one sign come up once in 2^39 runs, so both
  // checks can be relied on.
  EXPECT_TRUE(std::ranges::any_of(sessions, [](const std::string& each) { return !each.starts_with('-'); }));
  const std::string last = session;
  // Only the session is swapped, while player and key stay the same, so the refusal can come from
  // nothing but the old session.
  session = first;
  EXPECT_EQ(code("get_player_info"), Code::BadSession);
  session = last;
  EXPECT_EQ(code("get_player_info"), Code::Success);
  // A key that is not the world's signs nothing, whichever service it goes to.
  key = "tolvar";
  EXPECT_EQ(code("get_player_info"), Code::BadSession);
  // The password is right, so the empty token shows that the account service checks the key as
  // well.
  EXPECT_EQ(tokenFor("ann", kPassword), "");
  EXPECT_EQ(post(ports.account, "outside_profile", {{"platform", "1"}, {"device", "0123456789"}})["err"],
            static_cast<int>(AccountCode::BadRequest));
}

TEST(SigningKey, IsMadeWithTheWorldAndKeptForItsOwnerOnly) {
  const tolvar::test::TempDir home;
  // The world folder does not exist yet: the call has to create it along with the file.
  const auto file = home.path() / "world" / Sandbox::kSigningKeyFile;
  const std::string key = worldSigningKey(file);
  EXPECT_THAT(key, testing::MatchesRegex("[a-z]{32}"));
  // The second call reads the stored key back. A fresh one here would make every client that has
  // the first key fail.
  EXPECT_EQ(worldSigningKey(file), key);
  EXPECT_NE(worldSigningKey(home.path() / "other" / Sandbox::kSigningKeyFile), key);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The folder needs the execute bit on top of read and write, since without it the owner could
  // not open the files inside.
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

// An outside identity is first bound to ann's account, used to log in as ann and unbound again.
// After that the same identity leads to an account of its own, where it cannot be unbound. The
// steps build on each other and on the session that the latest login left.
TEST_F(Services, OutsideIdentitiesLogInBindAndUnbind) {
  const std::string uid =
      text(post(ports.account, "outside_profile", {{"platform", "1"}, {"device", "0123456789"}})["uid"]);
  const kvo::Fields identity{{"sns_id", uid}, {"platform", "one"}, {"name", "Guest"}};
  signIn();
  const Uuid ann = id;
  kvo::Fields binding = identity;
  // The token is traded for no session here, so the session from signIn stays valid for the
  // requests that follow.
  binding.insert({{"token", tokenFor("ann", kPassword)}, {"uid", text(me().account)}});
  // The request is signed with 0 instead of the current session. It must be refused before the
  // real one below, which would otherwise find the identity bound.
  EXPECT_EQ(account("sns_bind", binding, "0"), AccountCode::StaleToken);
  EXPECT_EQ(account("sns_bind", binding, session), AccountCode::Success);
  EXPECT_EQ(post(ports.account, "get_sns_bind", binding)["err"], static_cast<int>(AccountCode::BadRequest));
  EXPECT_EQ(post(ports.account, "get_sns_bind", binding, session)["sns"][0]["platform"], "one");
  // Logging in with the identity now leads to ann's player. It also replaces the session, and the
  // unbinding below is signed with the new one.
  EXPECT_EQ(enter(text(post(ports.account, "sns_login", identity)["token"]))["user_id"].asInt64(), ann);
  EXPECT_EQ(account("sns_unbind", binding, session), AccountCode::Success);

  // The identity is free again, so this login makes a new account. The token and the account id in
  // the request must be replaced by those of that account.
  binding["token"] = text(post(ports.account, "sns_login", identity)["token"]);
  binding["uid"] = text(enter(binding["token"])["account_id"]);
  EXPECT_NE(id, ann);
  // This account has no password, so without the identity nobody could enter it again.
  EXPECT_EQ(account("sns_unbind", binding, session), AccountCode::LastWayIn);
}

TEST_F(Services, RefusesWrongChecksumsStaleSessionsAndOtherPlayersIds) {
  signIn();
  // The ids come from a player that really exists, so a refusal below is about whose they are and
  // not about an id that leads nowhere.
  const Player demo = server->player(server->findPlayer("demo1"));
  const std::string theirHero = text(demo.heroes[0].id);
  expectRefused(Code::NotFound, "get_player_backpack", {{"player_id", text(demo.id)}});
  expectRefused(Code::NotFound, "get_player_general", {{"player_id", text(demo.id)}});
  expectRefused(Code::NotFound, "del_general", {{"general_id", theirHero}});
  expectRefused(Code::NotFound, "battle_fight_start", {{"city_id", "101"}, {"general_id", theirHero}});
  expectRefused(Code::NotFound, "upgrade_building_level", {{"building_id", text(demo.buildings[2].id)}});
  expectRefused(Code::NotFound, "use_card", {{"treasure_id", text(demo.stacks[0].id)}});
  // Here the user id changes too, and ann's session does not belong to that user, so the session
  // check refuses before anything is looked up.
  expectRefused(Code::BadSession, "get_money", {{"user_id", text(demo.id)}, {"player_id", text(demo.id)}});
  expectRefused(Code::UnknownAction, "give_me_gold");

  // Copies only the client part of the fixture. The copy has the same player and session but its
  // own key, and both talk to the same server.
  Client forger = *this;
  forger.key = "forged";
  EXPECT_EQ(forger.code("get_money"), Code::BadSession);

  const std::string token = tokenFor("ann", kPassword);
  Client elsewhere = *this;
  // Entering from a second client replaces the session of this one, so from here on only the copy
  // can act.
  elsewhere.enter(token);
  expectRefused(Code::BadSession, "get_money");
  elsewhere.ok("get_money");
  server->dropSession(id);
  // 0 signs account requests before the first session, but it must not pass as a session of the
  // game once the real one is dropped.
  elsewhere.session = "0";
  EXPECT_EQ(elsewhere.code("get_money"), Code::BadSession);
  // The token was issued before the clock moves on by two days, 2 * 86400 seconds, and by then it
  // no longer lets anybody in.
  server->advanceClock(Seconds{2} * 86400);
  EXPECT_EQ(enter(token)["errorcode"], 1);
}

// Each value goes into all the fields at once and to every action in turn. A refusal is a fine
// answer, as is success; only a fault of the server or a zero code fails. The player is not
// restored between actions, so later ones also meet what earlier ones left behind.
TEST_F(Services, NoActionTripsOverMissingOrAbsurdFields) {
  signIn();
  const Player player = me();
  const auto names = {"type",
                      "num",
                      "quantity",
                      "position",
                      "typeid",
                      "item_key",
                      "classify",
                      "level",
                      "page",
                      "city_id",
                      "battle_id",
                      "state_id",
                      "general_id",
                      "other_id",
                      "index",
                      "array",
                      "id",
                      "result",
                      "pay_type",
                      "fight_type",
                      "building_id",
                      "friend_id",
                      "process",
                      "photo",
                      "switch",
                      "nickname",
                      "context",
                      "fight_id",
                      "buildings_id",
                      "treasure_id",
                      "skill_book_data",
                      "achievement_id",
                      "selected_general_id",
                      "soldier_keys",
                      "general_keys",
                      "search_name"};
  // Besides the limits of 32 and 64 bits there is a broken list with a byte that is not valid
  // UTF-8. The player's and a hero's own ids are real, and so reach fields that expect the id of
  // something else.
  for (const std::string& value :
       {std::string(), text(-1), text(1), text(2147483647), std::string("9223372036854775807"), std::string("1,,\xff"),
        text(id), text(player.heroes[0].id)}) {
    kvo::Fields fields;
    for (const char* name : names) fields[name] = value;
    for (const std::string& action : gameActionNames()) {
      // The empty value stands for a request with no extra fields at all, not for fields with
      // empty text.
      const Code result = code(action, value.empty() ? kvo::Fields{} : fields);
      EXPECT_TRUE(result != Code::ServerFault && result != Code{}) << action << " with " << value;
    }
  }
}

// Whatever the game can send to its server, the sandbox knows.
TEST(GameActions, AnswerEveryActionThatTheGameSends) {
  const auto known = gameActionNames();
  // Finds only names written as a literal in the call; group 1 is the name without its quotes.
  const std::regex sent(R"re((?:gameAction|forgeAction)\("(\w+)"\))re");
  int found = 0;
  for (const auto& file : fs::directory_iterator(tolvar::test::sourceDir() / "src/net/requests")) {
    const std::string code = contentsOf(file.path());
    for (std::sregex_iterator match(code.begin(), code.end(), sent), end; match != end; ++match, ++found) {
      const std::string action = (*match)[1];
      // Skipped, but still counted in found, because the loop's step runs on continue.
      if (action == "login_t") continue;
      EXPECT_THAT(known, testing::Contains(action)) << file.path().filename();
    }
  }
  // Without a lower bound the test would pass with nothing compared if the calls were written
  // differently and the pattern matched none.
  EXPECT_GT(found, 130);
}

TEST_F(Services, EveryCodeHasATip) {
  const std::string header = contentsOf(tolvar::test::sourceDir() / "sandbox/state/refusal.h");
  // The place of this enum in the text divides the header: numbers before it are looked up in one
  // table, numbers after it in the other.
  const std::size_t accountCodes = header.find("enum class AccountCode");
  const std::regex enumerator(R"((\w+) = (\d+),)");
  int checked = 0;
  for (std::sregex_iterator match(header.begin(), header.end(), enumerator), end; match != end; ++match, ++checked) {
    if ((*match)[1] == "Success") continue;
    // The match position is signed and the offset unsigned; cmp_less compares their values without
    // converting one to the other.
    const char* table = std::cmp_less(match->position(), accountCodes) ? "ErrorTip.ini" : "ErrorTipServers.ini";
    // The line break in front keeps a number from matching the end of a longer one: 14 is not
    // found in a line that starts with 114.
    EXPECT_THAT(contentsOf(tolvar::test::contentDir() / "ini" / table), HasSubstr("\n" + (*match)[2].str() + "=\""));
  }
  EXPECT_GT(checked, 50);
}

TEST_F(Services, UpdatesListAndServeOnlyTheirOwnFolder) {
  const fs::path updates = options().folder / "updates";
  fs::create_directories(updates / "ini");
  std::ofstream(updates / "ini/a.ini") << "first";
  // The link lies inside the folder but points to a file outside it, so it may be neither listed
  // nor served.
  fs::create_symlink(options().folder / "world.db", updates / "link");
  const auto check = [&] { return post(ports.update, "update", {{"game_ver", "100"}}, "12345"); };
  const Json::Value before = check();
  const std::string list = updater::base64Decode_E(text(before["list"]));
  EXPECT_TRUE(list.starts_with("KVOFLST"));
  // The name is stored behind its length: ini/a.ini has 9 characters, so the byte 9 and the name
  // make up the 10 bytes compared.
  EXPECT_EQ(list.substr(11, 10), "\x09ini/a.ini");
  EXPECT_THAT(list, Not(HasSubstr("link")));
  EXPECT_EQ(before["app_ver"], 100);
  std::ofstream(updates / "ini/a.ini") << "second";
  // The name is the same and only the contents differ, so the list has to depend on what is in the
  // files.
  EXPECT_NE(check()["list"], before["list"]);

  const auto download = [&](const std::string& name) {
    std::string unused;
    const fs::path file = home.path() / "download";
    const int result =
        kvo::KVOCurl().sendAndSave(text(before["url"]) + "/" + name, ports.update, {}, "update", unused, file);
    return result == kvo::KVOCurl::kSuccess ? contentsOf(file) : "refused";
  };
  EXPECT_EQ(download("ini/a.ini"), "second");
  // %2e is an encoded dot, so these paths climb out of the folder once decoded. Both lead to
  // world.db, which exists, so the refusal is not for want of a file. The last name is a folder.
  for (const char* name : {"link", "%2e%2e/world.db", "ini/%2e%2e/%2e%2e/world.db", "/etc/passwd", "ini"}) {
    EXPECT_EQ(download(name), "refused") << name;
  }
}

TEST_F(Services, PaymentCreditsEachOrderOnceAndDoublesTheFirst) {
  signIn(Stage::Graduate);
  // Signed with the session, which never travels in the clear.
  const auto pay = [&](const char* order, const char* pack, const std::string& as) {
    return post(ports.payment, "billing_v4/complete.php",
                {{"uid", text(id)}, {"sid", "1"}, {"product", pack}, {"order", order}}, as)["err"]
        .asInt();
  };
  const int cash = me().cash;
  EXPECT_EQ(ok("get_player_money_pack_info")["is_first_pay"], true);
  EXPECT_NE(pay("a", "1", "1"), 0);
  // Neither refusal may use up the order: a is paid for successfully below.
  EXPECT_NE(pay("a", "99", session), 0);
  for (const char* order : {"a", "a", "b"}) EXPECT_EQ(pay(order, "1", session), 0);
  const Json::Value player = ok("get_player_info")["player"];
  // Order a gives 60 doubled to 120, its repeat gives nothing although it is answered with
  // success, and b gives a plain 60.
  EXPECT_EQ(player["money"], cash + 120 + 60);
  // Only what was paid for counts here, 60 for each of two orders, without the first bonus. The
  // VIP level follows from this sum.
  EXPECT_EQ(player["buy_money"], 120);
  EXPECT_EQ(player["vip"], 1);
  EXPECT_EQ(ok("get_player_money_pack_info")["is_first_pay"], false);
}

TEST_F(Services, FaultsApplyToTheNextRequestsOfOneAction) {
  signIn();
  const int awards = me().daily.onlineAwards;
  // Makes an award due, so that a claim fails only because of the fault injected for it.
  server->advanceClock(Seconds{300} * awards);
  server->clearRequests();
  // Faults for one action queue up and are used in the order they were injected: two refusals,
  // then the HTTP error, then the lost reply.
  server->inject("get_online_award", Fault::refuse(14), 2);
  server->inject("get_online_award", Fault::httpError());
  server->inject("get_online_award", Fault::loseReply());
  // A request for another action uses up none of them.
  ok("get_money");
  for (int time = 0; time < 2; ++time) expectRefused(Code::NotEnoughCoin, "get_online_award");
  for (int time = 0; time < 2; ++time) EXPECT_TRUE(send("get_online_award").isNull());
  // The client saw no reply either time, but only the request whose reply was lost was carried
  // out, so one award is gone and not two.
  EXPECT_EQ(me().daily.onlineAwards, awards - 1);
  // Two refusals, one HTTP error and one lost reply: requests that a fault stopped are recorded
  // too.
  EXPECT_EQ(server->requests("get_online_award").size(), 4u);

  server->inject(Sandbox::kAnyAction, Fault::garble());
  EXPECT_THROW(send("get_money"), std::runtime_error);

  // A hang injected behind another fault holds the request after that fault's, and is counted only while it holds.
  server->inject(Sandbox::kAnyAction, Fault::refuse(14));
  server->inject("set_tutorial_process", Fault::hang());
  expectRefused(Code::NotEnoughCoin, "set_tutorial_process", {{"process", "4"}});
  EXPECT_EQ(server->hungRequests(), 0);
  // The request gets no answer until it is released, so it has to run on another thread.
  auto reply = std::async(std::launch::async, [&] { return code("set_tutorial_process", {{"process", "4"}}); });
  while (server->hungRequests() == 0) std::this_thread::yield();
  // The held request has not been carried out yet, so the tutorial is unchanged.
  EXPECT_EQ(me().tutorial, kTutorialEnd);
  // The release has to come before reply.get(), which waits for the answer.
  server->releaseHung();
  EXPECT_EQ(reply.get(), Code::Success);
  EXPECT_EQ(me().tutorial, 4);
  EXPECT_EQ(server->hungRequests(), 0);
}

// Players stay decoded between requests; every change is written through, and a second sandbox on the same file is
// heard of.
TEST_F(Services, KeptPlayersAreWrittenThroughAndReadAgainAfterAnotherSandboxWrites) {
  signIn();
  edit([](Player& player) { player.coin = 123; });
  // Makes the first sandbox use the player, so that it has a decoded copy that the other sandbox's
  // write below must replace.
  ok("get_money");
  Sandbox other(options());
  EXPECT_EQ(other.player(id).coin, 123);
  other.editPlayer(id, [](Player& player) { player.coin = 456; });
  EXPECT_EQ(ok("get_money")["coin"].asInt(), 456);
  // Compares the whole player, so that no other field drifts apart between the two.
  EXPECT_EQ(other.player(id), me());
}

TEST_F(Services, SaysWhyItCannotStart) {
  const auto failure = [](const Options& bad) -> std::string {
    try {
      Sandbox unused(bad);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    // Reached only if the sandbox starts; the empty text then fails the checks for a reason.
    return "";
  };
  Options busy = options();
  // The fixture's own server is still listening on this port.
  busy.ports.game = ports.game;
  EXPECT_THAT(failure(busy), HasSubstr("port " + text(ports.game)));
  Options empty = options();
  empty.contentRoot = home.path();
  EXPECT_THAT(failure(empty), HasSubstr("no game tables"));
  Options damaged = options();
  damaged.folder = home.path();
  std::ofstream(home.path() / "world.db") << std::string(500, 'x');
  EXPECT_THAT(failure(damaged), HasSubstr("world.db"));
  // A file that cannot be read as a world is left as it was, not replaced by a new one.
  EXPECT_EQ(contentsOf(home.path() / "world.db"), std::string(500, 'x'));
}

}  // namespace
}  // namespace sandbox::test
