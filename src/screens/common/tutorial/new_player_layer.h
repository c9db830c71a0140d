#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/label.h"

namespace engine {
class Renderer;
}

namespace tolvar {

class NewPlayerInfo;

/// Shows one tutorial step over a screen: the guide's words, and a focus that alone lets touches through.
class NewPlayerLayer : public engine::Layer {
 public:
  /// The parts that must leave the step's button and words in sight.
  static constexpr const char* kGuideName = "tutorialGuide";
  static constexpr const char* kBubbleName = "tutorialBubble";
  static constexpr const char* kArrowName = "tutorialArrow";
  static constexpr const char* kRingName = "tutorialRing";
  /// Makes the step the current one at once. Null for a step that the table lacks.
  static NewPlayerLayer* create(int step) { return engine::makeWithInit<NewPlayerLayer>(step); }
  bool init(int step);

  void update(float dt) override;
  bool onTouchBegan(const engine::Touch& touch) override;
  /// The wheel would skip the guide's lines, or scroll a button away from under the focus.
  bool onWheel(engine::Point location, float notches) override { return true; }

  engine::Rect getFocusRect() const { return focus_; }
  void setFocusRect(const engine::Rect& focus) { focus_ = focus; }
  int getCurIndexWord() const { return line_; }
  void setCurIndexWord(int line) { line_ = line; }

 private:
  void addGuide(const NewPlayerInfo& info);
  void addCircleFocus(const NewPlayerInfo& info);
  void showNextLine(const NewPlayerInfo& info);

  // Darkenings of the screen that the overlay has but does not use: all of it but a circle inscribed in the focus, and
  // all of it. Nothing calls them; the overlay draws as a plain node.
  void _drawCircle(engine::Renderer& renderer) const;
  void _drawRange(engine::Renderer& renderer) const;

  engine::Rect focus_;
  bool hasFocus_ = false;  ///< the step's type gives a focus square, which may have a side of 0
  engine::Label* words_ = nullptr;
  int line_ = 0;
};

}  // namespace tolvar
