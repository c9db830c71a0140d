/*
 * Serves one request per connection and keeps the connection listed in `arriving_` while its
 * request is still coming in. The library makes its task queue through `new_task_queue`, and each
 * task ends up in `process_and_close_socket`, which reads through a `DeadlineStream`. The stream
 * reports received bytes to the list, from which the queue's callback picks a connection to drop.
 * A handler calls `requestArrived` to leave the list, found through thread-local variables because
 * the call carries no connection.
 */
#include "sandbox/server/request_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The connection that this thread is reading a request from.
thread_local ArrivingRequests* currentArrivals = nullptr;
thread_local socket_t currentSocket = -1;

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &in.sin_addr, text.data(), text.size());
    port = ntohs(in.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &in.sin6_addr, text.data(), text.size());
    port = ntohs(in.sin6_port);
  }
  // The buffer starts zeroed, so an address of another family gives an empty text and leaves the
  // port alone.
  ip = text.data();
}

// What `ask`, getpeername or getsockname, tells of the socket's address; nothing is changed when it fails.
void askAddress(socket_t socket, int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (ask(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, ip, port);
}

/// A connection whose reads end at a deadline for the whole request, besides each read's own timeout.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, const Timeouts& timeouts, ArrivingRequests& arrivals)
      : socket_(socket), deadline_(Clock::now() + timeouts.requestDeadline), timeouts_(timeouts), arrivals_(arrivals) {}

  bool is_readable() const override {
    // Rounded up, so that a remainder of 0.4 ms still counts as 1 ms. With 500 ms left and a read
    // timeout of 2000 ms, the wait is 500 ms.
    const auto left = std::chrono::ceil<milliseconds>(deadline_ - Clock::now());
    return left.count() > 0 && waitFor(POLLIN, std::min(left, timeouts_.read));
  }
  // The request deadline does not apply here: a reply may be written long after it has passed.
  bool is_writable() const override { return waitFor(POLLOUT, timeouts_.write); }

  ssize_t read(char* into, size_t size) override {
    // The socket is asked only when the buffer is used up. If 300 bytes arrive and the caller
    // takes them one at a time, there is one `recv`, and `received` is told of 300 bytes once.
    if (next_ == end_) {
      if (!is_readable()) return -1;
      const ssize_t got = recvWithoutInterruption();
      // 0 means that the client has closed its side, and a negative value is an error; both go to
      // the caller as they are.
      if (got <= 0) return got;
      arrivals_.received(socket_, static_cast<std::size_t>(got));
      next_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t count = std::min(size, end_ - next_);
    std::memcpy(into, buffer_.data() + next_, count);
    next_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
      // Without `MSG_NOSIGNAL`, writing to a client that has gone would raise SIGPIPE. The call
      // may send less than `size`, and the count returned tells the caller how much.
      sent = ::send(socket_, from, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { askAddress(socket_, getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { askAddress(socket_, getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  static constexpr std::size_t kBufferSize = 4096;

  bool waitFor(short event, milliseconds wait) const {
    pollfd polled{socket_, event, 0};
    // Fixed before the loop, so that a wait interrupted by signals resumes with the time left
    // instead of starting over.
    const auto until = Clock::now() + wait;
    for (;;) {
      const auto left = std::chrono::ceil<milliseconds>(until - Clock::now());
      const int ready = ::poll(&polled, 1, static_cast<int>(std::max(left.count(), milliseconds::rep{0})));
      // A hang-up or an error counts as ready, since the `recv` or `send` that follows reports it
      // without blocking.
      if (ready >= 0 || errno != EINTR) return ready > 0 && (polled.revents & (event | POLLHUP | POLLERR)) != 0;
    }
  }

  ssize_t recvWithoutInterruption() {
    ssize_t got = 0;
    do {
      got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    } while (got < 0 && errno == EINTR);
    return got;
  }

  const socket_t socket_;
  const Clock::time_point deadline_;
  const Timeouts& timeouts_;
  ArrivingRequests& arrivals_;
  std::array<char, kBufferSize> buffer_{};
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace

RequestServer::RequestServer(Timeouts timeouts, std::size_t threads) : timeouts_(timeouts) {
  new_task_queue = [this, threads] {
    threads_ = new ConnectionThreads(threads, [this](bool sendersToo) { return arriving_.dropSlowest(sendersToo); });
    return threads_;
  };
}

void RequestServer::requestArrived() {
  // Does nothing on a thread that is not processing a connection.
  if (currentArrivals) currentArrivals->remove(currentSocket);
}

bool RequestServer::process_and_close_socket(socket_t socket) {
  // Listed before `takenUp`, which may at once ask for a connection to be dropped and counts on
  // this one being a candidate.
  arriving_.add(socket);
  threads_->takenUp();
  currentArrivals = &arriving_;
  currentSocket = socket;
  // The deadline starts here, so time spent queueing for a thread is not held against the client.
  DeadlineStream stream(socket, timeouts_, arriving_);
  bool closed = false;
  const bool answered = process_request(stream, true, closed, nullptr);
  // Covers requests that never reached a handler. It must come before the close, after which the
  // system may give the same socket number to a new connection.
  arriving_.remove(socket);
  currentArrivals = nullptr;
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  return answered;
}

}  // namespace sandbox
