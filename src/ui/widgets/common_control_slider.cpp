/*
 * Builds sliders from three sprites or three picture files, with both ways ending in the same
 * constructor call.
 */
#include "ui/widgets/common_control_slider.h"

namespace tolvar {

using engine::Sprite;

CommonControlSlider* CommonControlSlider::create(Sprite* background, Sprite* progress, Sprite* thumb) {
  // Replaces null pieces, so the constructor gets three sprites, and covers the file overload
  // below too.
  const auto orEmpty = [](Sprite* sprite) { return sprite ? sprite : Sprite::create(); };
  return engine::make<CommonControlSlider>(orEmpty(background), orEmpty(progress), orEmpty(thumb));
}

CommonControlSlider* CommonControlSlider::create(const std::string& backgroundFile, const std::string& progressFile,
                                                 const std::string& thumbFile) {
  return create(Sprite::create(backgroundFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

}  // namespace tolvar
