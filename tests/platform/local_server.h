#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tolvar::test {

/// A real HTTP listener on a free loopback port that records every POST and answers as the test says.
class LocalServer {
 public:
  struct Request {
    std::string path;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    /// Never answers; the connection stays open until the server goes.
    bool hang = false;
  };

  explicit LocalServer(Reply reply);
  ~LocalServer();

  int port() const;
  std::string address(const std::string& path) const;
  void answerWith(Reply reply);
  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A loopback port on which a connection is refused.
int closedPort();

}  // namespace tolvar::test
