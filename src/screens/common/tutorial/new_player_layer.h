#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/label.h"

namespace tolvar {

class NewPlayerInfo;

/// Shows one tutorial step over a screen: the guide's words, and a focus that alone lets touches through.
class NewPlayerLayer : public engine::Layer {
 public:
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

  engine::Rect focus_;
  engine::Label* words_ = nullptr;
  int line_ = 0;
};

}  // namespace tolvar
