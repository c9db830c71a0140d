/*
 * Moves a list's border by removing the old node and building a new one.
 */
#include "screens/common/kit/selection_border.h"

namespace tolvar {

void SelectionBorder::moveTo(engine::Node* cell) {
  if (border_) border_->removeFromParent();
  cell_ = cell;
  border_ = cell ? centered(layout_.add(cell, entry_, place_)) : nullptr;
}

}  // namespace tolvar
