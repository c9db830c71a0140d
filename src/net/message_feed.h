#pragma once

#include <optional>

#include "engine/base/array.h"
#include "net/game_state.h"

namespace tolvar {

/// The cursor into one of the server's message streams, and the reply that waits for the next frame. Like all that a
/// callback shares with the main thread, it is guarded by the gate.
class MessageFeed {
 public:
  struct Arrival {
    int code;
    int nextIndex;
    engine::Retained<engine::Array> messages;
  };

  int index() const { return index_; }

  /// The callback for a fetch from `index()`. It drops a reply that was asked for before a `clear`, and empties one
  /// whose messages an overlapping fetch has brought already.
  template <class Manager>
  GameState::MessagesCallback callback(Manager* manager, void (Manager::*method)(int, int, engine::Array*)) {
    return [this, manager, method, askedWith = index_, askedIn = generation_](int code, int nextIndex,
                                                                              engine::Array* messages) {
      if (askedIn != generation_) return;
      if (askedWith == index_) return (manager->*method)(code, nextIndex, messages);
      (manager->*method)(code, index_, engine::Array::create());
    };
  }

  void deliver(int code, int nextIndex, engine::Array* messages) { arrival_ = Arrival{code, nextIndex, messages}; }

  /// The waiting reply, if any; a successful one moves the cursor on.
  std::optional<Arrival> take() {
    if (arrival_ && arrival_->code == result::kGameOk) index_ = arrival_->nextIndex;
    return std::exchange(arrival_, std::nullopt);
  }

  /// Counts the calls of `clear`.
  int generation() const { return generation_; }
  void clear() {
    index_ = 0;
    arrival_.reset();
    ++generation_;
  }

 private:
  int index_ = 0;
  int generation_ = 0;
  std::optional<Arrival> arrival_;
};

}  // namespace tolvar
