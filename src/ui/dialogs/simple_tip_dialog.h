#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"

namespace tolvar {

/// The toast: short texts that rise from the middle of the screen, rest a moment and go. It takes no touches.
class SimpleTipDialog : public engine::Layer {
 public:
  SimpleTipDialog(float fontSize, engine::Color4 background, engine::Color3 textColor, float speed);
  /// The defaults are what the screens use; the speed is in points a second.
  static SimpleTipDialog* dialogWithFontSize(float fontSize = 18, engine::Color4 background = {0, 0, 0, 127},
                                             engine::Color3 textColor = engine::kWhite, float speed = 300);

  void showWithTips(const std::string& text);
  void showWithTips(const std::string& section, const std::string& key);
  /// The error tip of a game-server result code.
  void showWithErrorCode(int code);
  void showWithErrorState(int code, const std::string& text);
  /// Shows the stored text, which is empty: a bare strip.
  void showWithOverTime() { showWithTips(""); }
  /// Replaces the text of the oldest tip on screen.
  void setTips(const std::string& text);
  /// Until the next tip.
  void hide() { setVisible(false); }

  // For later tips.
  void setDelayTime(float seconds) { delay_ = seconds; }
  void setPadding(float padding) { padding_ = padding; }
  void setFontColor(engine::Color3 color) { textColor_ = color; }

 private:
  Node* createLayerWithString(const std::string& text);
  engine::Action* actionAboutShowDialog(const Node& strip);
  void beforeDelayCallback(Node* strip);
  void showedCallBack(Node* strip);

  float fontSize_;
  engine::Color4 background_;
  engine::Color3 textColor_;
  float speed_;
  float delay_ = 2;
  float padding_ = 2;
  std::vector<engine::Retained<Node>> strips_;  // oldest first
};

}  // namespace tolvar
