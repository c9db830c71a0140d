#pragma once

#include <string>

#include "engine/widgets/progress_timer.h"
#include "screens/common/kit/layout.h"

/// What the rows of buttons in the fight's display share.
namespace tolvar::display_parts {

/// Place `index` of the row that the layout's constants ROW_pos_x, ROW_pos_dx and ROW_pos_y describe.
inline engine::Point placeInRow(const Layout& layout, const std::string& row, int index) {
  return {layout.constant(row + "_pos_x") + index * layout.constant(row + "_pos_dx"), layout.constant(row + "_pos_y")};
}

/// The shade that sweeps over a button while it must wait.
inline engine::ProgressTimer* addSweep(const Layout& layout, engine::Node* display, const char* entry, int tag,
                                       engine::Point place) {
  auto* sweep = dynamic_cast<engine::ProgressTimer*>(layout.add(nullptr, entry));
  sweep = addTo(display, sweep ? sweep : engine::ProgressTimer::create(nullptr), {.tag = tag});
  sweep->setPosition(place);
  return sweep;
}

}  // namespace tolvar::display_parts
