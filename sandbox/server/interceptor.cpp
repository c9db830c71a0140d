/*
 * Passes a request to the services or lets an injected fault change the outcome. `answer` counts
 * the request as unanswered, `admit` records it and picks a fault, and `answerAdmitted` acts on
 * that fault. One mutex guards the log, the faults and the counters, but it is not held while the
 * services work, so requests overlap up to that point.
 */
#include "sandbox/server/interceptor.h"

namespace sandbox {
namespace {

constexpr std::size_t kRequestsKept = 2000;

bool matches(const std::string& pattern, const Request& request) {
  return pattern == Sandbox::kAnyAction || pattern == request.action;
}

}  // namespace

Response Interceptor::answer(Services& services, Service service, const Request& request) {
  {
    const std::lock_guard lock(mutex_);
    ++unanswered_;
  }
  Response response = answerAdmitted(services, service, request);
  const std::lock_guard lock(mutex_);
  if (--unanswered_ == 0) answered_.notify_all();
  return response;
}

// A hung request still counts as unanswered, so this blocks until `releaseHung` or `clearFaults`
// lets it go.
void Interceptor::waitUntilAnswered() {
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [this] { return unanswered_ == 0; });
}

Response Interceptor::answerAdmitted(Services& services, Service service, const Request& request) {
  const auto fault = admit(request);
  if (!fault) return services.answer(service, request);
  switch (fault->kind) {
    case Fault::Kind::Refuse:
      return Services::codeOnly(service, request, fault->number);
    case Fault::Kind::Answer:
      return {Response::kOk, fault->body};
    // The services do the work and their reply is thrown away, so the state changes although the
    // client sees a failure.
    case Fault::Kind::LoseReply:
      services.answer(service, request);
      [[fallthrough]];
    case Fault::Kind::HttpError:
      return {Response::kFailed, ""};
    // A fault that only held the request up has been sat out in `admit`; the request is now served
    // as usual.
    default:
      return services.answer(service, request);
  }
}

std::optional<Fault> Interceptor::admit(const Request& request) {
  std::unique_lock lock(mutex_);
  if (requests_.size() == kRequestsKept) requests_.pop_front();
  requests_.push_back(request);

  const auto waiting =
      std::ranges::find_if(faults_, [&](const Waiting& entry) { return matches(entry.action, request); });
  if (waiting == faults_.end()) return std::nullopt;
  // Copied because the erase below destroys the entry. With a count of 2, the first match leaves 1
  // and the second removes the fault, before any waiting starts.
  const Fault fault = waiting->fault;
  if (--waiting->count == 0) faults_.erase(waiting);

  // Comparing with the count at the start means that only a later release ends this wait, and an
  // earlier one cannot.
  const auto isReleased = [this, before = releases_] { return releases_ != before; };
  if (fault.kind == Fault::Kind::Hang) {
    ++hung_;
    released_.wait(lock, isReleased);
    --hung_;
  }
  if (fault.kind == Fault::Kind::Delay) released_.wait_for(lock, std::chrono::milliseconds(fault.number), isReleased);
  return fault;
}

std::vector<Request> Interceptor::requests(const std::string& action) const {
  const std::lock_guard lock(mutex_);
  std::vector<Request> found;
  std::ranges::copy_if(requests_, std::back_inserter(found),
                       [&](const Request& entry) { return matches(action, entry); });
  return found;
}

void Interceptor::clearRequests() {
  const std::lock_guard lock(mutex_);
  requests_.clear();
}

void Interceptor::inject(const std::string& action, Fault fault, int count) {
  const std::lock_guard lock(mutex_);
  if (count > 0) faults_.push_back({action, std::move(fault), count});
}

int Interceptor::hungRequests() const {
  const std::lock_guard lock(mutex_);
  return hung_;
}

void Interceptor::releaseHung() {
  const std::lock_guard lock(mutex_);
  ++releases_;
  released_.notify_all();
}

void Interceptor::clearFaults() {
  {
    const std::lock_guard lock(mutex_);
    faults_.clear();
  }
  // `releaseHung` takes the same mutex, which is not recursive, so the block above must have let
  // go of it.
  releaseHung();
}

}  // namespace sandbox
