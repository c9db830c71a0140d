#pragma once

#include "screens/common/kit/screen.h"

namespace tolvar {

/// The frame around the host's web view, which shows the operators' news when the city opens.
class MainGameAnnouncementLayer : public Screen {
 public:
  ~MainGameAnnouncementLayer() override { releaseWebView(); }
  static MainGameAnnouncementLayer* create(const std::string& address) {
    return engine::makeWithInit<MainGameAnnouncementLayer>(address);
  }
  bool init(const std::string& address);

  void onBackKey() override { menuCallback(this); }
  /// The web view is no node, so it would stay over the next scene.
  void cleanup() override;

 private:
  /// The close button.
  void menuCallback(engine::Object* sender);
  void releaseWebView();

  bool hasWebView_ = false;
};

}  // namespace tolvar
