/*
 * Serves POSTs over loopback from a background thread. The constructor returns once the server is
 * running, after which two pool threads may call the answer function at the same time. Stopping
 * joins the background thread before the server is destroyed.
 */
#include "tests/support/recording_listener.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace tolvar::test {

struct RecordingListener::Server {
  httplib::Server http;
  std::thread thread;
};

RecordingListener::RecordingListener(std::function<Answer(const Post&)> answer) : server_(std::make_unique<Server>()) {
  httplib::Server& http = server_->http;
  http.new_task_queue = [] { return new httplib::ThreadPool(2); };
  http.set_tcp_nodelay(true);
  http.Post("/(.*)", [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
    // A field sent twice keeps one value in the map.
    const Answer reply = answer({request.matches[1], request.body, {request.params.begin(), request.params.end()}});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  });
  port_ = http.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("no free loopback port");
  server_->thread = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

RecordingListener::~RecordingListener() { stop(); }

void RecordingListener::stop() {
  // Already joined when the destructor follows an explicit stop, so a second call does nothing.
  if (!server_->thread.joinable()) return;
  server_->http.stop();
  server_->thread.join();
}

}  // namespace tolvar::test
