#pragma once

#include "engine/widgets/menu.h"

namespace tolvar {

inline constexpr engine::Color4 kShadeColor{0, 0, 0, 128};
inline constexpr engine::Color4 kNoShade{0, 0, 0, 0};

/// A layer that swallows every touch that reaches it. At the menus' priority it beats whatever entered the scene before
/// it and loses to its own menus, which enter after it.
class BlockingLayer : public engine::ColorLayer {
 public:
  explicit BlockingLayer(engine::Color4 shade = kNoShade, int touchPriority = engine::kMenuTouchPriority)
      : ColorLayer(shade) {
    enableTargetedTouches(touchPriority);
  }

  bool onTouchBegan(const engine::Touch&) override { return true; }
};

}  // namespace tolvar
