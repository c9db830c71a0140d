// Every request against the one table of what it must send and hand over.

#include <random>
#include <regex>
#include <sstream>

#include "data/building_state.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "data/uuid_mapping_table.h"
#include "net/json.h"
#include "net/player_scope.h"
#include "net/result_code.h"
#include "platform/md5.h"
#include "platform/user_preferences.h"
#include "tests/net/gateway_fixture.h"
#include "tests/net/request_table.h"
#include "tests/support/raw_listener.h"

namespace tolvar::test {
namespace {

// What a row's `wire` text says the request must look like. The first word is the listener, the
// second the action, and the others are fields or marks. "game buy P type=3" means the action buy
// at the game listener with player_id, type and, added by the constructor, user_id.
struct Wire {
  explicit Wire(const std::string& description) {
    std::istringstream words(withUuids(description));
    words >> listener >> action;
    // A lone slash stands for an empty action, because a stream of words cannot hold an empty one.
    if (action == "/") action.clear();
    for (std::string word; words >> word;) read(word);
    // The device fields mark a request in the account style. Even at the game listener such a
    // request carries no user_id and is answered with "err" instead of "errorcode".
    const bool accountStyle = fields.contains("dev_ver");
    atGameServer = listener == "game" && !accountStyle;
    // This runs after all the words are read, since only then is it known whether the device
    // fields are there. It replaces any user_id the row gave.
    if (atGameServer && action != "login_t") fields["user_id"] = kUserId;
  }

  void read(const std::string& word) {
    const std::string name = word.substr(0, word.find('='));
    // In a word without "=", find gives npos, and npos + 1 wraps round to 0, so the name and the
    // value are both the whole word.
    const std::string value = word.substr(word.find('=') + 1);
    if (word == "A")
      return fields.insert(
          {{"ver", "1.0"}, {"game", "21"}, {"channel", "chan"}, {"dev", "android"}, {"dev_ver", "17"}});
    if (word == "P") return read(withUuids("player_id=#9"));
    if (word == "nosession") return token.clear();
    // These two are no fields: http=5 changes the code expected after a bad HTTP status, and
    // down=5 the one expected when no connection can be made.
    if (name == "http" || name == "down") {
      (name == "http" ? httpErrorCode : downCode) = std::stoi(value);
    } else {
      fields[name] = value;
    }
  }

  // The signature is the MD5 of the action, each name followed by its value, the session token and
  // the signing key. For the action x with b=2 and a=1 the text begins "xa1b2". A request without
  // fields carries no signature.
  std::map<std::string, std::string> signedFields() const {
    std::string text = action;
    for (const auto& [name, value] : fields) text += name + value;
    auto all = fields;
    if (!all.empty()) all["cs"] = kvo::md5Hex(text + token + kSigningKey);
    return all;
  }

  std::string listener, action, token = kSessionNumber;
  // The map keeps the names sorted, and the signature depends on that order; the order of the
  // words in the row does not matter.
  std::map<std::string, std::string> fields;
  bool atGameServer = false;
  int httpErrorCode = -1, downCode = 254;
};

/// The reply that a row's `success` describes: each member that it names gets a number of its own.
struct NamedReply {
  // A name written as "+name" is put into the reply but struck from the expected text: the server
  // sends it and the callback must not hand it over.
  explicit NamedReply(const std::string& success)
      : expected(std::regex_replace(success, std::regex(R"( ?\+\w+)"), "")) {
    // A member name starts with a small letter, has at least two characters and is not followed by
    // a colon. In "Coin=coin" only the second word counts: the reply gets coin 5001, play reports
    // "Coin=5001", and withNames turns that back into "Coin=coin".
    static const std::regex kMember(R"((^|[ :=+\[])([a-z]\w+)\b(?!:))");
    for (std::sregex_iterator it(success.begin(), success.end(), kMember), end; it != end; ++it) {
      const std::string name = (*it)[2];
      // Literals are not members, and a name that occurs twice keeps its first number, so the
      // reply never holds the same member twice.
      if (name == "record" || name == "null" || name == "true" || name == "false" || numbers.contains(name)) continue;
      // The numbers run 5001, 5002 and so on. Being equally long, none of them is part of another
      // when withNames looks for them.
      const std::string number = std::to_string(5001 + numbers.size());
      numbers[name] = number;
      // Each member brings its own leading comma, so the text can follow directly after the code
      // member of a reply.
      members += ",\"" + name + "\":" + number;
    }
  }

  std::string withNames(std::string data) const {
    // Single quotes round a number go with it, so a row can be written the same way whether the
    // number is handed over bare or as quoted text.
    for (const auto& [name, number] : numbers) data = std::regex_replace(data, std::regex("'?" + number + "'?"), name);
    return data;
  }

  std::string expected, members;
  std::map<std::string, std::string> numbers;
};

// One figure of the player's record with its reader and writer, so that play and cachedState can
// go through them all in a loop.
struct Figure {
  const char* name;
  int (PlayerState::*get)() const;
  void (PlayerState::*set)(int);
};
// This lies well below 5001, so a figure set from a NamedReply cannot be taken for one that was
// left alone.
constexpr int kUntouched = 100;
constexpr Figure kFigures[] = {
    {"Coin", &PlayerState::getCoin, &PlayerState::setCoin},
    {"Gold", &PlayerState::getGold, &PlayerState::setGold},
    {"Food", &PlayerState::getProvisions, &PlayerState::setProvisions},
    {"Cash", &PlayerState::getCash, &PlayerState::setCash},
    {"Prestige", &PlayerState::getPrestige, &PlayerState::setPrestige},
    {"Spirit", &PlayerState::getSpirit, &PlayerState::setSpirit},
    {"Stones", &PlayerState::getPureSpirit, &PlayerState::setPureSpirit},
    {"Soldiers", &PlayerState::getSoldierCount, &PlayerState::setSoldierCount},
    {"Heroes", &PlayerState::getHeroCount, &PlayerState::setHeroCount},
    {"Bag", &PlayerState::getPackageCount, &PlayerState::setPackageCount},
    {"Free", &PlayerState::getPackageRemainCount, &PlayerState::setPackageRemainCount},
    {"Tavern", &PlayerState::getRefreshHeroCount, &PlayerState::setRefreshHeroCount},
    {"Academy", &PlayerState::getRefreshBookCount, &PlayerState::setRefreshBookCount},
};

class AllRequests : public GatewayTest {
 protected:
  using Outcome = std::pair<int, std::string>;

  /// The code and data of the one callback, followed by the player's figures that changed.
  Outcome play(const RequestRow& row) {
    // Kept, since a log-in lets go of the cached record.
    const engine::Retained<PlayerState> player = state().getPlayerState();
    // Every row starts from the same figures; otherwise a change made by one row would be reported
    // again for the next.
    for (const Figure& figure : kFigures) {
      if (player) (player->*figure.set)(kUntouched);
    }
    std::vector<Outcome> calls;
    // A start that returns 1 has sent its request. The callback is expected only while settling,
    // and the vector shows whether it came once, twice or not at all.
    EXPECT_EQ(row.start([&](int code, std::string data) { calls.emplace_back(code, data); }), 1);
    settle();
    EXPECT_EQ(calls.size(), 1u) << row.wire;
    // With no callback this makes an empty outcome, so that calls[0] exists and the caller's
    // comparison can still run after the failure is recorded.
    calls.resize(1);
    std::string& data = calls[0].second;
    // Changes are added in the order of kFigures, parted by blanks, for example "Coin=5001
    // Gold=5002". Rows must list them in that order.
    for (const Figure& figure : kFigures) {
      if (!player || (player->*figure.get)() == kUntouched) continue;
      data += (data.empty() ? "" : " ") + std::string(figure.name) + "=" + std::to_string((player->*figure.get)());
    }
    // The posts are taken before the repeated log-in below, whose own traffic would otherwise be
    // counted as the row's.
    posts_ = takePosts();
    if (Wire(row.wire).action == "login_t") {
      logIn();
      // A log-in forgets the player, whom the rows after it need.
      if (player) loadPlayer("");
    }
    return calls[0];
  }

  /// Starts with empty caches, in which the first new uuid gets the client id 10.
  void forgetServerState() {
    UuidMappingTable::purge();
    // Client ids are given in the order in which uuids are first seen. Registering the known ones
    // again from 1 upwards keeps them the same for every row, whatever the rows before have
    // loaded.
    for (int id = 1; id <= kLocalPlayer; ++id) UuidMappingTable::sharedMappingTable()->toUuid32(kUuidBase + id);
    state().getMapPlayerBuildingList()->clear();
  }

  std::vector<std::pair<std::string, Post>> posts_;
};

TEST_F(AllRequests, SendTheirFieldsAndHandOverWhatTheServerGrants) {
  // A row dropped from the table would otherwise go unnoticed, since the loop checks just what is
  // there.
  ASSERT_EQ(requestTable().size(), 158u);
  loadPlayer(R"("id":#9)");
  for (const RequestRow& row : requestTable()) {
    SCOPED_TRACE(row.wire);
    const Wire wire(row.wire);
    const NamedReply reply(row.success);
    forgetServerState();
    // The game server reports success as errorcode 2, the account services as err 0. For the
    // members coin and gold the body is {"errorcode":2,"coin":5001,"gold":5002}.
    answerWith((wire.atGameServer ? R"({"errorcode":2)" : R"({"err":0)") + reply.members + "}");
    const auto [code, data] = play(row);

    // Stopping here keeps the next lines from reading a post that does not exist, and catches a
    // request that is sent twice.
    ASSERT_EQ(posts_.size(), 1u);
    EXPECT_EQ(posts_[0].first, wire.listener);
    EXPECT_EQ(posts_[0].second.action, wire.action);
    EXPECT_EQ(posts_[0].second.fields, wire.signedFields());
    // A row without an action expects -1 even for this well-formed answer.
    EXPECT_EQ(code, wire.action.empty() ? -1 : wire.atGameServer ? 2 : 0);
    EXPECT_EQ(reply.withNames(data), reply.expected);
  }
}

TEST_F(AllRequests, PassARefusalOnAndIgnoreItsMembers) {
  loadPlayer();
  // Keyed by action: the requests whose refusal gives something other than code 77 with the row's
  // failure text.
  const std::map<std::string, Outcome> exceptions = {
      {"", {-1, ""}},
      {"complete_refinement", {77, "{errorcode:'77'}"}},
      {"fight_with_npc", {77, "record {} record record [] [] 5001 5002"}},
      // A failed roll is paid for, and the reply says what is left.
      {"strengthen_equipment", {77, "Coin=5001"}},
  };
  for (const RequestRow& row : requestTable()) {
    const Wire wire(row.wire);
    if (wire.listener == "update") continue;  // It has no way to refuse.
    answerWith((wire.atGameServer ? R"({"errorcode":77)" : R"({"err":77)") + NamedReply(row.success).members + "}");
    EXPECT_EQ(play(row), exceptions.contains(wire.action) ? exceptions.at(wire.action) : Outcome(77, row.failure))
        << row.wire;
  }
}

TEST_F(AllRequests, ReportUnreadableRepliesHttpErrorsAndARefusedConnection) {
  loadPlayer();
  // A reply without its code member reads as no answer at all.
  for (const char* body : {"", R"({"errorcode":2,"err":0,"coin":)", "[2]", "2", "<html>", "{}", R"({"coin":1})"}) {
    for (const RequestRow& row : requestTable()) {
      answerWith(body);
      // The update request reports 0 here too, as it has no code for a failure; its failure text
      // is compared all the same.
      EXPECT_EQ(play(row), Outcome(Wire(row.wire).listener == "update" ? 0 : -1, row.failure)) << row.wire << body;
    }
  }
  // Only a 200 is an answer: a redirection that is not followed is as much a failure as an error.
  for (const int status : {500, 302, 204}) {
    for (const RequestRow& row : requestTable()) {
      // The body is a good one, so nothing but the status can be the reason for the failure.
      answerWith(R"({"errorcode":2,"err":0})", status);
      EXPECT_EQ(play(row), Outcome(Wire(row.wire).httpErrorCode, row.failure)) << row.wire << status;
    }
  }
  // This has to come last, since nothing answers from here on. Each row now expects its downCode,
  // which is 254 unless the row names another.
  stopListening();
  for (const RequestRow& row : requestTable())
    EXPECT_EQ(play(row), Outcome(Wire(row.wire).downCode, row.failure)) << row.wire;
}

// Every list and object that some request reads, with ids that the tables lack among them.
std::string everyContainer() {
  // The marks #1 to #9 stand for uuids, so the text is no JSON until withUuids has gone over it.
  // Each user does that before parsing.
  const std::string hero = R"({"general_id":#1,"general_type":800003,"general_level":3,"general_phy":4,"equip_phy":1,
      "equip_hp":2,"rank":1,"general_skill_set":[{"skill_id":1}],"equip_list":[{"equip_id":#2,"equip_type":421001},
      {"equip_id":#3,"equip_type":429999}]})";
  // The same lists come once as arrays and once as texts under #1, where one text breaks off after
  // "[11,".
  const std::string army =
      R"({"type":[11,99],"arraydata":[5],"battlearray_set":[#1,#2],"#1":{"type":"[11,","arraydata":""}})";
  const std::string entries =
      R"([{"id":#1,"key":#1,"other_id":#1,"player_id":#1,"rank":1,"type":5,"status_id":1,"count":1,
      "time":1,"item_id":1,"equip_id":1,"treasure_id":1,"s":[{"server_id":1}],"addition":{"result":1,"level_down_building":3}}])";
  const std::string wounded =
      R"("soldier_set":[{"type":11,"num":1}],"general_set":[{"general_id":#1,"phy":1,"level":1}])";
  std::string members = R"(,"player":{"id":#9,"level":1,"coin":1,"vip_info":{"tavern_refresh":1}},"soul_cost":1,
      "coin_free":1,"food_free":1,"vip_food_free":1,"effect":1,"building_id":#7,"generals":[1],"add_equip":[[421001,1],[1]],
      "building_level_down":[[#1,1],[#2]],"award_list":[1],"player_soldier":{"soldier_set":[12],"12":1},
      "#1":{"type":8,"level":1,"general_set":[1],"1":1},
      "player_building":{"building_set":[#1,#2,#3,#4,#5,#6],"#1":{"type":1,"level":1},"#2":{"type":11,"soldier_set":[11],
      "11":{"num":1}},"#3":{"type":10,"battlearray_set":[{"general_id":#1}]},"#4":{"type":9,"skill_list":[1]},"#5":{"type":77}},
      "buildings":[{"building_id":#1},{"building_id":#4},{"building_id":#2,)" +
                        wounded + "}]";
  members +=
      R"(,"player_general":{"general_set":[#1,#2],"#1":)" + hero + R"(},"battle_city":{"defend_general":)" + hero + "}";
  // Gives several members the same value, because the requests look for the same kind of content
  // under different names.
  const auto add = [&](const std::string& names, const std::string& value) {
    std::istringstream words(names);
    for (std::string name; words >> name;) members += ",\"" + name + "\":" + value;
  };
  add("general other_general npc_general my_general", hero);
  add("general_rank", "[" + hero + "]");
  add("player_battlearray other_battlearray npc_battlearray", army);
  add("sns server status complete_list info photo skillbooks detail players list items equips treasures friends mail "
      "announcements msgs shop_info packs player_status battles cities left right top_five_list state_info "
      "battle_array",
      entries);
  return members;
}

/// The value as text, with `bad` in place of whatever lies at `depth` or, for depth 0, of every number and text.
std::string spoil(Json value, int depth, const std::string& bad, int level = 0) {
  // The root is never replaced, so the result is still an object. Without the first test, depth 0
  // would match the root at once.
  if (level > 0 && level == depth) return bad;
  // Texts go back without escaping, so the source must hold none with a quotation mark or a
  // backslash in it.
  if (!value.isObject() && !value.isArray()) return depth == 0 ? bad : '"' + value.text() + '"';
  std::string inside;
  for (const Json item : value.items()) inside += "," + spoil(item, depth, bad, level + 1);
  for (const auto& [name, member] : value.members())
    inside += ",\"" + name + "\":" + spoil(member, depth, bad, level + 1);
  // Takes off the comma before the first entry. For an empty container there is nothing to erase,
  // which is allowed at position 0.
  inside.erase(0, 1);
  return value.isObject() ? "{" + inside + "}" : "[" + inside + "]";
}

// Half of this is the sanitizers' to see.
TEST_F(AllRequests, SurviveMembersOfAnyKindAndSize) {
  // The first spoils nothing. The others put into every number and text the largest 32-bit
  // integer, an integer that 64 bits cannot hold, and a number far beyond any integer type.
  std::vector<std::pair<int, std::string>> spoilers = {
      {-1, ""}, {0, "2147483647"}, {0, "-99999999999999999999"}, {0, "1e300"}};
  for (int depth = 1; depth <= 4; ++depth) {
    // Five wrong values at four depths and the four spoilers above make 24 rounds through the
    // whole table.
    for (const char* bad : {"null", "2147483647", "\"x\"", "[[],{}]", "{\"a\":[]}"}) spoilers.emplace_back(depth, bad);
  }
  const JsonDocument sound(withUuids(R"({"type":3)" + everyContainer() + "}"));
  ASSERT_TRUE(sound.root());
  for (const auto& [depth, bad] : spoilers) {
    std::string members = spoil(sound.root(), depth, bad);
    // The outer braces come off, since accept takes bare members.
    members = members.substr(1, members.size() - 2);
    for (const RequestRow& row : requestTable()) {
      const Wire wire(row.wire);
      accept(members);
      // Only the code is compared. A member of the wrong kind must not turn an accepted request
      // into a failure, but what is handed over then is left open.
      EXPECT_EQ(play(row).first, wire.action.empty() ? -1 : wire.atGameServer ? 2 : 0) << row.wire << " with " << bad;
    }
  }
}

// A failure after a success hands over empty data, as after any other failure, and not what the success cached.
TEST_F(AllRequests, HandEmptyDataOnAFailureThatFollowsASuccess) {
  loadPlayer();
  const JsonDocument full(withUuids(R"({"type":3)" + everyContainer() + "}"));
  ASSERT_TRUE(full.root());
  // Numbers as texts, which every request reads as well.
  std::string members = spoil(full.root(), -1, "");
  members = members.substr(1, members.size() - 2);
  for (const RequestRow& row : requestTable()) {
    const Wire wire(row.wire);
    accept(members);
    // The outcome does not matter here: this call is made to fill whatever the request caches, so
    // that a leftover would show in the next one.
    play(row);
    answerWith("");
    EXPECT_EQ(play(row), Outcome(wire.listener == "update" ? 0 : -1, row.failure)) << row.wire;
  }
}

std::string nestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The size of the whole list: 32 fixed forms come first, and seeded mutations fill up the other
// 58.
constexpr std::size_t kBrokenBodies = 90;
/// The requests are played in this many groups, each in a process of its own.
constexpr int kShards = 4;

/// Broken forms of a good reply: cut short, of the wrong kinds, huge, deep, not UTF-8, and then seeded mutations.
std::vector<std::string> brokenBodies(const std::string& good, std::mt19937& dice) {
  std::vector<std::string> bodies = {
      "", "{}", "null", "[]", "\"2\"", "2", "{\"errorcode\":2,\"err\":0", "\xef\xbb\xbf"};
  // Cuts at eighths: a reply of 80 bytes is cut to 10, 20, 30, 50 and 70.
  for (const std::size_t part : {1, 2, 3, 5, 7}) bodies.push_back(good.substr(0, good.size() * part / 8));
  bodies.push_back(good.substr(0, good.size() - 1));
  for (const char* code : {"\"2\"", "null", "2.5", "[2]", "{}", "99999999999", "-1", "true"}) {
    // Only the code's value changes and the members stay good, so the code alone decides whether
    // the reply counts as an answer.
    bodies.push_back(std::regex_replace(good, std::regex(R"(("errorcode"|"err"):-?\d+)"), "$1:" + std::string(code)));
  }
  // Without its braces the good reply can take one more member and still be a whole object.
  const std::string inside = good.substr(1, good.size() - 2);
  bodies.push_back(good + std::string(50'000, ' '));
  bodies.push_back("{" + inside + ",\"x\":\"" + std::string(900'000, 'x') + "\"}");
  bodies.push_back("{" + inside + ",\"x\":" + nestedArrays(100'000) + "}");
  bodies.push_back("{" + inside + ",\"x\":" + nestedArrays(1'000) + "}");
  bodies.push_back(std::regex_replace(good, std::regex(R"(:(\d+))"), ":\"\xff\xfe\xc0\x80$1\""));
  bodies.push_back(std::regex_replace(good, std::regex(R"(:(\d+))"), ":[$1]"));
  bodies.push_back(std::regex_replace(good, std::regex(R"(:(\d+))"), ":-$1"));
  // 5001 becomes 5001e400, which is proper JSON but more than a double can hold.
  bodies.push_back(std::regex_replace(good, std::regex(R"(:(\d+))"), ":$1e400"));
  // The zero byte is added as a character, because as a string literal it would end at once and
  // add nothing.
  bodies.push_back(good.substr(0, good.size() / 2) + '\0' + good.substr(good.size() / 2));
  bodies.push_back(good + good);
  constexpr std::string_view kSpecials = "{}[]\",:\\-0123456789.eE \x00\xff";
  while (bodies.size() < kBrokenBodies) {
    std::string body = good;
    // One to four changes are made to a fresh copy of the good reply. An erasure can leave the
    // body empty, and the loop must then stop, as the next position is taken modulo the size.
    for (int change = 1 + static_cast<int>(dice() % 4); change > 0 && !body.empty(); --change) {
      // The generator is used directly with a modulus. Its numbers are fixed by the standard,
      // while those of the library's distributions are not, so a seed gives the same bodies
      // everywhere.
      const std::size_t at = dice() % body.size();
      // At most 8 bytes, and never past the end: at position 7 of 10 the length is 1 to 3.
      const std::size_t length = 1 + dice() % std::min<std::size_t>(8, body.size() - at);
      switch (dice() % 4) {
        case 0:
          body[at] = kSpecials[dice() % kSpecials.size()];
          break;
        case 1:
          body.erase(at, length);
          break;
        case 2:
          body.insert(at, body.substr(at, length));
          break;
        default:
          body.insert(at, 1, kSpecials[dice() % kSpecials.size()]);
          break;
      }
    }
    bodies.push_back(body);
  }
  return bodies;
}

/// Whole HTTP replies that are broken as HTTP, around a good body; those marked true must fail.
std::vector<std::pair<std::string, bool>> brokenHttp(const std::string& body) {
  // The right length, for the replies that are broken in some other way. Those marked false may be
  // taken or refused, as with a Content-Length of 3, after which only three bytes of the body
  // count.
  const std::string length = std::to_string(body.size());
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  return {
      {ok + "Content-Length: 99999999999999999999999\r\n\r\n" + body, true},
      {ok + "Content-Length: " + std::to_string(body.size() + 100) + "\r\n\r\n" + body, true},
      {ok + "Content-Length: -5\r\n\r\n" + body, true},
      {ok + "Content-Length: 1x\r\n\r\n" + body, true},
      {"HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/\r\nContent-Length: " + length + "\r\n\r\n" + body, true},
      {"HTTP/1.1 301 Moved\r\nContent-Length: " + length + "\r\n\r\n" + body, true},
      {ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + body, true},
      {ok + "Transfer-Encoding: chunked\r\n\r\n5\r\n" + body.substr(0, 5) + "\r\n", true},
      {"garbage\r\n\r\n" + body, true},
      {body, true},
      {"", true},
      {ok, true},
      {ok + "Content-Length: " + length + "\r\n", true},
      {ok + "X-Long: " + std::string(200'000, 'a') + "\r\n\r\n" + body, false},
      {ok + "Content-Length: " + length + "\r\nContent-Length: 3\r\n\r\n" + body, false},
      {"HTTP/1.1 200 OK\nContent-Length: " + length + "\n\n" + body, false},
      {ok + "Content-Length: 3\r\n\r\n" + body, false},
      {"HTTP/1.1 999 What\r\n\r\n" + body, true},
  };
}

// Any of the broken replies gives exactly one callback with a failure or a valid success; a failure hands over what
// the table says and leaves every cached record as it was. Each case starts from a cache in which every container
// is full. TOLVAR_SEED changes the mutations.
class BrokenReplies : public AllRequests, public testing::WithParamInterface<int> {
 protected:
  /// Fills every cached container from one reply that `serve` puts up, and keeps what the loaders hand over.
  void fillCache(const std::function<void(const std::string& body)>& serve) {
    // The document is a temporary that lives to the end of this statement. That is enough, as
    // spoil returns text of its own.
    std::string members = spoil(JsonDocument(withUuids(R"({"type":3)" + everyContainer() + "}")).root(), -1, "");
    // A broken reply may have ended the session: the same reply opens it again.
    serve(withUuids(R"({"errorcode":2,"err":0,"user_id":#9,"account_id":#8,"token":)") + kSessionNumber + "," +
          members.substr(1));
    // What an earlier fill kept is let go first, or the lists would grow with every refill and go
    // on showing containers that the cache no longer uses.
    dictionaries_.clear();
    arrays_.clear();
    soldiers_ = nullptr;
    formations_ = nullptr;
    domains_ = nullptr;
    const auto keep = [this](engine::Object* container) {
      if (auto* dictionary = dynamic_cast<engine::Dictionary*>(container)) dictionaries_.emplace_back(dictionary);
      if (auto* array = dynamic_cast<engine::Array*>(container)) arrays_.emplace_back(array);
    };
    // Called before the log-in and again after it, so that the loaders find the test's listener
    // whatever the log-in did to these preferences.
    const auto chooseServer = [this] {
      kvo::UserPreferences::putString("url", "127.0.0.1");
      kvo::UserPreferences::putInt32("port", listenerPorts().front());
    };
    chooseServer();
    // The log-in must come first because it forgets the player; done later, it would empty what
    // the other loaders had filled.
    load(keep, &GameState::doLogin_t, "t");
    kvo::UserPreferences::putInt64("uuid", std::stoll(kUserId));
    chooseServer();
    load(keep, &GameState::doLoadInfoPlayer);
    load(keep, &GameState::doLoadInfoPlayerHeroList);
    load(keep, &GameState::doLoadInfoPlayerBuilding);
    // The hospital's harvest brings its wounded.
    load(keep, &GameState::doBuildingHarvest, std::vector<int>{2}, kLocalPlayer);
    load(keep, &GameState::doLoadInfoPlayerItemList);
    load(keep, &GameState::doGetFriends);
    load(keep, &GameState::doGetEmail, 2);
    load(keep, &GameState::doGetShopList, 5);
    load(keep, &GameState::doGetPlayerStatus);
    load(keep, &GameState::doSearchByName, "n", 1);
    load(keep, &GameState::doLoadWorldMap);
    load(keep, &GameState::doGetOccupyDetail);
    load(keep, &GameState::doGetOccupyInfo, 1);
    load(keep, &GameState::doGetBookGenerals);
    load(keep, &GameState::doLoadInfoPlayerPhalanx);
    load(keep, &GameState::doGetPlayerPhalanxArrayByHero, 1);
    load(keep, &GameState::doLoadInfoPlayerSoldierList);
    load(keep, &GameState::doGetBindingDomainList, "t");
    // The posts of the filling are thrown away, and the state reached here is what refill compares
    // with from now on.
    takePosts();
    full_ = cachedState();
  }

  /// Runs a loader to its end and keeps every container among the callback's arguments.
  template <class Starter, class... Args>
  void load(const std::function<void(engine::Object*)>& keep, Starter starter, const Args&... args) {
    (state().*starter)(args..., nullptr, [&](int code, const auto&... data) {
      // The loaders go to both kinds of server, so either success code will do. After a failure
      // nothing is kept.
      if (code != result::kGameOk && code != result::kServiceOk) {
        ADD_FAILURE() << "a loader of the full cache failed with " << code;
        return;
      }
      // A callback without data never uses this helper, hence the attribute.
      [[maybe_unused]] const auto each = [&](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        // Containers of the engine are recognised by conversion, the three plain maps by their
        // exact type. Anything else, such as a number, is passed over.
        if constexpr (std::is_convertible_v<Value, engine::Object*>) {
          keep(value);
        } else if constexpr (std::is_same_v<Value, SoldierCounts*>) {
          soldiers_ = value;
        } else if constexpr (std::is_same_v<Value, PhalanxMap*>) {
          formations_ = value;
        } else if constexpr (std::is_same_v<Value, DomainMap*>) {
          domains_ = value;
        }
      };
      (each(data), ...);
    });
    // The callback refers to `keep` and to this object, so it has to run before the method
    // returns.
    settle();
  }

  /// What a failure must leave as it was: the player's record and every cached container with its records.
  std::string cachedState(bool withCoin = true) const {
    std::string text;
    // After a log-in has forgotten the player there may be no record, and its part of the text is
    // then left out.
    if (const PlayerState* player = state().getPlayerState()) {
      for (const Figure& figure : kFigures) {
        if (withCoin || figure.get != &PlayerState::getCoin) text += std::to_string((player->*figure.get)()) + " ";
      }
      using Getter = int (PlayerState::*)() const;
      for (const Getter get : std::initializer_list<Getter>{
               &PlayerState::getLv, &PlayerState::getExp, &PlayerState::getVipLv, &PlayerState::getIntRank,
               &PlayerState::getHeroCountMax, &PlayerState::getPalaceLevel, &PlayerState::getLevyCount,
               &PlayerState::getFightVictory, &PlayerState::getFightLose, &PlayerState::getBuyMoney,
               &PlayerState::getOnlineAwardCount, &PlayerState::getCityRow, &PlayerState::getCityColumn})
        text += std::to_string((player->*get)()) + " ";
      text += player->getNickname() + " " + std::to_string(player->getPhoto());
    }
    for (const auto& [id, hero] : state().getMapPlayerHeroList()->entries<HeroState>()) {
      text += " h" + std::to_string(id) + ":" + std::to_string(hero->getLv()) + "," + std::to_string(hero->getExp()) +
              "," + std::to_string(hero->getHp()) + "," + std::to_string(hero->getState());
    }
    for (const auto& [id, building] : state().getMapPlayerBuildingList()->entries<BuildingState>())
      text += " b" + std::to_string(id) + ":" + std::to_string(building->getLv());
    text += " " + dump(state().getMapInjureSoldierList()) + dump(state().getMapInjureHeroList());
    for (const auto& [type, count] : *state().getMapSoldierCount())
      text += " s" + std::to_string(type) + ":" + std::to_string(count);
    // The gateway keeps these two maps for its whole life and only empties them at a log-in, so the pointers that
    // the loaders handed over still show the cache's own.
    if (formations_) {
      for (const auto& [hero, cells] : *formations_) {
        text += " f" + std::to_string(hero) + ":";
        for (const auto& [soldier, count] : cells) text += std::to_string(soldier) + "x" + std::to_string(count) + ",";
      }
    }
    if (domains_) {
      for (const auto& [platform, bound] : *domains_)
        text += " d" + platform + ":" + bound.key + "," + bound.userId + "," + bound.extra + "," + bound.name;
    }
    // These are the containers the callbacks received, so a failed request that writes into one
    // shows up even if no getter of the state leads to it.
    for (const KeptDictionary& dictionary : dictionaries_) text += " " + dump(dictionary);
    for (const KeptArray& array : arrays_) text += " " + dump(array);
    return text;
  }

  /// What a log-in does first: the containers kept of the player before it belong to nobody now.
  void forgetPlayer() {
    // The kept containers must go together with the scope. If they stayed, the text taken before a
    // log-in would describe a cache that the log-in is meant to drop.
    PlayerScope::startAfresh();
    dictionaries_.clear();
    arrays_.clear();
    soldiers_ = nullptr;
    formations_ = nullptr;
    domains_ = nullptr;
  }

  /// Each container that the loaders filled has something in it.
  void expectEveryContainerFull() const {
    for (const KeptDictionary& dictionary : dictionaries_) EXPECT_GT(dictionary->count(), 0) << dump(dictionary);
    for (const KeptArray& array : arrays_) EXPECT_GT(array->count(), 0) << dump(array);
    EXPECT_GT(state().getMapPlayerHeroList()->count(), 0);
    EXPECT_GT(state().getMapPlayerBuildingList()->count(), 0);
    EXPECT_GT(state().getMapInjureSoldierList()->count(), 0);
    EXPECT_GT(state().getMapInjureHeroList()->count(), 0);
    // Stops before the three pointers are followed if some loader did not hand its map over.
    ASSERT_TRUE(soldiers_ && formations_ && domains_);
    EXPECT_FALSE(soldiers_->empty());
    EXPECT_FALSE(formations_->empty());
    EXPECT_FALSE(domains_->empty());
  }

  std::string full_;
  std::vector<KeptDictionary> dictionaries_;
  std::vector<KeptArray> arrays_;
  SoldierCounts* soldiers_ = nullptr;
  PhalanxMap* formations_ = nullptr;
  DomainMap* domains_ = nullptr;
};

TEST_P(BrokenReplies, GiveOneCallbackAndLeaveTheCacheAlone) {
  loadPlayer(R"("id":#9)");
  const char* seed = std::getenv("TOLVAR_SEED");
  // The shard is added to the seed, so that each group gets mutations of its own and the same seed
  // repeats them.
  std::mt19937 dice((seed ? std::stoul(seed) : 27) + GetParam());
  std::vector<const RequestRow*> rows;
  // Every fourth row from the shard's number on: shard 1 plays rows 1, 5, 9 and so on. Of 158 rows
  // the first two shards get 40 each, the others 39.
  for (std::size_t index = GetParam(); index < requestTable().size(); index += kShards)
    rows.push_back(&requestTable()[index]);
  int cases = 0, successes = 0, refills = 0;
  std::vector<std::string> faults;
  // Held in a variable because the second half of the test answers in another way; refill uses
  // whichever is set.
  std::function<void(const std::string&)> serveFill = [this](const std::string& body) { answerWith(body); };
  fillCache(serveFill);
  expectEveryContainerFull();
  // Plays one broken reply and notes what goes wrong instead of failing at once, so that one run
  // shows the faults of many cases.
  const auto check = [&](const RequestRow& row, const std::string& what, bool mustFail) {
    const Wire wire(row.wire);
    // For a row without an action -1 is the expected code and is counted as a success below, which
    // is why the callers never demand a failure from such a row.
    const int success = wire.action.empty() ? -1 : wire.atGameServer ? 2 : 0;
    // A log-in begins by forgetting the player before it; a failed one leaves that empty cache.
    if (wire.action == "login_t") forgetPlayer();
    // Taken after the forgetting above and before the request starts, so any difference later is
    // the work of this reply.
    const std::string before = cachedState(), beforeButCoin = cachedState(false);
    std::vector<Outcome> calls;
    const bool started = row.start([&](int code, std::string data) { calls.emplace_back(code, data); }) == 1;
    settle();
    ++cases;
    const auto fault = [&](const std::string& text) {
      // Bodies reach 900,000 characters and cases run into the thousands, so just the first 20
      // faults are kept, with 60 characters of the reply each.
      if (faults.size() < 20) faults.push_back(row.wire + " with " + what.substr(0, 60) + ": " + text);
    };
    // Returning here also keeps calls[0] from being read when there was no callback.
    if (!started || calls.size() != 1) return fault(std::to_string(calls.size()) + " callbacks");
    const auto& [code, data] = calls[0];
    // A success is not compared with the cache, since it may change it. It is a fault only where
    // the reply could not be an answer.
    if (code == success && wire.listener != "update") {
      ++successes;
      if (mustFail) fault("taken as an answer");
      return;
    }
    // What is left here is the update request, whose 0 does not tell an answer from a failure.
    if (code == success) return;
    // These two codes mean that no answer was had, and the row says what is handed over then. A
    // refusal by the server may carry other data and is not compared.
    if ((code == -1 || code == 254) && data != row.failure) fault("handed " + data + " for " + row.failure);
    // A failed roll is paid for, and its refusal says the coin that is left.
    const bool paidRefusal = wire.action == "strengthen_equipment" && code != -1 && code != 254;
    if (paidRefusal ? cachedState(false) != beforeButCoin : cachedState() != before) fault("changed the cache");
  };
  const auto goodReply = [](const RequestRow& row) {
    return withUuids((Wire(row.wire).atGameServer ? R"({"errorcode":2)" : R"({"err":0)") +
                     NamedReply(row.success).members + "}");
  };
  // A success may change the cache as it likes; the next case starts from a full one again.
  const auto refill = [&] {
    // Most failures leave the cache full, and comparing the text spares them the whole round of
    // loaders.
    if (cachedState() == full_) return;
    ++refills;
    fillCache(serveFill);
  };
  for (const RequestRow* row : rows) {
    const std::string good = goodReply(*row);
    std::vector<std::pair<std::string, bool>> bodies;
    // None of these must fail, because a mutation may happen to leave a valid reply.
    for (const std::string& body : brokenBodies(good, dice)) bodies.emplace_back(body, false);
    // Cut short at any byte, a reply is no answer.
    for (std::size_t length = 0; length < good.size(); ++length) bodies.emplace_back(good.substr(0, length), true);
    for (const auto& entry : bodies) {
      const std::string& body = entry.first;
      const bool mustFail = entry.second;
      // This comes before answerWith, since a refill sets an answer of its own that would replace
      // the broken one.
      refill();
      // After a lost reply the player's record is read again; here that read is refused, so nothing may change.
      answerWith([reply = body, row](const Post& post) {
        if (post.action == "get_player_info" && Wire(row->wire).action != post.action)
          return Answer{R"({"errorcode":77})", 200};
        return Answer{reply, 200};
      });
      check(*row, body, mustFail && Wire(row->wire).listener != "update" && !Wire(row->wire).action.empty());
    }
  }
  // The ordinary listeners have to let go of their ports before the raw ones can take them over.
  stopListening();
  // The mutex and the reply are declared before the listeners and so outlive them, as the
  // listeners' callbacks use both to the end.
  std::mutex mutex;
  std::string reply;
  // A list builds each listener in place and never moves it when more are added.
  std::list<RawListener> raw;
  for (const int port : listenerPorts()) {
    raw.emplace_back(port, [&](const std::string&) {
      const std::lock_guard lock(mutex);
      return reply;
    });
  }
  // From here on a fill has to bring its own status line and length, because a raw listener sends
  // the text just as it stands.
  serveFill = [&](const std::string& body) {
    const std::lock_guard lock(mutex);
    reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  for (const RequestRow* row : rows) {
    const Wire wire(row->wire);
    for (const auto& [http, mustFail] : brokenHttp(goodReply(*row))) {
      // A refill takes the mutex itself and leaves its own reply behind. It must therefore run
      // before the lock below, and before the broken reply is set.
      refill();
      {
        // The lock ends with this block. Held during check, it would keep the listener from ever
        // reading the reply.
        const std::lock_guard lock(mutex);
        reply = http;
      }
      check(*row, http, mustFail && !wire.action.empty() && wire.listener != "update");
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  // Each row has 90 broken bodies, 18 broken HTTP replies and one cut for every byte of its good
  // reply, so fewer than 100 means that a loop was skipped.
  EXPECT_GE(cases, 100 * std::ssize(rows));
  std::cout << cases << " broken replies to " << rows.size() << " requests, " << successes
            << " of them still a valid success; the full cache filled again " << refills << " times\n";
}

// The range leaves out its end, so the shards are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Shards, BrokenReplies, testing::Range(0, kShards));

}  // namespace
}  // namespace tolvar::test
