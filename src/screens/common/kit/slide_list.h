#pragma once

#include "screens/common/kit/layout.h"
#include "ui/widgets/selected_soldier_slide_layer.h"

namespace tolvar {

/// A slide list over the layout's "show_range_*" strings, with cells of "pic_width" by "pic_height".
SelectedSoldierSlideLayer* createSlideList(const Layout& layout, int rows, int columns, int count, bool vertical);

/// A slide list's delegate that shows the arrow of every direction in which the list has more to show.
class SlideArrows : public SelectedDelegate {
 public:
  /// `towardsStart` is the left or upper arrow. The list stands at its start.
  void setArrows(engine::Node* towardsStart, engine::Node* towardsEnd, bool scrolls);

  void hasMoveLeft() override { showArrows(false, true); }
  void hasMoveTop() override { showArrows(false, true); }
  void hasMoveRight() override { showArrows(true, false); }
  void hasMoveBottom() override { showArrows(true, false); }
  void inMiddles() override { showArrows(true, true); }

 private:
  void showArrows(bool towardsStart, bool towardsEnd);

  engine::Retained<engine::Node> towardsStart_;
  engine::Retained<engine::Node> towardsEnd_;
  bool scrolls_ = false;
};

}  // namespace tolvar
