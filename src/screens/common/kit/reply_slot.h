#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "net/player_scope.h"
#include "net/result_code.h"

namespace tolvar {

/// The update code of a failed request.
inline constexpr int kUpdateFailed = 999;

/// Carries update codes from callbacks and other screens to one screen's next frame. Store the data first, then post.
class ReplySlot {
 public:
  struct Posting {
    int code = 0;
    int result = result::kGameOk;
    /// A reply ends the wait that `Screen::awaitReply` began; a background reply and a plain code do not.
    bool endsWait = false;
  };

  /// The plain code: a later one replaces an earlier one that was not taken, and 0 withdraws it.
  void setUpdateState(int code);
  int getUpdateState() const;

  /// Replies queue up beside the plain code, so that none is lost.
  void post(Posting reply);

  /// The oldest reply, else the plain code, else nothing; each is handed out once.
  std::optional<Posting> take();
  bool empty() const;
  void clear();
  /// Drops the queued replies and keeps the plain code.
  void dropReplies();

 private:
  mutable std::mutex mutex_;
  std::deque<Posting> replies_;
  int code_ = 0;
};

/// A slot that outlives its screen, so that others can post to it: `class ShopLayerViewState : public ViewState<...>`.
/// What was posted to it for one player is gone at the next log-in; a slot that keeps more hides `forgetPlayer`.
template <class Derived>
class ViewState : public ReplySlot {
 public:
  static Derived* shareViewState() {
    // Never destroyed: a Java thread or a worker may post to it at any time.
    static Derived* const instance = [] {
      PlayerScope::addOnce([] { Derived::forgetPlayer(); });
      return new Derived;
    }();
    return instance;
  }
  static void deleteViewState() { shareViewState()->clear(); }
  static void forgetPlayer() { deleteViewState(); }
};

}  // namespace tolvar
