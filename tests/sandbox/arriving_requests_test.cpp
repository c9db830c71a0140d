// Which connection, of those whose request has not all arrived, is ended to make room past the thread limit.
#include "sandbox/server/arriving_requests.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace sandbox::test {
namespace {

/// Our end of a connection, and the client's end, which sees the end of the stream once ours is shut.
struct Connection {
  Connection() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0); }
  ~Connection() {
    for (const int end : ends) close(end);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int ours() const { return ends[0]; }
  bool isShut() const {
    char byte = 0;
    return recv(ends[1], &byte, 1, MSG_DONTWAIT) == 0;
  }

  std::array<int, 2> ends{-1, -1};
};

// One that has sent nothing goes first, however new, the one taken up first of those; then the sender with the fewest
// bytes a second, even when a faster one is older; and a sender only when senders may be ended.
TEST(ArrivingRequests, AnIdleConnectionIsEndedFirstThenTheSlowerSender) {
  Connection fast, slow, idle, idleLater;
  ArrivingRequests arriving;
  arriving.add(fast.ours());
  arriving.received(fast.ours(), 1000);
  arriving.add(slow.ours());
  arriving.received(slow.ours(), 10);
  arriving.add(idle.ours());
  arriving.add(idleLater.ours());
  // Long beside the moments between the adds, so that the rates are a hundred to one.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));

  const std::pair<const char*, const Connection*> named[] = {
      {"fast", &fast}, {"slow", &slow}, {"idle", &idle}, {"idle later", &idleLater}};
  struct Step {
    bool sendersToo;
    std::string ended;  // empty for none
  };
  std::set<std::string> shut;
  for (const Step& step : {Step{false, "idle"}, Step{true, "idle later"}, Step{false, ""}, Step{true, "slow"},
                           Step{true, "fast"}, Step{true, ""}}) {
    SCOPED_TRACE(step.ended);
    const std::optional<std::thread::id> thread = arriving.dropSlowest(step.sendersToo);
    EXPECT_EQ(thread, step.ended.empty() ? std::nullopt : std::optional(std::this_thread::get_id()));
    std::set<std::string> shutNow;
    for (const auto& [name, connection] : named)
      if (connection->isShut() && !shut.contains(name)) shutNow.insert(name);
    EXPECT_EQ(shutNow, step.ended.empty() ? std::set<std::string>{} : std::set{step.ended});
    shut.merge(shutNow);
  }
}

}  // namespace
}  // namespace sandbox::test
