/*
 * Plays the game's part over HTTP against a sandbox server that the fixture owns. tokenFor trades
 * a name and password for a token at the account port, enter turns that into a session and a
 * player id at the game port, and send puts both into each later request, so enter has to come
 * first. ok expects success and hands back the reply, code hands back just the result, and
 * expectRefused also compares the player before and after. The server starts with a fixed seed and
 * a set clock.
 */
#include "tests/sandbox/fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/md5.h"
#include "sandbox/state/player_codec.h"

namespace sandbox::test {

std::string text(std::int64_t number) { return std::to_string(number); }

std::string text(const Json::Value& json) { return json.asString(); }

// Binds to the given local address before connecting, so that the server sees the caller come from
// there; the local port stays 0, which lets the system pick a free one. The caller must close the
// descriptor. A failure gives -1.
int connectFrom(const char* from, int port) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<std::uint16_t>(port));
  remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(connection, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(connection, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    close(connection);
    return -1;
  }
  return connection;
}

Json::Value postFrom(const char* from, int port, const std::string& action, const kvo::Fields& fields,
                     const std::string& key) {
  const int connection = connectFrom(from, port);
  if (connection < 0) return {};
  const std::string body = kvo::build_post_fields(fields, action, key, "", "");
  const std::string request =
      "POST /" + action + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
      body;
  std::string reply;
  // MSG_NOSIGNAL turns a connection closed by the server into an error instead of a SIGPIPE, which
  // would end the test program. Reading goes on until the server closes, as the Connection: close
  // header asks it to.
  if (::send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
    char buffer[4096];
    for (ssize_t got; (got = recv(connection, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
  }
  close(connection);
  const std::size_t start = reply.find("\r\n\r\n");
  return start == std::string::npos ? Json::Value() : parseJson(reply.substr(start + 4));
}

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
  // A reply without err, such as the null of a failed transfer, becomes -1 and not 0.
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
  // emplace keeps a user_id that the test has given itself. building_move goes without player_id,
  // as its other fields are pairs of building id and position.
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

// home has to be declared before server, since options() reads its path while the server is being
// built.
SandboxTest::SandboxTest() : server(std::make_unique<Sandbox>(options())) {
  server->setClock(kStart);
  ports = server->ports();
}

Options SandboxTest::options() const {
  return {.contentRoot = tolvar::test::contentDir(), .folder = home.path() / "sandbox", .signingKey = kKey, .seed = 7};
}

void SandboxTest::signIn(Stage stage) {
  server->createPlayer("ann", kPassword, stage);
  // A failed ASSERT leaves signIn only; the test that called it runs on.
  ASSERT_EQ(enter(tokenFor("ann", kPassword))["errorcode"], 2);
}

Building SandboxTest::building(int type) {
  const Player player = me();
  const Building* found = findBy(player.buildings, &Building::type, type);
  // Throwing lets GoogleTest fail the test with the missing type named, where following the null
  // pointer would be undefined.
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
  // EXPECT_TRUE on the comparison keeps both encodings out of the failure message, where EXPECT_EQ
  // would print them.
  EXPECT_TRUE(encodePlayer(me()) == before) << action << " was refused but changed the player";
}

}  // namespace sandbox::test
