#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sandbox/sandbox.h"

namespace httplib {
class Server;
}

namespace sandbox {

struct Response {
  static constexpr int kOk = 200;
  static constexpr int kNotFound = 404;
  static constexpr int kFailed = 500;

  int status = kOk;
  std::string body;
};

/// One port on 127.0.0.1 that takes form posts.
class Listener {
 public:
  using Handler = std::function<Response(const Request&)>;

  /// Takes the port, or a free one for 0; throws `std::runtime_error` when it is in use.
  explicit Listener(int port);
  /// Waits for the requests that are being answered.
  ~Listener();

  int port() const { return port_; }

  /// Starts answering. The handler runs on several threads at once.
  void serve(Handler handler);

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread thread_;
};

}  // namespace sandbox
