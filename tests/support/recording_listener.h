#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tolvar::test {

/// An HTTP listener on a free loopback port that hands every POST to a function.
class RecordingListener {
 public:
  struct Post {
    std::string action;
    std::string body;
    std::map<std::string, std::string> fields;
  };
  struct Answer {
    std::string body;
    int status = 200;
  };

  /// `answer` runs on the listener's threads.
  explicit RecordingListener(std::function<Answer(const Post&)> answer);
  ~RecordingListener();

  int port() const { return port_; }
  /// Refuses connections from now on.
  void stop();

 private:
  struct Server;
  std::unique_ptr<Server> server_;
  int port_ = 0;
};

}  // namespace tolvar::test
