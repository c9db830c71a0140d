/*
 * Shows a grid of cells through a window and slides the container that holds them along one axis.
 * The axis object works out where a drag or a snap leads; this layer moves the container there and
 * reports the place to the delegate. A touch can press a cell, slide the list, pull a cell in a
 * horizontal list, or end as a tap. Pressed and tapped cells are remembered apart, so that the
 * earlier one can be told it lost its state.
 */
#include "ui/widgets/selected_soldier_slide_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/timed_actions.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/menu.h"

namespace tolvar {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Touch;

constexpr float kTapTravel = 10;
// A vertical list that snaps to within half a point of its bottom goes on to it.
constexpr float kBottomTolerance = 0.5f;
constexpr float kSnapSeconds = 0.1f;
constexpr float kOutlineWidth = 5;
constexpr int kContainerTag = 0;
constexpr int kNoDropRect = -1;

// There is one gap more than cells, so the edges get one too: a room of 320 with 3 cells of 80
// leaves (320 - 240) / 4 = 20. The gap is negative when the cells need more than the room.
float gapBetween(float room, float cell, int cells) { return (room - cell * cells) / (cells + 1); }

}  // namespace

// The given origin is the top left corner, while window_ starts at the lower left: y 400 with
// height 300 becomes y 100. Row and column counts below 1 are taken as 1, because they end up in
// divisions.
SelectedSoldierSlideLayer::SelectedSoldierSlideLayer(const Rect& rect, Size cellSize, int rows, int columns, int count,
                                                     bool vertical)
    : window_(rect.origin - Point{0, rect.size.height}, rect.size),
      touchSize_(cellSize),
      gap_(gapBetween(rect.size.width, cellSize.width, std::max(columns, 1)),
           gapBetween(rect.size.height, cellSize.height, std::max(rows, 1))),
      step_(cellSize.width + gap_.width, cellSize.height + gap_.height),
      cellsAcross_(std::max(vertical ? columns : rows, 1)),
      vertical_(vertical),
      container_(Layer::create()) {
  // Rounds up, so that a partly filled line counts: 7 cells with 3 across make (7 + 2) / 3 = 3
  // lines.
  const int lines = (count + cellsAcross_ - 1) / cellsAcross_;
  const float step = along({step_.width, step_.height});
  // The content is its lines plus one closing gap, less the window: with gap 20, window 300, step
  // 100 and 4 lines the overflow is 20 - 300 + 400 = 120.
  const float overflow = along({gap_.width - rect.size.width, gap_.height - rect.size.height}) + step * lines;
  const float range = std::max(0.0f, overflow);
  // Later lines come into view when the container moves up, but later columns when it moves left,
  // so the ranges lie on opposite sides of 0.
  axis_ = vertical ? SlideAxis(0, range, step, kBottomTolerance) : SlideAxis(-range, 0, step);
  addChild(container_, 0, kContainerTag);
  enableTargetedTouches(engine::kMenuTouchPriority);
}

SelectedSoldierSlideLayer* SelectedSoldierSlideLayer::create(const Rect& rect, Size cellSize, int rows, int columns,
                                                             int count, bool vertical) {
  return engine::make<SelectedSoldierSlideLayer>(rect, cellSize, rows, columns, count, vertical);
}

SelectedSoldierSlideLayer* SelectedSoldierSlideLayer::create(const Rect& rect, Size cellSize) {
  auto* list = create(rect, cellSize, 2, 2, 12, true);
  list->touchSize_ = {};
  return list;
}

SelectedSoldierSlideLayer* SelectedSoldierSlideLayer::create(const Rect& rect, Size cellSize, int rows, int columns,
                                                             int count, const engine::Callback<engine::Object*>&,
                                                             bool vertical) {
  return create(rect, cellSize, rows, columns, count, vertical);
}

Point SelectedSoldierSlideLayer::cellPosition(int index) const {
  const int line = index / cellsAcross_;
  const int across = index % cellsAcross_;
  const int column = vertical_ ? across : line;
  const int row = vertical_ ? line : across;
  return {window_.minX() + gap_.width + step_.width * column, window_.maxY() - step_.height * (row + 1)};
}

void SelectedSoldierSlideLayer::setAllowPull(bool allow, std::vector<Rect> dropRects, PullMoveCallback onPullMove,
                                             PullDropCallback onPullDrop) {
  // Only a horizontal list can be pulled from, since a vertical one needs the up and down movement
  // for sliding.
  pullAllowed_ = allow && !vertical_;
  dropRects_ = std::move(dropRects);
  onPullMove_ = std::move(onPullMove);
  onPullDrop_ = std::move(onPullDrop);
}

// The pressed and the tapped cell are reported even when a rebuild has since taken them out of the container: the
// list keeps them alive until another touch replaces them.
bool SelectedSoldierSlideLayer::onTouchBegan(const Touch& touch) {
  if (!isTouchEffective(touch.location)) return false;
  const engine::Retained<Node> self = this;  // a report may close the owner, and the list with it
  const engine::Retained<Node> cell = itemForTouch(touch.location);
  // The new state is stored before any report goes out. A touch between cells stores null and so
  // unselects the earlier cell; pressing the same cell again reports it as selected and active
  // without an unselect.
  const engine::Retained<Node> before = std::exchange(pressed_, cell);
  if (before && before != cell) delegate_->unselected(before);
  if (cell) {
    delegate_->selected(cell);
    delegate_->active(cell);
  }
  return true;
}

void SelectedSoldierSlideLayer::onTouchMoved(const Touch& touch) {
  const Point point = convertToNodeSpace(touch.location);
  const Point step = point - convertToNodeSpace(touch.previousLocation);
  // Once begun, a pull lasts until the touch ends, whatever way the finger then goes. The move
  // that starts it, say (3, 5), is neither reported nor used to slide; (5, 3) would slide the
  // list.
  if (pullAllowed_ && pulling_) {
    if (pressed_) onPullMove_(pressed_, point);
  } else if (pullAllowed_ && std::abs(step.y) > std::abs(step.x)) {
    pulling_ = true;
  } else {
    vertical_ ? moveListDistanceInY(step.y) : moveListDistanceInX(step.x);
  }
}

void SelectedSoldierSlideLayer::onTouchEnded(const Touch& touch) {
  const engine::Retained<Node> self = this;  // a report may close the owner, and the list with it
  // Comes before onTouchCancelled, so that the owner hears of the dropped cell before the closing
  // call with null.
  if (pullAllowed_) drop(convertToNodeSpace(touch.location));
  onTouchCancelled(touch);
  // Only travel along the sliding axis counts, in either direction.
  if (std::abs(travelOf(touch)) < kTapTravel) tap(touch.location);
}

void SelectedSoldierSlideLayer::onTouchCancelled(const Touch& touch) {
  pulling_ = false;
  // Tells the owner that the touch is over. It is sent whenever pulling is allowed, even if no
  // pull began.
  if (pullAllowed_) onPullDrop_(nullptr, kNoDropRect);
  helpMoveInTouchEnd(travelOf(touch));
}

bool SelectedSoldierSlideLayer::onWheel(Point location, float notches) {
  if (!isTouchEffective(location)) return false;
  // A positive notch turns back and a negative one on, by one turn however large the value is.
  if (notches != 0) turnPage(notches > 0 ? -1 : 1);
  return true;
}

// Direction 1 goes on through the list: with a step of 100 the container is moved 50 up when
// vertical and 50 left when horizontal. Other directions below 1 do the reverse.
void SelectedSoldierSlideLayer::turnPage(int direction) {
  // As if the finger had dragged the list half a cell and let go.
  const float travel = (direction > 0 ? -1.0f : 1.0f) * (vertical_ ? -step_.height : step_.width) / 2;
  moveListDistance(travel);
  helpMoveInTouchEnd(travel);
}

void SelectedSoldierSlideLayer::visit(engine::Renderer& renderer) {
  const Rect screen{{0, 0}, engine::kDesignSize};
  for (Node* cell : container_->getChildren()) {
    // Worked out anew on each visit, because moving the container does not touch the cells' own
    // flags.
    const Rect box = touchRectOf(*cell);
    cell->setVisible(screen.contains(box.origin) || box.intersects(window_));
  }
  // The window is in this layer's space, so the clipped area follows the layer but not the sliding
  // container.
  const engine::ClipScope clip(renderer, nodeToWorld().apply(window_));
  Layer::visit(renderer);
}

void SelectedSoldierSlideLayer::draw(engine::Renderer& renderer) {
  if (debug_) renderer.drawRect(window_, {255, 0, 0, 255}, kOutlineWidth);
}

float SelectedSoldierSlideLayer::travelOf(const Touch& touch) const {
  return along(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.startLocation));
}

Point SelectedSoldierSlideLayer::containerPositionAt(float position) const {
  return vertical_ ? Point{container_->getPositionX(), position} : Point{position, container_->getPositionY()};
}

bool SelectedSoldierSlideLayer::isTouchEffective(Point location) const {
  return isVisibleInTree() && window_.contains(convertToNodeSpace(location));
}

Rect SelectedSoldierSlideLayer::touchRectOf(const Node& cell) const {
  // Cells are placed within the container. Adding its position gives the box in this layer's
  // space, where touches and window_ are compared with it.
  return {cell.getPosition() + container_->getPosition(), touchSize_};
}

engine::Node* SelectedSoldierSlideLayer::itemForTouch(Point location) const {
  const Point point = convertToNodeSpace(location);
  for (Node* cell : container_->getChildren()) {
    // Where boxes overlap, the first cell in child order wins; a point in a gap gives null.
    if (touchRectOf(*cell).contains(point)) return cell;
  }
  return nullptr;
}

void SelectedSoldierSlideLayer::moveListDistance(float distance) {
  const SlideAxis::Move move = axis_.drag(along(container_->getPosition()), distance);
  // A snap still running would pull the container away from the finger.
  container_->stopAllActions();
  container_->setPosition(containerPositionAt(move.position));
  report(move.place);
}

void SelectedSoldierSlideLayer::moveListDistanceByAction(float distance) {
  const auto move = axis_.settle(along(container_->getPosition()), distance);
  // No move means nothing to animate and nothing to report.
  if (!move) return;
  container_->runAction(engine::MoveTo::create(kSnapSeconds, containerPositionAt(move->position)));
  // Goes out as the snap starts, not when the container arrives.
  report(move->place);
}

void SelectedSoldierSlideLayer::helpMoveInTouchEndInX(float travel) {
  moveListDistanceByActionInX(axis_.snapDistance(container_->getPositionX(), travel));
}

void SelectedSoldierSlideLayer::helpMoveInTouchEndInY(float travel) {
  moveListDistanceByActionInY(axis_.snapDistance(container_->getPositionY(), travel));
}

// An empty place matches none of the three, so nothing is sent. The minimum is the first line of a
// vertical list but the last column of a horizontal one, which is why it means top in one and
// right in the other.
void SelectedSoldierSlideLayer::report(std::optional<SlideAxis::Place> place) {
  using enum SlideAxis::Place;
  if (place == Minimum) vertical_ ? delegate_->hasMoveTop() : delegate_->hasMoveRight();
  if (place == Maximum) vertical_ ? delegate_->hasMoveBottom() : delegate_->hasMoveLeft();
  if (place == Between) delegate_->inMiddles();
}

void SelectedSoldierSlideLayer::drop(Point point) {
  const auto hit = std::ranges::find_if(dropRects_, [point](const Rect& rect) { return rect.contains(point); });
  if (hit == dropRects_.end() || !pressed_) return;
  // Held here as well, because the callback may lead to pressed_ being replaced.
  const engine::Retained<Node> cell = pressed_;
  // The number is the place in the list given to setAllowPull, from 0; where rectangles overlap,
  // the first one counts.
  onPullDrop_(cell, static_cast<int>(hit - dropRects_.begin()));
}

void SelectedSoldierSlideLayer::tap(Point location) {
  const engine::Retained<Node> cell = itemForTouch(location);
  // A tap that neither began nor ended on a cell leaves the tapped cell as it is. One that began
  // on a cell but ended beside it clears tapped_ and reports the earlier cell as unselected.
  if (!cell && !pressed_) return;
  const engine::Retained<Node> before = std::exchange(tapped_, cell);
  // A tap that ends off every cell before any was tapped has no cell to report.
  if (before && before != cell) delegate_->unselected2(before);
  if (cell) {
    delegate_->selected2(cell);
    delegate_->active2(cell);
  }
}

}  // namespace tolvar
