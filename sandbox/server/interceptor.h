#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "sandbox/server/services.h"

namespace sandbox {

/// Stands between the listeners and the services: notes each request and applies the faults that a test asked for.
class Interceptor {
 public:
  Response answer(Services& services, Service service, const Request& request);

  std::vector<Request> requests(const std::string& action) const;
  void clearRequests();

  void inject(const std::string& action, Fault fault, int count);
  void releaseHung();
  int hungRequests() const;
  void clearFaults();
  /// Returns when every request that has arrived has been answered.
  void waitUntilAnswered();

 private:
  Response answerAdmitted(Services& services, Service service, const Request& request);

  struct Waiting {
    std::string action;
    Fault fault;
    int count;
  };

  /// Returns the fault that applies, after sitting out a delay or a hang.
  std::optional<Fault> admit(const Request& request);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  int releases_ = 0;
  int hung_ = 0;
  std::condition_variable answered_;
  int unanswered_ = 0;
  std::deque<Request> requests_;
  std::vector<Waiting> faults_;
};

}  // namespace sandbox
