/*
 * Leads from an account token to the choice of a server, one posted code at a time. A callback
 * puts what arrived into the shared before-game model and posts a code; handleUpdate receives it
 * and starts the next step, so a login leads to the list request and a list to the layer that
 * offers it. Refusals end in a tip looked up by the service's result.
 */
#include "screens/entry/entry_screen.h"

#include "data/game_info.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "screens/common/models/before_game_model.h"
#include "screens/entry/selected_server_layer.h"

namespace tolvar {
namespace {

constexpr int kOverlayZ = 100;

}  // namespace

void EntryScreen::addToastAndBusyIndicator(int toastTag, int busyTag) {
  addToast({kOverlayZ, toastTag});
  addBusyIndicator({kOverlayZ, busyTag});
}

void EntryScreen::showSimpleTipDialog(const std::string& text, int code) {
  showTip(text.empty() ? GameInfo::sharedInfo()->getServersTip("LoginServersErrorTip", code) : text);
}

void EntryScreen::postServiceReply(int result, int code, SharedUpdate refusal) {
  postReply(result, result == result::kServiceOk ? code : refusal, true);
}

// Climbs to the ancestor that sits directly in the running scene and takes that node's z-order,
// since this screen's own value counts only among its siblings. Inside a container at z 7, a
// screen at z 1 opens the layer at 7.
void EntryScreen::openOverScene(engine::Node* layer) {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  const Node* topmost = this;
  while (topmost->getParent() && topmost->getParent() != scene) topmost = topmost->getParent();
  addTo(scene, layer, {topmost->getZOrder()});
}

void EntryScreen::LoginCallback(int result, const std::string& token) {
  if (result == result::kServiceOk) beforeGameModel().setTokenStr(token);
  postServiceReply(result, kLoggedIn);
}

void EntryScreen::GetServersListCallback(int result, engine::Array* zones, const std::string& message) {
  // The model is filled before the code is posted, so the list is in place when kServersListed is
  // handled.
  if (result == result::kServiceOk) {
    beforeGameModel().setArrayZones(zones);
    beforeGameModel().SetServerMsg(message);
  }
  postServiceReply(result, kServersListed, kServerListRefused);
}

void EntryScreen::handleUpdate(int code) {
  switch (code) {
    case kLoggedIn:
      return awaitReply(GameState::shareState()->doGetServersList(this, &EntryScreen::GetServersListCallback));
    case kServersListed:
      // The layer must be opened first: by default onServerChoiceOpened closes this screen, whose
      // place in the scene openOverScene still needs.
      openOverScene(SelectedServerLayer::create());
      return onServerChoiceOpened();
    case kAccountRefused:
      return showSimpleTipDialog("", lastResult());
    case kServerListRefused:
      return showTip(GameInfo::sharedInfo()->getServersTip("ServersListErrorTip", lastResult()));
  }
}

}  // namespace tolvar
