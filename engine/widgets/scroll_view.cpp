/*
 * Moves a container node up and down behind a clipped window, following drags and the wheel. The
 * touch handlers shift it and gather the distance dragged, from which update works out a speed.
 * After release, update springs the container back if it lies out of range, else lets it glide to
 * a stop. Each step goes through scrollTo, which tells the delegate.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

constexpr float kOverscrollDrag = 0.5F;
constexpr float kPointsPerNotch = 40;
// Rates of decay, a second.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5F;

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
  Node::setContentSize(viewSize);
  setContainer(container ? container : Node::create());
  enableTargetedTouches(0, false);
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  removeChild(container_);
  container_ = container;
  container->setAnchorPoint({});
  addChild(container);
}

float ScrollView::getTopOffset() const {
  return getViewSize().height - getScrollSize().height * container_->getScaleY();
}

float ScrollView::nearestRest(float offset) const {
  const float top = getTopOffset();
  // At scale 1, a view 100 high lets content of 300 rest between -200 and 0, but content of 60
  // only at 40, against the top. The max keeps the upper bound from falling below the lower, which
  // std::clamp requires.
  return std::clamp(offset, top, std::max(top, 0.0F));
}

void ScrollView::setContentOffset(Point offset) {
  settling_ = false;
  container_->setPositionX(offset.x);
  scrollTo(offset.y);
}

void ScrollView::scrollTo(float offset) {
  container_->setPositionY(offset);
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
  dragging_ = true;
  speed_ = draggedThisFrame_ = 0;
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  const float offset = getContentOffset().y;
  const float moved = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
  draggedThisFrame_ += moved;
  // Past either end a drag counts half. The offset before the move decides, so the step that
  // crosses the end still counts in full.
  scrollTo(offset + moved * (offset == nearestRest(offset) ? 1 : kOverscrollDrag));
}

void ScrollView::onTouchEnded(const Touch&) {
  dragging_ = false;
  settling_ = true;
}

bool ScrollView::onWheel(Point location, float notches) {
  if (!isVisibleInTree() || !containsWorldPoint(location)) return false;
  setContentOffset({getContentOffset().x, nearestRest(getContentOffset().y - notches * kPointsPerNotch)});
  return true;
}

void ScrollView::onEnter() {
  dragging_ = false;
  scheduleUpdate();
  Layer::onEnter();
}

void ScrollView::update(float seconds) {
  if (seconds <= 0) return;
  if (dragging_) {
    // Each frame without movement halves the speed, so a finger that pauses before lifting leaves
    // little glide.
    speed_ = (speed_ + std::exchange(draggedThisFrame_, 0.0F) / seconds) / 2;
    return;
  }
  if (!settling_) return;
  const float offset = getContentOffset().y;
  const float rest = nearestRest(offset);
  if (offset != rest) {
    speed_ = 0;
    // The exponential makes the return independent of the frame rate. Snapping to the rest lets a
    // later frame end the settling.
    const float beyond = (offset - rest) * std::exp(-kSpring * seconds);
    scrollTo(std::abs(beyond) < kRestingDistance ? rest : rest + beyond);
  } else if (std::abs(speed_) > kRestingSpeed) {
    speed_ *= std::exp(-kFriction * seconds);
    scrollTo(offset + speed_ * seconds);
  } else {
    settling_ = false;
  }
}

void ScrollView::visit(Renderer& renderer) {
  if (!isVisible()) return;
  const ClipScope clip(renderer, getWorldBoundingBox());
  Layer::visit(renderer);
}

}  // namespace engine
