// How a listener treats slow clients, tried with a handful of threads and short times.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "sandbox/server/listener.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
constexpr milliseconds kDrip{100};

/// What arrives on the connection until the server closes it, or until `wait` is over.
struct Received {
  std::string text;
  bool closed = false;
  Clock::duration took{};
};

Received receive(int connection, milliseconds wait) {
  Received received;
  const Clock::time_point start = Clock::now();
  const Clock::time_point until = start + wait;
  for (Clock::time_point now = start; now < until; now = Clock::now()) {
    pollfd polled{connection, POLLIN, 0};
    if (poll(&polled, 1, static_cast<int>(std::chrono::duration_cast<milliseconds>(until - now).count())) <= 0) break;
    char buffer[512];
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) {
      received.closed = true;
      break;
    }
    received.text.append(buffer, static_cast<std::size_t>(got));
  }
  received.took = Clock::now() - start;
  return received;
}

/// The reply to a whole request sent at once.
Received post(int port, const std::string& path, milliseconds wait) {
  const int connection = connectFrom("127.0.0.1", port);
  if (connection < 0) return {};
  const std::string request = "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
  send(connection, request.data(), request.size(), MSG_NOSIGNAL);
  Received reply = receive(connection, wait);
  close(connection);
  return reply;
}

bool isAnswer(const Received& reply, const std::string& body) {
  return reply.text.starts_with("HTTP/1.1 200") && reply.text.ends_with(body);
}

class SlowClients : public ::testing::Test {
 protected:
  void listen(ListenerLimits limits) {
    listener = std::make_unique<Listener>(0, limits);
    listener->serve([this](const Request& request) {
      if (request.action == "hold") {
        while (!released) std::this_thread::sleep_for(milliseconds(10));
      }
      return Response{Response::kOk, "answer to " + request.action};
    });
  }

  /// Connections that send a line of their request's head now and then and never finish it, and idle ones.
  void connectSlowClients(int dripping, int idle) {
    for (int client = 0; client < dripping + idle; ++client) {
      const int connection = connectFrom("127.0.0.1", listener->port());
      ASSERT_GE(connection, 0);
      (client < dripping ? slow : idleOnes).push_back(connection);
    }
    dripper = std::jthread([this](const std::stop_token& stop) {
      const std::string start = "POST /slow HTTP/1.1\r\nHost: 127.0.0.1\r\n";
      for (const int connection : slow) send(connection, start.data(), start.size(), MSG_NOSIGNAL);
      while (!stop.stop_requested()) {
        for (const int connection : slow) send(connection, "X: 1\r\n", 6, MSG_NOSIGNAL);
        std::this_thread::sleep_for(kDrip);
      }
    });
    std::this_thread::sleep_for(2 * kDrip);
  }

  void TearDown() override {
    released = true;
    if (dripper.joinable()) {
      dripper.request_stop();
      dripper.join();
    }
    for (const int connection : slow) close(connection);
    for (const int connection : idleOnes) close(connection);
    listener.reset();
  }

  std::unique_ptr<Listener> listener;
  std::atomic<bool> released = false;
  std::vector<int> slow;
  std::vector<int> idleOnes;
  std::jthread dripper;
};

// A client that keeps sending pieces of its request, each in time, holds its thread no longer than the deadline.
TEST_F(SlowClients, ARequestThatHasNotArrivedByItsDeadlineIsDropped) {
  constexpr milliseconds kDeadline{600};
  listen({.threads = 16, .requestDeadline = kDeadline});
  const Clock::time_point start = Clock::now();
  connectSlowClients(1, 0);
  const Received ended = receive(slow.front(), 4 * kDeadline);
  EXPECT_TRUE(ended.closed);
  EXPECT_GE(Clock::now() - start, kDeadline);
  EXPECT_LT(Clock::now() - start, 2 * kDeadline);
  EXPECT_TRUE(isAnswer(post(listener->port(), "ping", milliseconds(1000)), "answer to ping"));
}

// With every thread taken by clients slow in coming, a new connection ends the slowest of them; a request that has
// arrived and waits in its handler is never ended for it.
TEST_F(SlowClients, AFloodPastTheThreadLimitLeavesRoomForARealRequest) {
  constexpr std::size_t kThreads = 4;
  listen({.threads = kThreads, .requestDeadline = std::chrono::minutes(1)});
  std::jthread held([&] { EXPECT_TRUE(isAnswer(post(listener->port(), "hold", milliseconds(5000)), "to hold")); });
  std::this_thread::sleep_for(2 * kDrip);
  connectSlowClients(2 * kThreads, kThreads);
  for (int request = 0; request < 3; ++request) {
    const Received reply = post(listener->port(), "ping", milliseconds(1000));
    EXPECT_TRUE(isAnswer(reply, "answer to ping")) << "request " << request << ": " << reply.text;
  }
  released = true;
}

// A flood of idle connections that opens another for each one ended, past the thread limit, ends idle ones: a real
// request that comes in pieces over a slow link keeps its thread, since it sends faster than any of them.
TEST_F(SlowClients, AFloodOfIdleConnectionsEndsThemAndNotARequestInPieces) {
  constexpr std::size_t kThreads = 4;
  constexpr std::size_t kIdle = 4 * kThreads;
  constexpr int kMostConnections = 5000;
  listen({.threads = kThreads, .requestDeadline = std::chrono::minutes(1)});
  std::atomic<int> ended = 0;
  std::jthread flood([&](const std::stop_token& stop) {
    std::vector<pollfd> open;
    const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
    for (int opened = 0; !stop.stop_requested() && Clock::now() < until;) {
      // One connection a millisecond at most, so that the flood lasts.
      if (open.size() < kIdle && opened < kMostConnections) {
        ++opened;
        if (const int connection = connectFrom("127.0.0.1", listener->port()); connection >= 0)
          open.push_back({connection, POLLIN, 0});
      }
      std::this_thread::sleep_for(milliseconds(1));
      poll(open.data(), open.size(), 0);
      std::erase_if(open, [&](const pollfd& polled) {
        char byte = 0;
        if (polled.revents == 0 || recv(polled.fd, &byte, 1, MSG_DONTWAIT) > 0) return false;
        close(polled.fd);
        ++ended;
        return true;
      });
    }
    for (const pollfd& polled : open) close(polled.fd);
  });
  std::this_thread::sleep_for(2 * kDrip);

  const int connection = connectFrom("127.0.0.1", listener->port());
  ASSERT_GE(connection, 0);
  for (const std::string piece : {"POST /ping HTTP/1.1\r\n", "Host: 127.0.0.1\r\n", "Content-Length: 0\r\n\r\n"}) {
    send(connection, piece.data(), piece.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(3 * kDrip);
  }
  const Received reply = receive(connection, milliseconds(1000));
  close(connection);
  const int endedMeanwhile = ended;
  flood.request_stop();
  flood.join();
  EXPECT_TRUE(isAnswer(reply, "answer to ping")) << (reply.closed ? "ended: " : "") << reply.text;
  EXPECT_GT(endedMeanwhile, static_cast<int>(kIdle)) << "the flood went past the thread limit";
}

}  // namespace
}  // namespace sandbox::test
