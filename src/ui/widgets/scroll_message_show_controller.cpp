/*
 * Fills a list with rows tagged by their index and scrolls it by moving the whole layer.
 * rowPosition gives a row's place at creation and again when removeRow closes a gap, which finds
 * rows by tag, so tags and totalCellNum_ must stay in step. A drag follows the finger without
 * limits; the release springs the layer back.
 */
#include "ui/widgets/scroll_message_show_controller.h"

#include <algorithm>

#include "engine/actions/timed_actions.h"
#include "engine/graphics/renderer.h"
#include "ui/widgets/message_cell.h"

namespace tolvar {
namespace {

constexpr int kPlaceholderRows = 15;
constexpr int kTouchPriority = -1;
constexpr engine::Rect kClip{0, 86, 800, 297};
constexpr float kCloseGapSeconds = 0.3f;
constexpr float kSpringSeconds = 0.5f;
constexpr float kShortListSpringSeconds = 1;

}  // namespace

ScrollMessageShowController* ScrollMessageShowController::create(const std::string& normalIcon,
                                                                 const std::string& selectedIcon, float contentHeight,
                                                                 float distance, float visitHeight, float beginY,
                                                                 const engine::MenuCallback& onTap) {
  auto* list = engine::make<ScrollMessageShowController>();
  // rowPosition reads these settings, so they come before the rows.
  list->setContentHeight(contentHeight);
  list->setDistance(distance);
  list->setVisitHeight(visitHeight);
  list->setBeginY(beginY);
  list->setTotalCellNum(kPlaceholderRows);
  for (int index = 0; index < kPlaceholderRows; ++index) {
    auto* row = MessageCell::create(normalIcon, selectedIcon, "content " + std::to_string(index), index, onTap);
    row->setPosition(list->rowPosition(index));
    list->addChild(row, 0, index);
  }
  list->enableTargetedTouches(kTouchPriority);
  return list;
}

void ScrollMessageShowController::removeRow(int index) {
  removeChildByTag(index);
  // Goes upwards so that a tag is free before it is given again: once row 3 is gone, 4 becomes 3,
  // then 5 becomes 4.
  for (int next = index + 1; next < totalCellNum_; ++next) {
    Node* row = getChildByTag(next);
    if (!row) continue;
    row->setTag(next - 1);
    // A row still sliding from an earlier removal would otherwise have two moves at once.
    row->stopAllActions();
    row->runAction(engine::MoveTo::create(kCloseGapSeconds, rowPosition(next - 1)));
  }
  --totalCellNum_;
}

void ScrollMessageShowController::onTouchMoved(const engine::Touch& touch) {
  stopAllActions();
  setPositionY(getPositionY() + touch.getDelta().y);
}

void ScrollMessageShowController::onTouchEnded(const engine::Touch&) {
  // The last row has no gap after it: 15 rows of 54 with gaps of 6 and 294 visible give 900 - 6 -
  // 294 = 600, so the layer rests between 0 and 600. A negative result means the rows fit, and the
  // layer returns to 0.
  const float overflow = (contentHeight_ + distance_) * totalCellNum_ - distance_ - visitHeight_;
  const float rest = std::clamp(getPositionY(), 0.0f, std::max(0.0f, overflow));
  if (rest == getPositionY()) return;
  stopAllActions();
  runAction(engine::MoveTo::create(overflow < 0 ? kShortListSpringSeconds : kSpringSeconds, {getPositionX(), rest}));
}

void ScrollMessageShowController::visit(engine::Renderer& renderer) {
  // Passed without the layer's transform, so the clipped area does not scroll along.
  const engine::ClipScope clip(renderer, kClip);
  Layer::visit(renderer);
}

engine::Point ScrollMessageShowController::rowPosition(int index) const {
  // A row is placed by its lower edge: with a top of 380, height 54 and gap 6, row 0 is at 326 and
  // row 1 at 266.
  return {0, beginY_ - contentHeight_ - (contentHeight_ + distance_) * index};
}

}  // namespace tolvar
