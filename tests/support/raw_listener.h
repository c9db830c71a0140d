#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace tolvar::test {

/// A loopback listener that answers each request with whatever bytes it is given, broken HTTP included, and then
/// closes the connection.
class RawListener {
 public:
  /// Gets the whole request, its header and body, and gives the bytes to send back.
  using Answer = std::function<std::string(const std::string& request)>;

  /// On `port`, which another listener may have just given up.
  RawListener(int port, Answer answer);
  ~RawListener();

 private:
  void serve();

  Answer answer_;
  int socket_ = -1;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace tolvar::test
