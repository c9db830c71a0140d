#include "tests/sandbox/fixture.h"

#include "platform/md5.h"
#include "sandbox/state/player_codec.h"

namespace sandbox::test {

std::string text(std::int64_t number) { return std::to_string(number); }

std::string text(const Json::Value& json) { return json.asString(); }

Json::Value Client::post(int port, const std::string& action, const kvo::Fields& fields,
                         const std::string& token) const {
  kvo::KVOCurl curl;
  curl.setKey(key);
  curl.setToken(token);
  std::string reply;
  if (curl.sendAndReceive("127.0.0.1", port, fields, action, reply) != kvo::KVOCurl::kSuccess) return {};
  return parseJson(reply);
}

AccountCode Client::account(const std::string& action, const kvo::Fields& fields, const std::string& token) const {
  const int port = action == "sns_unbind" ? ports.game : ports.account;
  return static_cast<AccountCode>(post(port, action, fields, token).get("err", -1).asInt());
}

std::string Client::tokenFor(const std::string& name, const std::string& password) const {
  return post(ports.account, "login", {{"name", name}, {"pass", kvo::md5Hex(password)}})["token"].asString();
}

Json::Value Client::enter(const std::string& token) {
  Json::Value reply = post(ports.game, "login_t", {{"token", token}});
  session = text(reply["token"]);
  id = reply["user_id"].asInt64();
  return reply;
}

Json::Value Client::send(const std::string& action, kvo::Fields fields) const {
  fields.emplace("user_id", text(id));
  if (action != "building_move") fields.emplace("player_id", text(id));
  return post(ports.game, action, fields, session);
}

Json::Value Client::ok(const std::string& action, const kvo::Fields& fields) const {
  Json::Value reply = send(action, fields);
  EXPECT_EQ(reply["errorcode"].asInt(), static_cast<int>(Code::Success)) << action;
  return reply;
}

Code Client::code(const std::string& action, const kvo::Fields& fields) const {
  return static_cast<Code>(send(action, fields)["errorcode"].asInt());
}

SandboxTest::SandboxTest() : server(std::make_unique<Sandbox>(options())) {
  server->setClock(kStart);
  ports = server->ports();
}

Options SandboxTest::options() const {
  return {.contentRoot = tolvar::test::contentDir(), .folder = home.path() / "sandbox", .signingKey = kKey, .seed = 7};
}

void SandboxTest::signIn(Stage stage) {
  server->createPlayer("ann", kPassword, stage);
  ASSERT_EQ(enter(tokenFor("ann", kPassword))["errorcode"], 2);
}

Building SandboxTest::building(int type) {
  const Player player = me();
  const Building* found = findBy(player.buildings, &Building::type, type);
  if (!found) throw std::logic_error("no building " + text(type));
  return *found;
}

kvo::Fields SandboxTest::at(int buildingType, kvo::Fields more) {
  more["building_id"] = text(building(buildingType).id);
  return more;
}

Json::Value SandboxTest::harvest(int buildingType) {
  return ok("buildings_harvest",
            {{"other_id", text(id)}, {"buildings_id", text(building(buildingType).id)}})["buildings"][0];
}

void SandboxTest::expectRefused(Code expected, const std::string& action, const kvo::Fields& fields) {
  const std::string before = encodePlayer(me());
  EXPECT_EQ(static_cast<int>(code(action, fields)), static_cast<int>(expected)) << action;
  EXPECT_TRUE(encodePlayer(me()) == before) << action << " was refused but changed the player";
}

}  // namespace sandbox::test
