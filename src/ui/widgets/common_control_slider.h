#pragma once

#include <string>

#include "engine/widgets/slider.h"

namespace tolvar {

/// The slider with which the screens choose amounts.
class CommonControlSlider : public engine::Slider {
 public:
  using Slider::Slider;

  /// A missing sprite is an empty one.
  static CommonControlSlider* create(engine::Sprite* background, engine::Sprite* progress, engine::Sprite* thumb);
  static CommonControlSlider* create(const std::string& backgroundFile, const std::string& progressFile,
                                     const std::string& thumbFile);
};

}  // namespace tolvar
