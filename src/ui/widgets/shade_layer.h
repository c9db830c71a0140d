#pragma once

#include "ui/widgets/blocking_layer.h"

namespace tolvar {

/// A large half-transparent black rectangle to put behind a dialog. It takes no touches.
class ShadeLayer : public engine::ColorLayer {
 public:
  ShadeLayer() : ColorLayer(kShadeColor) { setContentSize({2500, 1500}); }
  static ShadeLayer* create() { return engine::make<ShadeLayer>(); }
};

}  // namespace tolvar
