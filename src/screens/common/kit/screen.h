#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "screens/common/kit/layout.h"
#include "screens/common/kit/reply_join.h"
#include "screens/common/kit/reply_slot.h"

namespace tolvar {

class LiteLoadingBar;
class SimpleTipDialog;

/// The base of a screen or dialog: toast, busy indicator, the hand-over of replies to its frame, and failures.
///
///   awaitReply(GameState::shareState()->doAddHero(id, tavern, this, &TavernDialog::addHeroCallback));
///   void TavernDialog::addHeroCallback(int result) { postReply(result, kRecruited); }   // on the worker
///   void TavernDialog::handleUpdate(int code) { if (code == kRecruited) ... }           // in the next frame
class Screen : public engine::Layer {
 public:
  Screen();

  void update(float dt) override;
  bool onTouchBegan(const engine::Touch& touch) override { return modal_; }
  bool onWheel(engine::Point location, float notches) override { return modal_; }
  void onEnter() override;
  void cleanup() override;

  // What follows is public so that a large screen's collaborators can use it.
  SimpleTipDialog* toast();
  void showTip(const std::string& text);
  void showTip(const std::string& section, const std::string& key);
  void showErrorTip(int result);
  /// Its own indicator; a dialog that borrows another's overrides this.
  virtual void setBusy(bool busy);
  bool isBusy() const;
  /// Removes the screen; it lives to the end of the frame.
  void close() { removeFromParent(); }

  /// Takes a starter's answer and shows the busy indicator until a reply is handled. A starter that could not start
  /// fails like a request, with -1.
  void awaitReply(int started);
  /// For a request's callback: queues `code` when the game server answered with success, else the failure.
  void postReply(int result, int code) { postReply(result, code, result == result::kGameOk); }
  /// The same for a service with another idea of success.
  void postReply(int result, int code, bool succeeded);
  /// The same for a request that shows no busy indicator, and so must not hide another's.
  void postBackgroundReply(int result, int code);
  /// A whole request callback that only posts: `doDelHero(id, this, replyWith(kDismissed))`.
  auto replyWith(int code) {
    return [this, code](int result, auto&&...) -> void { postReply(result, code); };
  }
  /// Begins an attempt of `join` that posts `code` once `replyCount` replies have succeeded, or their first failure.
  void joinReplies(ReplyJoin& join, int replyCount, int code);
  /// Has the next frame handle a code that is no reply.
  void postUpdate(int code) { slot().setUpdateState(code); }

  /// A confirm dialog that closes on either button; its confirm button posts `code`.
  void confirm(const std::string& text, int code, Place place = {});
  /// For the back key: asks whether to leave the game, and switches the back key off until the player stays. The
  /// question stands on the running scene, over this screen's own windows and over those beside it on the scene,
  /// which it would otherwise hide from the player while it takes their touches.
  void askToLeave(Place place);

 protected:
  /// Swallows every touch that the screen's own menus do not take.
  void makeModal();
  void addShade();
  // Each is added on first use, above the rest, unless the screen has given it a place.
  void addToast(Place place);
  void addBusyIndicator(Place place);
  /// Whether a screen acts on the plain code that another screen posted to its view state while it was not there.
  enum class PendingCode { kDropped, kKept };
  /// Takes codes from a view state, which others can post to, instead of the screen's own slot. Replies to an earlier
  /// screen's requests are dropped, as its data went with it.
  void useViewState(ReplySlot* viewState, PendingCode pending = PendingCode::kDropped);
  ReplySlot& slot() { return *slot_; }
  /// By default a lost session returns to the title; after this it only shows its tip.
  void stayOnLostSession() { leavesOnLostSession_ = false; }
  /// Undoes that, for a screen built on one that stays.
  void leaveOnLostSession() { leavesOnLostSession_ = true; }

  /// One update code a frame. After a reply the busy indicator is already hidden.
  virtual void handleUpdate(int code) {}
  /// A failed request: the title for a lost session, else the error tip.
  virtual void handleFailure(int result);
  /// The result of the reply being handled.
  int lastResult() const { return lastResult_; }

 private:
  void enqueue(ReplySlot::Posting reply);

  ReplySlot ownSlot_;
  ReplySlot* slot_ = &ownSlot_;
  engine::Retained<SimpleTipDialog> toast_;
  engine::Retained<LiteLoadingBar> busyIndicator_;
  int lastResult_ = result::kGameOk;
  bool modal_ = false;
  bool removed_ = false;
  bool leavesOnLostSession_ = true;
};

/// A dialog over the city, which shows the city's busy indicator instead of one of its own.
class CityDialog : public Screen {
 public:
  void setBusy(bool busy) override;
};

/// Whether a window stands among the node's children: a visible screen other than `besides`.
bool holdsAWindow(const engine::Node& parent, const engine::Node* besides = nullptr);

/// A new scene that holds the layer; null for null.
engine::Scene* sceneWith(engine::Node* layer);

/// A tip on the running scene, for when there is no screen to show it.
void showTipOnScene(const std::string& text);

/// Empties the scene stack and shows the title.
void returnToTitle();

}  // namespace tolvar
