#pragma once

#include <functional>
#include <string>

#include "engine/widgets/menu_item.h"
#include "net/result_code.h"
#include "screens/city/city_state.h"
#include "screens/common/kit/layout.h"
#include "screens/common/kit/reply_join.h"
#include "screens/common/mailboxes/city_mailbox.h"

namespace tolvar {

/// The city's request kit, which is all that its parts take of the screen. A request is sent for the city's node,
/// which a tutorial step is also shown over; codes posted here reach every part in the next frame.
class CityRequests {
 public:
  virtual engine::Node* cityNode() = 0;
  /// Shows the busy indicator until a reply is handled; a starter that could not start fails like a request.
  virtual void awaitReply(int started) = 0;
  /// For a request's callback: queues `code` when the game server answered with success, else the failure.
  void postReply(int result, int code) { postReply(result, code, result == result::kGameOk); }
  /// The same with another idea of success.
  virtual void postReply(int result, int code, bool succeeded) = 0;
  /// The same for a request that shows no busy indicator, and so must not hide another's.
  virtual void postBackgroundReply(int result, int code) = 0;
  /// Begins an attempt of `join` that posts `code` once `replyCount` replies have succeeded, or their first failure.
  virtual void joinReplies(ReplyJoin& join, int replyCount, int code) = 0;
  /// Has the next frame handle a code that is no reply.
  virtual void postUpdate(int code) = 0;
  virtual void showTip(const std::string& text) = 0;
  virtual void showTip(const std::string& section, const std::string& key) = 0;
  virtual void setBusy(bool busy) = 0;

 protected:
  ~CityRequests() = default;
};

/// What the city's parts report, or ask of the city as a whole. The city hands each to the part that it concerns, so
/// that no part knows another.
class CitySink {
 public:
  static constexpr int kTagQuestion = 21;
  static constexpr int kTagBuildingDialog = 100;

  /// Lays a screen over the city; null is ignored.
  virtual void openOverlay(engine::Node* screen, int tag) = 0;
  /// The same for one of the dialogs that go in the middle of the window.
  virtual void openCentred(engine::Node* dialog, int tag = kTagBuildingDialog) = 0;
  /// Asks a question that stays open until `closeQuestion`.
  virtual void ask(const std::string& text, const std::string& title, engine::MenuCallback confirmed) = 0;
  virtual void closeQuestion() = 0;

  /// Does what a failed request does, for a code that stands for a failure.
  virtual void reportFailure() = 0;
  /// The player's record has changed.
  virtual void playerChanged() = 0;
  /// Clears the selection on the map.
  virtual void clearSelection() = 0;
  /// The city has left or entered the normal mode.
  virtual void modeChanged(CityTouchMode mode) = 0;
  /// The palace stands at a new level, which lays new ground and a new wall.
  virtual void layGround(int palaceLevel) = 0;
  /// The function button of the selected building was pressed.
  virtual void enterSelected() = 0;
  /// The selected building's cycle has ended.
  virtual void harvestSelected() = 0;
  /// A button of the main menu, which hides with the panel.
  virtual engine::SpriteItem* addMenuButton(const char* entry, Place place, std::function<void()> action) = 0;

  // Each of these reaches the one part that keeps its field of the city's state. On a request's worker too.
  /// A new record of the player.
  virtual void keepPlayer(PlayerState* player) = 0;
  /// What a clock check says of the city.
  virtual void keepClock(bool occupied, int npcState, bool newMail) = 0;
  /// The city was bought free.
  virtual void keepLiberation() = 0;
  /// The selected building's cycle is counted down again.
  virtual void countDownAgain() = 0;

 protected:
  ~CitySink() = default;
};

/// What each of the city's parts is handed. The screen sends its requests and takes their replies, shows its tips and
/// its busy indicator, and holds what it adds; codes posted to it reach every part in the next frame.
struct CityContext {
  CityRequests& requests;
  CityState& state;
  MainGameLayerViewState& mailbox;
  const Layout& layout;
  CitySink& sink;
};

/// A part of the city, with what it is handed.
class CityPart {
 protected:
  explicit CityPart(const CityContext& city)
      : requests_(city.requests), state_(city.state), mailbox_(city.mailbox), layout_(city.layout), sink_(city.sink) {}

  CityRequests& requests_;
  CityState& state_;
  MainGameLayerViewState& mailbox_;
  const Layout& layout_;
  CitySink& sink_;
};

/// A request's or a button's callback that calls a named member of one of the city's parts, which are no objects of
/// the engine and so cannot be a callback's target themselves.
template <class Part, class... Args>
auto calling(Part* part, void (Part::*callback)(Args...)) {
  return [part, callback](Args... args) { (part->*callback)(args...); };
}

/// The callback of one request of several sent together: the join counts the replies, and the named member keeps the
/// data of a success.
template <class Part, class... Args>
auto joining(const ReplyJoin& join, Part* part, void (Part::*callback)(int, Args...)) {
  return join.part([part, callback](auto&&... data) { (part->*callback)(result::kGameOk, data...); });
}

}  // namespace tolvar
