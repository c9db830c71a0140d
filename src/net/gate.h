#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace tolvar {

/// The process-wide, re-entrant lock that keeps frames, replies and calls from Java apart, so that screens can use the
/// gateway's caches through plain pointers. Lock order: the request mutex first, then the gate.
class Gate {
 public:
  /// Holds the gate for a scope: what a Java thread, or a test between two frames, takes before it touches the game.
  class Hold {
   public:
    Hold() { shared().enter(); }
    ~Hold() { shared().leave(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

  /// Lets replies in freely for a scope, even if this thread holds the gate, so that it can wait for workers to end.
  class Opening {
   public:
    Opening();
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

   private:
    int heldDepth_ = 0;
  };

  static Gate& shared();

  void enter();
  void leave();

  /// Enters for a worker. While the loop runs only one reply passes between two frames, because a screen's mailbox
  /// holds one code.
  void enterWithReply();

  /// Enters for a frame, after a reply that is waiting for its turn.
  void beginFrame();
  void endFrame();
  void setLoopRunning(bool running);
  /// What a test that plays in lock step needs to know of the replies: how many workers wait to bring theirs in,
  /// whether the next may come in before the next frame, and how many have come in so far.
  struct Replies {
    int waiting = 0;
    bool admitted = false;
    std::uint64_t entered = 0;
  };
  Replies replies() const;

 private:
  Gate() = default;

  bool isMine() const { return depth_ > 0 && holder_ == std::this_thread::get_id(); }
  bool admitsReply() const { return !loopRunning_ || openings_ > 0 || !replySinceFrame_; }
  void take();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread::id holder_;
  int depth_ = 0;
  int waitingReplies_ = 0;
  int openings_ = 0;
  std::uint64_t repliesEntered_ = 0;
  bool replySinceFrame_ = false;
  bool loopRunning_ = false;
};

/// Puts the gate on the director's frame hooks: from then on every frame holds it, and replies pass one between two
/// frames. Called once at launch, on the main thread.
void installGate();

}  // namespace tolvar
