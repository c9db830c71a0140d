#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace tolvar {

/// The guide of the first fight, with her bubble and the mark on the spot to tap. It takes no touches.
class FightTutorialLayer : public engine::Layer {
 public:
  FightTutorialLayer();
  static FightTutorialLayer* create() { return engine::make<FightTutorialLayer>(); }

  /// A flipped guide has her bubble on the left.
  void setTipText(engine::Point point, const std::string& text, bool flipped);
  void setTipClick(engine::Point point);

 private:
  Node* tip_;
  engine::Sprite* guide_;
  engine::Sprite* bubble_;
  engine::Label* text_;
  engine::Sprite* ring_;
  engine::Sprite* arrow_;
};

}  // namespace tolvar
