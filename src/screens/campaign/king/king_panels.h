#pragma once

#include "engine/scene/layer.h"
#include "ui/widgets/selected_soldier_slide_layer.h"

namespace tolvar {

/// The free soldiers of the king model in a grid, one column per kind and one row per rank, which slides sideways
/// within its window. No screen opens it yet.
class KingSoldierList : public engine::Layer {
 public:
  KingSoldierList();
  static KingSoldierList* create() { return engine::make<KingSoldierList>(); }

  bool onTouchBegan(const engine::Touch&) override { return true; }
  void menuCloseCallback() {}
};

/// A place for the king's achievements, which swallows every touch. No screen opens it yet.
class KingAchievementLayer : public engine::Layer {
 public:
  KingAchievementLayer();
  static KingAchievementLayer* create() { return engine::make<KingAchievementLayer>(); }

  bool onTouchBegan(const engine::Touch&) override { return true; }
  void menuCloseCallback() {}
};

}  // namespace tolvar
