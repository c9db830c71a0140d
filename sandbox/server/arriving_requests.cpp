#include "sandbox/server/arriving_requests.h"

#include <sys/socket.h>

namespace sandbox {

void ArrivingRequests::add(socket_t socket) {
  const std::lock_guard lock(mutex_);
  sockets_.push_back(socket);
}

// Under the same lock as the drop, so that a socket is never shut after its thread has closed it and the number may
// stand for another.
void ArrivingRequests::remove(socket_t socket) {
  const std::lock_guard lock(mutex_);
  sockets_.remove(socket);
}

void ArrivingRequests::dropOldest() {
  const std::lock_guard lock(mutex_);
  if (sockets_.empty()) return;
  ::shutdown(sockets_.front(), SHUT_RDWR);
  sockets_.pop_front();
}

}  // namespace sandbox
