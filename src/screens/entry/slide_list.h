#pragma once

#include "screens/common/kit/layout.h"
#include "ui/selected_soldier_slide_layer.h"

namespace tolvar {

/// A slide list whose window and cell size are those of the layout's values.
inline SelectedSoldierSlideLayer* slideListOf(const Layout& layout, int rows, int columns, int count, bool vertical) {
  const engine::Rect window{layout.number("show_range_x"), layout.number("show_range_y"),
                            layout.number("show_range_width"), layout.number("show_range_height")};
  return SelectedSoldierSlideLayer::create(window, {layout.number("pic_width"), layout.number("pic_height")}, rows,
                                           columns, count, vertical);
}

}  // namespace tolvar
