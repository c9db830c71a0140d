#pragma once

#include <vector>

#include "screens/entry/entry_screen.h"
#include "screens/entry/title_intro.h"

namespace tolvar {

/// The title screen. The forms that it opens lie over it in the same scene.
class TitleLayer : public EntryScreen {
 public:
  static constexpr int kTagInScene = 1000;
  static constexpr int kTagMenu = 100;

  TitleLayer();
  static TitleLayer* create() { return engine::make<TitleLayer>(); }
  static engine::Scene* scene();

  void SetSkipButton(bool enabled) { skipItem_->setEnabled(enabled); }
  /// The outcome of a login through a distribution channel.
  void LoginCallback(int result, const std::string& token, const std::string& userId, const std::string& userName,
                     const std::string& accessToken, const std::string& refreshToken);
  // A channel's integration logs in by itself and raises a flag of the pre-game model.
  void LoginUC() {}
  void LoginXiaomi() {}
  void LoginNd91() {}
  void LoginQihoo360() {}

  void update(float dt) override;
  void onBackKey() override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void onServerChoiceOpened() override { SetSkipButton(true); }

  void addScenery(const Layout& layout);
  void addMenu(const Layout& layout);
  void open(engine::Node* form);
  void toggleSound();
  void menuCloseNewPlayerLayerCallback();
  void sendChannelLogins();

  TitleIntro intro_;
  engine::MenuItem* skipItem_ = nullptr;
  engine::MenuItem* soundItem_ = nullptr;
  bool soundOn_ = true;
  /// The zones that were tapped since the sound was switched off.
  std::vector<int> tappedZones_;
};

}  // namespace tolvar
