/*
 * Lays items out in a grid and scrolls them by moving the whole menu node, whose position holds
 * the scroll offset. Adding an item widens the extent, and the extent limits how far jumpTo can
 * go. Drags, the wheel and jumps to an index go through jumpTo; a released drag snaps with a
 * tagged action, which the next jump stops. Both ways update menuPos_ and can call the end
 * callbacks.
 */
#include "ui/widgets/scroll_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/graphics/renderer.h"

namespace tolvar {
namespace {

using engine::Point;
using engine::Touch;

constexpr float kDragThreshold = 5;
constexpr float kSnapSeconds = 0.5f;
constexpr int kSnapActionTag = 1;
constexpr float kMostItemsAcross = 10000;

// At least 1, because the results are used as divisors; 2.7 becomes 2. Clamping before the cast
// keeps a huge count within int.
int wholeCount(float count) { return static_cast<int>(std::clamp(count, 1.0f, kMostItemsAcross)); }

}  // namespace

ScrollMenu::ScrollMenu(const ScrollMenuParams& params)
    : params_(params), columns_(wholeCount(params.itemsInOnePage.x)), rows_(wholeCount(params.itemsInOnePage.y)) {}

void ScrollMenu::addChild(Node* item, int z, int tag) {
  if (!item) return;
  // The index is the number of children so far, so this comes before the item is added. setLimit
  // and setItemVisible then read the new position.
  item->setPosition(placeOf(static_cast<int>(getChildrenCount())));
  setLimit(*item);
  setItemVisible(*item);
  Menu::addChild(item, z, tag);
}

void ScrollMenu::removeAllChildren(bool cleanup) {
  // A snap still running would move the emptied menu away from (0, 0).
  stopActionByTag(kSnapActionTag);
  extent_.reset();
  setPosition({0, 0});
  scrollable_ = false;
  menuPos_ = kAtStart;
  Menu::removeAllChildren(cleanup);
}

void ScrollMenu::removeChildAndUpdateMenu(Node* item) {
  const auto& items = getChildren();
  const auto removed = std::ranges::find(items, item);
  if (removed == items.end()) return;
  // Runs from the back, while the removed item still holds its place: when B leaves A B C D, D
  // takes the place of C, then C that of B.
  for (auto next = items.end() - 1; next != removed; --next) (*next)->setPosition(next[-1]->getPosition());
  removeChild(item);
  itemVisible();
}

void ScrollMenu::setPositionByMenuItemIndex(int index) {
  if (getChildren().empty()) return;
  if (!canScroll()) return itemVisible();
  // In page mode the item index becomes a page: item 7 with 2 columns and 2 rows is on page 7 / 4
  // = 1, counted from 0. jumpTo limits an offset that is negative or too large.
  int units = std::min(index, static_cast<int>(getChildrenCount()));
  if (isPaged()) units /= onePageCount_ > 0 ? onePageCount_ : columns_ * rows_;
  jumpTo(static_cast<float>(units) * unit());
}

int ScrollMenu::getPage() const {
  return isPaged() && unit() >= 1 ? static_cast<int>(std::abs(offset()) / unit()) + 1 : 1;
}

int ScrollMenu::getMenuItemIndex(const Node* item) const {
  if (!item) return 0;
  const auto& items = getChildren();
  const auto found = std::ranges::find(items, item->getTag(), &Node::getTag);
  return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

engine::MenuItem* ScrollMenu::getMenuItemByIndex(int index) const {
  const auto& items = getChildren();
  if (items.empty()) return nullptr;
  return dynamic_cast<engine::MenuItem*>(index >= 0 && index < std::ssize(items) ? items[index] : items.back());
}

bool ScrollMenu::onTouchBegan(const Touch& touch) {
  if (!covers(touch.location)) return false;
  dragging_ = false;
  holdItem(itemForTouch(touch));
  return true;
}

void ScrollMenu::onTouchMoved(const Touch& touch) {
  if (!canScroll() || !getParent()) return;
  const auto movedSince = [&](Point earlier) {
    return getParent()->convertToNodeSpace(touch.location) - getParent()->convertToNodeSpace(earlier);
  };
  if (!dragging_) {
    const Point travel = movedSince(touch.startLocation);
    const bool vertical = params_.touchMoveDirection == ScrollDirection::Vertical;
    // Up to 5 points of travel the touch can still be a tap. Beyond that it stays a drag until it
    // ends, and the held item is let go.
    if (std::abs(vertical ? travel.y : travel.x) <= kDragThreshold) return;
    dragging_ = true;
    holdItem(nullptr);
  }
  const Point step = movedSince(touch.previousLocation);
  // The offset grows as the menu moves up or to the left, hence the minus for a horizontal step.
  jumpTo(offset() + (isVertical() ? step.y : -step.x));
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
  // Read first, because onTouchCancelled clears dragging_.
  const bool tapped = !dragging_ && covers(touch.location);
  onTouchCancelled(touch);
  if (engine::MenuItem* item = tapped ? itemForTouch(touch) : nullptr) {
    item->unselected();
    item->activate();
  }
}

void ScrollMenu::onTouchCancelled(const Touch&) {
  holdItem(nullptr);
  if (std::exchange(dragging_, false) && canScroll()) snap();
}

bool ScrollMenu::onWheel(Point location, float notches) {
  if (!covers(location)) return false;
  // Starts from the nearest whole unit: at offset 230 with a unit of 100, a positive notch goes to
  // 100 and a negative one to 300.
  if (canScroll() && notches != 0) jumpTo((std::round(offset() / unit()) - std::copysign(1.0f, notches)) * unit());
  return true;
}

void ScrollMenu::visit(engine::Renderer& renderer) {
  // The rectangle is in the parent's space, so the clipped area stays still while the menu moves.
  const engine::Transform parentToWorld = getParent() ? getParent()->nodeToWorld() : engine::Transform{};
  const engine::ClipScope clip(renderer, parentToWorld.apply(params_.visitRect));
  Menu::visit(renderer);
}

float ScrollMenu::windowLength() const {
  return isVertical() ? params_.visitRect.size.height : params_.visitRect.size.width;
}

float ScrollMenu::unit() const { return isPaged() ? windowLength() : along(params_.menuItemDistance); }

bool ScrollMenu::covers(Point location) const {
  return isEnabled() && isVisibleInTree() && getParent() &&
         params_.visitRect.contains(getParent()->convertToNodeSpace(location));
}

float ScrollMenu::maximumOffset() const {
  if (!extent_) return 0;
  // Rounds the content up to whole units. Content of 250 with a unit of 100 counts as 300, which
  // leaves an offset of up to 100 in a window of 200; content of exactly 300 stays 300 because of
  // the minus 1.
  const float wholeUnits = std::trunc((extent_->high - extent_->low - 1) / unit() + 1);
  return std::max(0.0f, std::trunc(wholeUnits * unit()) - windowLength());
}

Point ScrollMenu::positionAt(float offset) const {
  return isVertical() ? Point{getPositionX(), offset} : Point{-offset, getPositionY()};
}

void ScrollMenu::jumpTo(float offset) {
  offset = std::clamp(offset, 0.0f, maximumOffset());
  stopActionByTag(kSnapActionTag);
  setPosition(positionAt(offset));
  itemVisible();
  setMenuPos(offset);
}

void ScrollMenu::snap() {
  const float wholeOffset = std::trunc(std::abs(offset()));
  const float wholeUnit = std::trunc(unit());
  // With a unit of 100, offset 130 goes back to 100 and 160 on to 200; exactly half goes back.
  const bool pastHalf = std::fmod(wholeOffset, wholeUnit) > unit() / 2;
  const float rest = (std::trunc(wholeOffset / wholeUnit) + (pastHalf ? 1 : 0)) * unit();
  auto* move = engine::Sequence::create(engine::MoveTo::create(kSnapSeconds, positionAt(rest)),
                                        engine::Call::create([this] { itemVisible(); }));
  move->setTag(kSnapActionTag);
  runAction(move);
  // Reports the place the snap is heading for, so an end callback runs before the menu gets there.
  setMenuPos(rest);
}

// Pages are filled row by row, and so is a vertical list in step mode; a horizontal one in step
// mode is filled column by column. In pages of 2 columns and 2 rows, index 5 has column 1 and row
// 2, which is row 0 of the second page.
Point ScrollMenu::placeOf(int index) const {
  int column = index % columns_;
  int row = index / columns_;
  float pageStart = 0;
  if (isPaged()) {
    const int page = row / rows_;
    row %= rows_;
    pageStart = static_cast<float>(page) * windowLength();
  } else if (!isVertical()) {
    column = index / rows_;
    row = index % rows_;
  }
  const Point distance = params_.menuItemDistance;
  return params_.menuItemPosition + Point{column * distance.x, -row * distance.y} +
         (isVertical() ? Point{0, -pageStart} : Point{pageStart, 0});
}

void ScrollMenu::setLimit(const Node& item) {
  const engine::Size size = item.getContentSize();
  const float length = along({size.width * item.getScaleX(), size.height * item.getScaleY()});
  // The anchor tells how much of the item lies before its position: at 100 with anchor 0.5 and
  // length 40 it spans 80 to 120.
  const float low = along(item.getPosition()) - along(item.getAnchorPoint()) * length;
  const Extent before = extent_.value_or(Extent{low, low + length});
  extent_ = {std::min(before.low, low), std::max(before.high, low + length)};
  if (extent_->high - extent_->low > windowLength()) scrollable_ = true;
}

// The end is measured on the exact extent, not on whole units: content of 250 in a window of 200
// is at its end from offset 50. menuPos_ is set before a callback runs, so the callback can read
// it.
void ScrollMenu::setMenuPos(float offset) {
  if (!scrollable_ || !extent_) return;
  menuPos_ = kBetween;
  if (offset <= 0) {
    menuPos_ = kAtStart;
    (isVertical() ? upperCallback_ : lowerCallback_)(this);
  } else if (offset >= extent_->high - extent_->low - windowLength()) {
    menuPos_ = kAtEnd;
    (isVertical() ? lowerCallback_ : upperCallback_)(this);
  }
}

void ScrollMenu::setItemVisible(Node& item) const {
  // Adding the menu's position brings the item into the space of the rectangle. A margin of one
  // unit on both sides keeps items that are about to slide in visible.
  const float inWindow = along(item.getPosition() + getPosition() - params_.visitRect.origin);
  item.setVisible(inWindow > -unit() && inWindow < windowLength() + unit());
}

void ScrollMenu::itemVisible() {
  for (Node* item : getChildren()) setItemVisible(*item);
}

}  // namespace tolvar
