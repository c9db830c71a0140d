/*
 * Frames a web view that the host platform draws over the game, opened on the given address and
 * released by whichever comes first: the close button, the back key, the cleanup or the
 * destructor.
 */
#include "screens/city/main_game_announcement_layer.h"

#include "platform/java/kvo_ui_helper.h"

namespace tolvar {

bool MainGameAnnouncementLayer::init(const std::string& address) {
  const Layout layout("MainGameAnnouncementLayerUIConfig.xml", "MainGameAnnouncementLayer");
  addShade();
  layout.add(this, "pBG");
  layout.caption(this, "pBMFontTitle", "title");
  layout.button(layout.menu(this, "pMenu"), "pCancelMenuItem",
                engine::MenuCallback(this, &MainGameAnnouncementLayer::menuCallback), "pBMFontClose", "closeButton");

  kvo::KVOUIHelper::initWebView(180, 125, 440, 215);
  kvo::KVOUIHelper::showWebView(address.c_str());
  hasWebView_ = true;
  setBackKeyEnabled(true);
  makeModal();
  return true;
}

void MainGameAnnouncementLayer::menuCallback(engine::Object*) {
  releaseWebView();
  close();
}

void MainGameAnnouncementLayer::cleanup() {
  releaseWebView();
  Screen::cleanup();
}

void MainGameAnnouncementLayer::releaseWebView() {
  // Reading the flag also clears it, so the cleanup after a close does not release the view again.
  if (std::exchange(hasWebView_, false)) kvo::KVOUIHelper::releaseWebView();
}

}  // namespace tolvar
