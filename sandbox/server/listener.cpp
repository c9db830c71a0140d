#include "sandbox/server/listener.h"

#include <httplib.h>

#include <csignal>

#include "sandbox/server/request_server.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::chrono::milliseconds kReadTimeout{2'000};
constexpr std::chrono::milliseconds kWriteTimeout{2'000};
constexpr std::size_t kMaxBody = 8192;

// The library sets SIGPIPE to be ignored. A Java VM in the same process has seen to that with a handler that it
// wants to keep.
std::unique_ptr<RequestServer> makeServer(const ListenerLimits& limits) {
  struct sigaction before {};
  sigaction(SIGPIPE, nullptr, &before);
  auto server =
      std::make_unique<RequestServer>(Timeouts{limits.requestDeadline, kReadTimeout, kWriteTimeout}, limits.threads);
  if (before.sa_handler != SIG_DFL) sigaction(SIGPIPE, &before, nullptr);
  return server;
}

}  // namespace

Listener::Listener(int port, ListenerLimits limits) : server_(makeServer(limits)), port_(port) {
  server_->set_tcp_nodelay(true);
  server_->set_payload_max_length(kMaxBody);
  // The default would let a second sandbox share the port and take every other request.
  socket_t listening = -1;
  server_->set_socket_options([&listening](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });

  if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
  if (port_ < 0 || (port != 0 && !server_->bind_to_port(kLoopback, port))) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port) + "; is another sandbox running?");
  }
  // The library's queue of connections not yet taken holds a handful: a burst of idle ones would fill it, and the
  // system would drop every later client's first try, which waits a second or more to try again.
  if (listening >= 0) ::listen(listening, SOMAXCONN);
}

Listener::~Listener() {
  // Only a running server can be told to give its port back.
  if (!thread_.joinable()) serve([](const Request&) { return Response{Response::kFailed, ""}; });
  server_->stop();
  thread_.join();
}

void Listener::serve(Handler handler) {
  server_->Post("/(.*)", [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
    RequestServer::requestArrived();
    const Response response = handler({in.path.substr(1), {in.params.begin(), in.params.end()}, in.remote_addr});
    out.status = response.status;
    out.set_content(response.body, "application/octet-stream");
  });
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace sandbox
