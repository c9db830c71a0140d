/*
 * Admits frames, replies and other callers one thread at a time, using a depth count and holder id
 * guarded by one mutex. Blocked threads share a condition variable and recheck their own condition
 * when woken. While the loop runs, `replySinceFrame_` makes replies and frames take turns.
 */
#include "net/gate.h"

#include <utility>

namespace tolvar {

Gate& Gate::shared() {
  // Never destroyed: a detached worker may still be leaving it while the process exits.
  static Gate* const gate = new Gate;
  return *gate;
}

void Gate::take() {
  holder_ = std::this_thread::get_id();
  ++depth_;
}

void Gate::enter() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return depth_ == 0 || isMine(); });
  take();
}

void Gate::leave() {
  std::lock_guard lock(mutex_);
  if (--depth_ == 0) changed_.notify_all();
}

// Not re-entrant, unlike `enter`: it waits for depth 0, so a thread that already holds the gate
// would wait for itself.
void Gate::enterWithReply() {
  std::unique_lock lock(mutex_);
  ++waitingReplies_;
  changed_.wait(lock, [this] { return depth_ == 0 && admitsReply(); });
  --waitingReplies_;
  ++repliesEntered_;
  replySinceFrame_ = true;
  take();
}

void Gate::beginFrame() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return isMine() || (depth_ == 0 && (waitingReplies_ == 0 || replySinceFrame_)); });
  take();
}

void Gate::endFrame() {
  std::lock_guard lock(mutex_);
  replySinceFrame_ = false;
  if (--depth_ == 0) changed_.notify_all();
}

void Gate::setLoopRunning(bool running) {
  std::lock_guard lock(mutex_);
  loopRunning_ = running;
  changed_.notify_all();
}

Gate::Replies Gate::replies() const {
  std::lock_guard lock(mutex_);
  return {waitingReplies_, admitsReply(), repliesEntered_};
}

Gate::Opening::Opening() {
  Gate& gate = shared();
  std::lock_guard lock(gate.mutex_);
  if (gate.isMine()) heldDepth_ = std::exchange(gate.depth_, 0);
  ++gate.openings_;
  gate.changed_.notify_all();
}

Gate::Opening::~Opening() {
  Gate& gate = shared();
  // Re-enters before `openings_` drops, so replies still pass while this waits. A held depth of 2
  // comes back as 1 from `enter`, then is set to 2.
  if (heldDepth_ > 0) gate.enter();
  std::lock_guard lock(gate.mutex_);
  if (heldDepth_ > 0) gate.depth_ = heldDepth_;
  --gate.openings_;
}

}  // namespace tolvar
