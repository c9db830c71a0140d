#pragma once

#include "engine/base/array.h"
#include "screens/common/kit/screen.h"

namespace tolvar {

/// A screen that talks to the account and server-list services, whose refusals have tips of their own. It also leads
/// from an account token to the choice of a server.
class EntryScreen : public Screen {
 public:
  void setLiteLoadingBarVisible(bool visible) { setBusy(visible); }
  /// Shows the text; for an empty one, the account service's tip for the code.
  void showSimpleTipDialog(const std::string& text, int code);

  /// Keeps the token, and has the server list fetched next.
  void LoginCallback(int result, const std::string& token);
  void GetServersListCallback(int result, engine::Array* zones, const std::string& message);

 protected:
  /// Above the codes that the screens have for themselves.
  enum SharedUpdate { kLoggedIn = 100, kServersListed, kAccountRefused, kServerListRefused };

  EntryScreen() { stayOnLostSession(); }

  void addToastAndBusyIndicator(int toastTag, int busyTag);
  /// For a service request's callback.
  void postServiceReply(int result, int code, SharedUpdate refusal = kAccountRefused);
  /// Adds a layer to the running scene, over this screen.
  void openOverScene(engine::Node* layer);

  /// An override passes on the codes that it does not know.
  void handleUpdate(int code) override;
  /// By default the server choice takes this screen's place.
  virtual void onServerChoiceOpened() { close(); }
};

/// For an item whose selected look shows a state. A touch changes that look, so this is called every frame.
inline void showSelected(engine::MenuItem* item, bool selected) {
  if (item->isSelected() != selected) selected ? item->selected() : item->unselected();
}

}  // namespace tolvar
