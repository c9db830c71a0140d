#pragma once

#include <httplib.h>

#include <list>
#include <mutex>

namespace sandbox {

/// The connections whose request has not all arrived yet, oldest first. When every thread is taken, the one that has
/// taken longest is dropped to make room, so that a flood of slow or idle clients cannot keep out a new one.
class ArrivingRequests {
 public:
  void add(socket_t socket);
  /// Its request is in, or its connection is about to close.
  void remove(socket_t socket);
  /// Shuts the oldest one's connection, which its thread then ends; nothing when no request is arriving.
  void dropOldest();

 private:
  std::mutex mutex_;
  std::list<socket_t> sockets_;
};

}  // namespace sandbox
