#pragma once

#include <gmock/gmock.h>

#include <list>
#include <mutex>
#include <tuple>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/game_state.h"
#include "tests/paths.h"
#include "tests/support/recording_listener.h"

namespace tolvar::test {

/// Client ids 1 to 9 stand for these uuids, which need 64 bits. In replies and expectations "#3" is the uuid of id 3.
inline constexpr long long kUuidBase = 9'000'000'000;
inline constexpr int kLocalPlayer = 9;
inline constexpr const char* kUserId = "7000000000";
inline constexpr const char* kSessionNumber = "4242";
inline constexpr const char* kSigningKey = "abcdef";

std::string withUuids(const std::string& text);

/// A logged-in gateway in a real Java VM, before four listeners that record what they get and answer as told.
class GatewayTest : public testing::Test {
 protected:
  using Post = RecordingListener::Post;
  using Answer = RecordingListener::Answer;

  GatewayTest();
  ~GatewayTest() override;

  static GameState& state() { return *GameState::shareState(); }
  /// Waits until every callback has returned.
  static void settle();

  void answerWith(std::function<Answer(const Post&)> answer);
  void answerWith(const std::string& body, int status = 200);
  /// Answers with success and these members.
  void accept(const std::string& members);
  void stopListening();
  /// The ports of the four listeners, for others to take over after `stopListening`.
  const std::vector<int>& listenerPorts() const { return ports_; }
  /// Also leaves the game server's address in the preferences for another login.
  void logIn();
  PlayerState& loadPlayer(const std::string& members = "");

  /// The listener's name and what it got, since the last call.
  std::vector<std::pair<std::string, Post>> takePosts();

  /// Runs one request to its end against an accepting server.
  template <class Starter, class... Args>
  void run(const std::string& members, Starter starter, const Args&... args) {
    ask<>(members, starter, args...);
  }

  /// The same, returning the first of the callback's arguments after the code as `Kept` types.
  template <class... Kept, class Starter, class... Args>
  std::tuple<Kept...> ask(const std::string& members, Starter starter, const Args&... args) {
    accept(members);
    std::tuple<Kept...> kept;
    (state().*starter)(args..., nullptr, [&](int code, const auto&... data) {
      lastCode_ = code;
      [&]<std::size_t... i>(std::index_sequence<i...>) { ((std::get<i>(kept) = std::get<i>(std::tie(data...))), ...); }
      (std::index_sequence_for<Kept...>());
    });
    settle();
    return kept;
  }

  TempDir home_;
  int lastCode_ = 0;

 private:
  int listen(const std::string& name);

  std::mutex mutex_;
  std::function<Answer(const Post&)> answer_;
  std::vector<std::pair<std::string, Post>> posts_;
  std::list<RecordingListener> listeners_;
  std::vector<int> ports_;
  int gamePort_ = 0;
};

using KeptArray = engine::Retained<engine::Array>;
using KeptDictionary = engine::Retained<engine::Dictionary>;

/// A tree of containers and boxed values on one line, with sorted keys: {7:[1 2] name:'text'}.
std::string dump(const engine::Object* object);

}  // namespace tolvar::test
