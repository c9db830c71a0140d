#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/kvo_curl.h"
#include "sandbox/sandbox.h"
#include "sandbox/state/json.h"
#include "sandbox/state/lists.h"
#include "tests/paths.h"

namespace sandbox::test {

inline constexpr const char* kKey = "testky";
inline constexpr const char* kPassword = "secret";
/// The counts of a formation's cells in a settlement.
inline constexpr const char* kNobody = "0,0,0,0,0,0,0,0,0";
inline constexpr const char* kEverybody = "9999,9999,9999,9999,9999,9999,9999,9999,9999";

std::string text(std::int64_t number);
std::string text(const Json::Value& json);

/// A socket from `from`, a loopback address, connected to the port of 127.0.0.1; -1 when that fails.
int connectFrom(const char* from, int port);
/// The reply to a signed post of the fields, sent in one piece from `from`; null when there is none.
Json::Value postFrom(const char* from, int port, const std::string& action, const kvo::Fields& fields,
                     const std::string& key = kKey);

/// Speaks to a sandbox as the game does, through the game's own HTTP client.
struct Client {
  /// The reply, or null after a transport failure.
  Json::Value post(int port, const std::string& action, const kvo::Fields& fields, const std::string& token = "") const;

  AccountCode account(const std::string& action, const kvo::Fields& fields, const std::string& token = "") const;
  /// The account token; empty when the login is refused.
  std::string tokenFor(const std::string& name, const std::string& password) const;
  /// Opens a game session and returns the reply.
  Json::Value enter(const std::string& token);

  Json::Value send(const std::string& action, kvo::Fields fields = {}) const;
  /// Like `send`, and fails the test unless the action succeeds.
  Json::Value ok(const std::string& action, const kvo::Fields& fields = {}) const;
  Code code(const std::string& action, const kvo::Fields& fields = {}) const;

  Ports ports;
  std::string key = kKey;
  std::string session = "0";
  Uuid id = 0;
};

/// A fresh sandbox with fixed dice and a stopped clock.
class SandboxTest : public ::testing::Test, public Client {
 protected:
  static constexpr Seconds kStart = 1'800'000'000;

  SandboxTest();

  Options options() const;
  /// Makes the player "ann" and logs in.
  void signIn(Stage stage = Stage::Veteran);
  Player me() { return server->player(id); }
  void edit(const std::function<void(Player&)>& change) { server->editPlayer(id, change); }
  Building building(int type);
  kvo::Fields at(int buildingType, kvo::Fields more = {});
  Json::Value harvest(int buildingType);

  /// Expects the refusal, and that it left the player as they were.
  void expectRefused(Code expected, const std::string& action, const kvo::Fields& fields = {});

  tolvar::test::TempDir home;
  std::unique_ptr<Sandbox> server;
};

}  // namespace sandbox::test
