/*
 * A mailbox guarded by one mutex: other threads may post while the screen's frame takes postings
 * one at a time.
 */
#include "screens/common/kit/reply_slot.h"

#include <utility>

namespace tolvar {

void ReplySlot::setUpdateState(int code) {
  const std::lock_guard lock(mutex_);
  code_ = code;
}

int ReplySlot::getUpdateState() const {
  const std::lock_guard lock(mutex_);
  return code_;
}

void ReplySlot::post(Posting reply) {
  const std::lock_guard lock(mutex_);
  replies_.push_back(reply);
}

std::optional<ReplySlot::Posting> ReplySlot::take() {
  const std::lock_guard lock(mutex_);
  // Replies go before the plain code. With replies A and B queued and code 7 set, four calls give
  // A, B, 7 and nothing.
  if (!replies_.empty()) {
    const Posting reply = replies_.front();
    replies_.pop_front();
    return reply;
  }
  if (code_ == 0) return std::nullopt;
  // Reading also resets the code, under the same lock.
  return Posting{std::exchange(code_, 0)};
}

bool ReplySlot::empty() const {
  const std::lock_guard lock(mutex_);
  return replies_.empty() && code_ == 0;
}

void ReplySlot::dropReplies() {
  const std::lock_guard lock(mutex_);
  replies_.clear();
}

void ReplySlot::clear() {
  const std::lock_guard lock(mutex_);
  replies_.clear();
  code_ = 0;
}

}  // namespace tolvar
