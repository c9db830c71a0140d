// The server list and the login at the chosen game server.

#include "net/exchange.h"
#include "net/player_scope.h"
#include "platform/user_preferences.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;
using engine::makeRetained;
using engine::Retained;

namespace {

// Goes out as "ver" with the server list request alone; the client's own version travels beside it
// as "game_ver".
constexpr const char* kServerListVersion = "2.0";
/// The checkpoint of a finished tutorial, which a failed login hands over so that no tutorial starts.
constexpr int kTutorialOver = 10000;

// Turns one zone of the reply into a dictionary: its "zone" text and, under "s", one dictionary
// per server in the reply's order. A zone without servers still gets an array, an empty one, so
// readers of "s" find no null.
Retained<Dictionary> describeZone(Json zone) {
  auto servers = makeRetained<Array>();
  for (const Json server : zone.items("s")) {
    auto entry = describe(server, {"port", "mark", "sort_order"}, {"server_name", "lang", "url"});
    put(*entry, "server_id", server.id("server_id"));
    servers->add(entry);
  }
  auto description = describe(zone, {}, {"zone"});
  description->set("s", servers);
  return description;
}

}  // namespace

struct GetServersListParams : RequestParams<GetServersListParams, In<>, Out<Array*, const std::string&>> {};

int GameState::doGetServersList(Target target, GetServersListParams::Callback callback) {
  return start(doGetServersListImpl, target, callback);
}

void GameState::doGetServersListImpl(GetServersListParams* params) {
  // Either kind of transport failure reaches the callback as kUnreachable. Success is kServiceOk
  // here, not the kGameOk of the game server.
  Exchange exchange(
      params,
      ServerAction(Service::ServerList, "tolvar/servers").failing(Failures::AlwaysUnreachable).traced(__func__));
  const DeviceFacts& device = exchange.session().device;
  exchange.post({{"ver", kServerListVersion},
                 {"game", "tolvar"},
                 {"lang", kLanguage},
                 {"channel", device.channel},
                 {"game_ver", device.clientVersion},
                 {"dev_id", device.macAddress},
                 {"package", device.packageName}});
  const auto zones = makeRetained<Array>();
  for (const Json zone : exchange.accepted().items("server")) zones->add(describeZone(zone));
  exchange.finish(zones, exchange.accepted().text("msg"));
}

struct Login_t_Params
    : RequestParams<Login_t_Params, In<std::string>, Out<int, int, int, int, int, const std::string&>> {};

int GameState::doLogin_t(Str token, Target target, Login_t_Params::Callback callback) {
  // Runs before start(), so the reset is over before the worker can store anything of the new
  // login.
  PlayerScope::startAfresh();
  return start(doLogin_tImpl, token, target, callback);
}

void GameState::doLogin_tImpl(Login_t_Params* params) {
  Exchange exchange(params, ServerAction(Service::GameLogin, "login_t")
                                .withoutSession()
                                .failing(Failures::AlwaysUnreachable)
                                .traced(__func__));
  const auto& [token] = params->args;
  ServerSession& session = exchange.session();
  // The chosen server's address arrives through the preferences. Whoever starts a login has to
  // store "url" and "port" anew each time, also after a failed attempt, because they are removed
  // here before the request is sent.
  session.gameHost = kvo::UserPreferences::getString("url");
  session.gamePort = kvo::UserPreferences::getInt32("port");
  kvo::UserPreferences::remove("url");
  kvo::UserPreferences::remove("port");

  const bool accepted = exchange.post({{"channel", session.device.channel}, {"token", token}});
  const Json reply = exchange.accepted();
  if (accepted) {
    // "uuid" and "hash" are the preferences that StoredLogin reads to name and sign later
    // requests. The user id is kept twice: in 64 bits here, and through id() as the int in the
    // session. The reply's "token" is the session number, not the token sent above.
    kvo::UserPreferences::putInt64("uuid", reply.int64("user_id"));
    session.playerId = reply.id("user_id");
    kvo::UserPreferences::putInt32("hash", reply.int32("token"));
    kvo::UserPreferences::putInt32("account_id", reply.id("account_id"));
    // Copied only after an accepted login, so a failed one leaves the session's earlier server id
    // in place.
    session.selectedServerId = kvo::UserPreferences::getInt32("server_id");
  }
  exchange.finish(reply.int32("new_login"), reply.int32("daily_reward"), reply.int32("login_days"),
                  reply.int32("salary"), accepted ? reply.int32("tutorial_process") : kTutorialOver,
                  reply.text("func_switch"));
}

}  // namespace tolvar
