#include "tests/platform/local_server.h"

#include <httplib.h>

namespace tolvar::test {

struct LocalServer::State {
  httplib::Server server;
  std::thread listener;
  int port = 0;
  std::mutex mutex;
  std::condition_variable closing;
  bool closed = false;
  Reply reply;
  std::vector<Request> requests;
};

LocalServer::LocalServer(Reply reply) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.reply = std::move(reply);
  state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state.mutex);
    state.requests.push_back({request.path, request.body});
    if (state.reply.hang) state.closing.wait(lock, [&state] { return state.closed; });
    response.status = state.reply.status;
    response.set_content(state.reply.body, "text/plain");
  });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.listener = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->closed = true;
  }
  state_->closing.notify_all();
  state_->server.stop();
  state_->listener.join();
}

int LocalServer::port() const { return state_->port; }

std::string LocalServer::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port()) + path;
}

void LocalServer::answerWith(Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->reply = std::move(reply);
}

std::vector<LocalServer::Request> LocalServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

int closedPort() {
  // Bound for the life of the process and never listened on, so no other test can come by it.
  const int handle = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(handle, generic, length) != 0 || getsockname(handle, generic, &length) != 0) return 0;
  return ntohs(address.sin_port);
}

}  // namespace tolvar::test
