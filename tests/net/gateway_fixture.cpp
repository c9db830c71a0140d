/*
 * Runs the gateway against local listeners and turns each asynchronous request into a step a test
 * can wait for. Construction opens the listeners, starts the Java VM with their ports, fixes the
 * client ids and logs in. A test then sets an answer, starts a request and calls settle(), which
 * waits for the workers before it drains the object pool. Listener callbacks and the test share
 * the answer and the recorded posts, both guarded by one mutex.
 */
#include "tests/net/gateway_fixture.h"

#include <set>
#include <stdexcept>

#include "data/uuid_mapping_table.h"
#include "engine/base/boxed.h"
#include "net/gateway_hooks.h"
#include "net/request_workers.h"
#include "platform/user_preferences.h"
#include "tests/support/java_vm.h"

namespace tolvar::test {

// Reads exactly one digit after each '#', so "#3" becomes 9000000003 and "#12" would be the uuid
// of 1 followed by a 2.
std::string withUuids(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i] == '#' ? std::to_string(kUuidBase + (text[++i] - '0')) : std::string(1, text[i]);
  }
  return result;
}

GatewayTest::GatewayTest() {
  gamePort_ = listen("game");
  JavaVm::start(home_.path(), {{"account_port", std::to_string(listen("account"))},
                               {"server_list_port", std::to_string(listen("list"))},
                               {"update_port", std::to_string(listen("update"))},
                               {"signing_key", kSigningKey}});
  UuidMappingTable::purge();
  // After the purge the table numbers uuids in order of arrival, so registering them here makes
  // the client id equal the digit after '#'.
  for (int id = 1; id <= kLocalPlayer; ++id) UuidMappingTable::sharedMappingTable()->toUuid32(kUuidBase + id);
  GatewayHooks::shared() = {[] { return DeviceFacts{"chan", "pack", "mac", "100"}; }, nullptr};
  logIn();
}

// The shared state goes first, since objects it lets go may still be waiting in the pool.
GatewayTest::~GatewayTest() {
  GameState::purgeSharedState();
  engine::drainPool();
}

int GatewayTest::listen(const std::string& name) {
  const auto record = [this, name](const Post& post) {
    std::unique_lock lock(mutex_);
    posts_.emplace_back(name, post);
    // The answer is copied under the lock and called outside it, so it may block or call
    // answerWith() itself without a deadlock.
    const auto answer = answer_;
    lock.unlock();
    return answer(post);
  };
  return ports_.emplace_back(listeners_.emplace_back(record).port());
}

void GatewayTest::settle() {
  // Draining before the workers are idle could miss objects that late callbacks still put into the
  // pool.
  RequestWorkers::shared().waitUntilIdle();
  engine::drainPool();
}

void GatewayTest::answerWith(std::function<Answer(const Post&)> answer) {
  const std::lock_guard lock(mutex_);
  answer_ = std::move(answer);
}

void GatewayTest::answerWith(const std::string& body, int status) {
  answerWith([answer = Answer{withUuids(body), status}](const Post&) { return answer; });
}

void GatewayTest::accept(const std::string& members) {
  // Of two members with one name the later counts, so `members` can still refuse.
  answerWith(R"({"errorcode":2,"err":0)" + std::string(members.empty() ? "" : ",") + members + "}");
}

void GatewayTest::stopListening() {
  for (RecordingListener& listener : listeners_) listener.stop();
}

void GatewayTest::logIn() {
  const auto chooseServer = [this] {
    kvo::UserPreferences::putString("url", "127.0.0.1");
    kvo::UserPreferences::putInt32("port", gamePort_);
  };
  chooseServer();
  run(std::string(R"("user_id":#9,"account_id":#8,"token":)") + kSessionNumber, &GameState::doLogin_t, "t");
  // A real server gives user and player one uuid; two tell "user_id" from "player_id".
  kvo::UserPreferences::putInt64("uuid", std::stoll(kUserId));
  chooseServer();
  // Drops the login's own posts, so a test sees just what it caused.
  takePosts();
}

PlayerState& GatewayTest::loadPlayer(const std::string& members) {
  run(R"("player":{)" + members + "}", &GameState::doLoadInfoPlayer);
  takePosts();
  PlayerState* player = state().getPlayerState();
  // A reference to no record would be undefined: end the test instead.
  if (!player) throw std::runtime_error("the player's record did not load");
  return *player;
}

std::vector<std::pair<std::string, GatewayTest::Post>> GatewayTest::takePosts() {
  const std::lock_guard lock(mutex_);
  return std::exchange(posts_, {});
}

std::string dump(const engine::Object* object) {
  if (!object) return "null";
  if (auto* number = dynamic_cast<const engine::Integer*>(object)) return std::to_string(number->getValue());
  if (auto* text = dynamic_cast<const engine::Text*>(object)) return "'" + text->getValue() + "'";
  std::string inside;
  const auto append = [&](const std::string& part) { inside += (inside.empty() ? "" : " ") + part; };
  if (auto* array = dynamic_cast<const engine::Array*>(object)) {
    for (auto* item : array->all()) append(dump(item));
    return "[" + inside + "]";
  }
  auto* dictionary = dynamic_cast<const engine::Dictionary*>(object);
  if (!dictionary) return "record";
  // Entries sort as text, so key 10 comes before key 2. Integer and string keys are gathered in
  // the same set.
  std::set<std::string> sorted;
  for (const auto& [key, value] : dictionary->entries()) sorted.insert(std::to_string(key) + ":" + dump(value));
  for (const auto& [key, value] : dictionary->entries<engine::Object, std::string>())
    sorted.insert(key + ":" + dump(value));
  for (const std::string& entry : sorted) append(entry);
  return "{" + inside + "}";
}

}  // namespace tolvar::test
