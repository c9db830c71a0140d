/*
 * Drives an action from `start` through repeated `advance` calls until `step` reports leftover
 * seconds or something stops it.
 */
#include "engine/scene/action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
  stop();
  target_ = target;
  ++runId_;
  if (target) onStart(*target);
}

double Action::advance(double seconds) {
  if (!target_) return seconds;
  const unsigned run = runId_;
  const double left = step(*target_, seconds);
  // A call-back within `step` may have stopped or restarted this action; stopping here would then
  // end the new run.
  if (run != runId_ || left < 0) return 0;
  stop();
  return left;
}

void Action::stop() {
  if (!target_) return;
  onStop();
  target_ = nullptr;
  ++runId_;
}

double InstantAction::step(Node& target, double seconds) {
  apply(target);
  return seconds;
}

double TimedAction::step(Node& target, double seconds) {
  // Three frames of 0.1F must finish an action of 0.3F.
  constexpr double kRounding = 1e-5;
  if (timedRun_ != runId()) {
    timedRun_ = runId();
    elapsed_ = 0;
  }
  elapsed_ += seconds;
  const double left = elapsed_ - duration_;
  // A zero duration always finishes here with non-negative time, so the division below is never by
  // zero.
  const bool finished = left >= -kRounding;
  apply(target, finished ? 1 : static_cast<float>(elapsed_ / duration_));
  return finished ? std::max(left, 0.0) : kUnfinished;
}

}  // namespace engine
