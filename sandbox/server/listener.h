#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sandbox/sandbox.h"

namespace sandbox {

class RequestServer;

struct Response {
  static constexpr int kOk = 200;
  static constexpr int kNotFound = 404;
  static constexpr int kFailed = 500;

  int status = kOk;
  std::string body;
};

/// What a listener gives its clients.
struct ListenerLimits {
  // A connection holds a thread until it is answered or its time runs out, and a hung request holds one until it is
  // released; so each has a thread of its own, up to what a machine gives one process without strain.
  std::size_t threads = 2048;
  // The game sends each request at once: a client that takes longer for all of it, or for any piece, is dropped.
  std::chrono::milliseconds requestDeadline{10'000};
};

/// One port on 127.0.0.1 that takes form posts. A slow client holds up only itself: its thread for at most the
/// deadline, and past the thread limit, the connection that is sending its request the slowest makes room, within
/// the bounds that the README gives.
class Listener {
 public:
  using Handler = std::function<Response(const Request&)>;

  /// Takes the port, or a free one for 0; throws `std::runtime_error` when it is in use.
  explicit Listener(int port, ListenerLimits limits = {});
  /// Waits for the requests that are being answered.
  ~Listener();

  int port() const { return port_; }

  /// Starts answering. The handler runs on several threads at once.
  void serve(Handler handler);

 private:
  std::unique_ptr<RequestServer> server_;
  int port_;
  std::thread thread_;
};

}  // namespace sandbox
