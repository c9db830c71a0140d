/*
 * Builds a slide list from layout numbers and drives its two arrows. Each report of the list picks
 * one step of the stored rules, and that step is applied to both arrows, either of which may be
 * null.
 */
#include "screens/common/kit/slide_list.h"

namespace tolvar {
namespace {

void move(engine::Node* arrow, ArrowMove how) {
  // kKeep has to be ruled out first, because the comparison with kShow would turn it into a hide.
  if (arrow && how != ArrowMove::kKeep) arrow->setVisible(how == ArrowMove::kShow);
}

ArrowMove shownOrHidden(bool shown) { return shown ? ArrowMove::kShow : ArrowMove::kHide; }

}  // namespace

SelectedSoldierSlideLayer* createSlideList(const Layout& layout, int rows, int columns, int count, bool vertical) {
  const engine::Rect range{layout.number("show_range_x"), layout.number("show_range_y"),
                           layout.number("show_range_width"), layout.number("show_range_height")};
  const engine::Size cell{layout.number("pic_width"), layout.number("pic_height")};
  return SelectedSoldierSlideLayer::create(range, cell, rows, columns, count, vertical);
}

void SlideArrows::setArrows(engine::Node* towardsStart, engine::Node* towardsEnd, const ArrowRules& rules) {
  // This overload only stores, so the opening state is applied after it, to the new arrows.
  setArrows(towardsStart, towardsEnd, rules.steps);
  showArrows({shownOrHidden(rules.towardsStartShown), shownOrHidden(rules.towardsEndShown)});
}

void SlideArrows::setArrows(engine::Node* towardsStart, engine::Node* towardsEnd, const ArrowSteps& steps) {
  towardsStart_ = towardsStart;
  towardsEnd_ = towardsEnd;
  steps_ = steps;
}

void SlideArrows::showArrows(const ArrowStep& step) {
  move(towardsStart_, step.towardsStart);
  move(towardsEnd_, step.towardsEnd);
}

}  // namespace tolvar
