/*
 * Serves raw bytes on a loopback port from a thread of its own, one connection at a time. The
 * constructor listens before it starts the thread, so clients can connect as soon as it returns.
 * The thread reads a request, passes it to the callback and sends the reply as it stands.
 */
#include "tests/support/raw_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tolvar::test {
namespace {

// Also bounds how long an idle thread takes to notice stopping_.
constexpr int kPollMilliseconds = 20;
constexpr std::size_t kChunk = 4096;

// The header and as much of the body as its Content-Length says.
std::string readRequest(int connection) {
  std::string request;
  std::size_t wanted = std::string::npos;
  char chunk[kChunk];
  while (request.size() < wanted) {
    const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    request.append(chunk, got);
    const std::size_t end = request.find("\r\n\r\n");
    if (wanted == std::string::npos && end != std::string::npos) {
      const std::size_t length = request.find("Content-Length: ");
      // 4 skips the blank line and 16 the header's name: with the blank line at 60 and a length of
      // 10, reading stops at 74 bytes. Without the header no body is awaited.
      wanted = end + 4 + (length < end ? std::stoul(request.substr(length + 16)) : 0);
    }
  }
  return request;
}

}  // namespace

RawListener::RawListener(int port, Answer answer) : answer_(std::move(answer)) {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 16) != 0) {
    // A constructor that throws runs no destructor, so the socket is closed here.
    close(socket_);
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
  }
  thread_ = std::thread([this] { serve(); });
}

RawListener::~RawListener() {
  stopping_ = true;
  // The thread must have ended before the socket that it polls is closed.
  thread_.join();
  close(socket_);
}

void RawListener::serve() {
  while (!stopping_) {
    pollfd waiting{socket_, POLLIN, 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    const std::string reply = answer_(readRequest(connection));
    for (std::size_t sent = 0; sent < reply.size();) {
      // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a vanished client
      // into an error instead of a SIGPIPE.
      const ssize_t written = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (written <= 0) break;
      sent += written;
    }
    shutdown(connection, SHUT_WR);
    close(connection);
  }
}

}  // namespace tolvar::test
