#include "screens/common/kit/slide_list.h"

namespace tolvar {

SelectedSoldierSlideLayer* createSlideList(const Layout& layout, int rows, int columns, int count, bool vertical) {
  const engine::Rect range{layout.number("show_range_x"), layout.number("show_range_y"),
                           layout.number("show_range_width"), layout.number("show_range_height")};
  const engine::Size cell{layout.number("pic_width"), layout.number("pic_height")};
  return SelectedSoldierSlideLayer::create(range, cell, rows, columns, count, vertical);
}

void SlideArrows::setArrows(engine::Node* towardsStart, engine::Node* towardsEnd, bool scrolls) {
  towardsStart_ = towardsStart;
  towardsEnd_ = towardsEnd;
  scrolls_ = scrolls;
  showArrows(false, true);
}

void SlideArrows::showArrows(bool towardsStart, bool towardsEnd) {
  if (towardsStart_) towardsStart_->setVisible(scrolls_ && towardsStart);
  if (towardsEnd_) towardsEnd_->setVisible(scrolls_ && towardsEnd);
}

}  // namespace tolvar
