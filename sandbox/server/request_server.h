#pragma once

#include <httplib.h>

#include <chrono>

#include "sandbox/server/arriving_requests.h"
#include "sandbox/server/connection_threads.h"

namespace sandbox {

/// How long a client may take. A request must arrive whole within `requestDeadline` of its connection being taken
/// up, and no read or write may wait longer than its own timeout.
struct Timeouts {
  std::chrono::milliseconds requestDeadline;
  std::chrono::milliseconds read;
  std::chrono::milliseconds write;
};

/// The HTTP server, one request per connection on up to `threads` threads at once, that drops a client whose request
/// has not all arrived by its deadline, and past the threads the slowest of those whose request is still arriving.
class RequestServer final : public httplib::Server {
 public:
  RequestServer(Timeouts timeouts, std::size_t threads);

  /// Called by a handler, on its connection's thread, once the request is in: from then on it may take its time.
  static void requestArrived();

 private:
  bool process_and_close_socket(socket_t socket) override;

  const Timeouts timeouts_;
  ArrivingRequests arriving_;
  /// Made, and deleted, by the library's listening loop.
  ConnectionThreads* threads_ = nullptr;
};

}  // namespace sandbox
