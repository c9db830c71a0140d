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

  /// The names of her parts, by which a test finds them on the screen.
  static constexpr const char* kGuideName = "fightGuide";
  static constexpr const char* kBubbleName = "fightGuideBubble";
  static constexpr const char* kWordsName = "fightGuideWords";
  static constexpr const char* kRingName = "tapRing";
  static constexpr const char* kArrowName = "tapArrow";

  /// A flipped guide has her bubble on the left.
  void setTipText(engine::Point point, const std::string& text, bool flipped);
  /// Rings `point` and sets the arrow on the ring's top, from which it bounces up.
  void setTipClick(engine::Point point);
  /// What the arrow sweeps over its whole bounce, in this layer.
  engine::Rect getArrowReach() const;

 private:
  Node* tip_;
  engine::Sprite* guide_;
  engine::Sprite* bubble_;
  engine::Label* text_;
  engine::Sprite* ring_;
  engine::Sprite* arrow_;
  engine::Point rest_;  ///< of the arrow's tip, before it bounces
};

}  // namespace tolvar
