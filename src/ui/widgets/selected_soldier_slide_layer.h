#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/layer.h"
#include "ui/widgets/selected_delegate.h"
#include "ui/widgets/slide_axis.h"

namespace tolvar {

/// The general list: a clipped window onto a grid of equal cells that snaps to whole cells when released. The owner
/// adds the cells to `getLayerForChild()`, anchored at (0, 0) and placed at `cellPosition`.
class SelectedSoldierSlideLayer : public engine::Layer {
 public:
  /// Gets the pressed cell and the finger's place.
  using PullMoveCallback = engine::Callback<engine::Object*, engine::Point>;
  /// Gets the pressed cell and the index of the rectangle that it was dropped on, if any; then always (null, -1).
  using PullDropCallback = engine::Callback<engine::Object*, int>;

  SelectedSoldierSlideLayer(const engine::Rect& rect, engine::Size cellSize, int rows, int columns, int count,
                            bool vertical);
  /// `rect` is (left, TOP, width, height); `rows` and `columns` are the visible ones.
  static SelectedSoldierSlideLayer* create(const engine::Rect& rect, engine::Size cellSize, int rows, int columns,
                                           int count, bool vertical);
  /// Twelve cells, two by two visible, with no touch size yet.
  static SelectedSoldierSlideLayer* create(const engine::Rect& rect, engine::Size cellSize);
  /// The callback is not kept.
  static SelectedSoldierSlideLayer* create(const engine::Rect& rect, engine::Size cellSize, int rows, int columns,
                                           int count, const engine::Callback<engine::Object*>& callback, bool vertical);

  /// Not retained.
  void setDelegate(SelectedDelegate* delegate) { delegate_ = delegate ? delegate : &nobody_; }
  /// Holds the cells; its position is the scroll offset.
  engine::Layer* getLayerForChild() const { return container_; }
  /// The lower-left corner of the cell with this index, in the container.
  engine::Point cellPosition(int index) const;
  /// The window, from its lower-left corner.
  const engine::Rect& getVisibleRect() const { return window_; }
  /// The size of each cell's touch rectangle; the cell size at first.
  void setContainerWidth(float width) { touchSize_.width = width; }
  void setContainerHeight(float height) { touchSize_.height = height; }

  /// The cell that gets `unselected2` when another is tapped, also after it has left the container.
  void setTappedCell(Node* cell) { tapped_ = cell; }
  Node* getTappedCell() const { return tapped_; }

  /// Lets a cell of a horizontal list be pulled out by a mostly vertical move.
  void setAllowPull(bool allow, std::vector<engine::Rect> dropRects, PullMoveCallback onPullMove,
                    PullDropCallback onPullDrop);
  /// Outlines the window.
  void setDebug(bool debug) { debug_ = debug; }
  void menuBackCallback() { removeFromParent(); }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  bool onWheel(engine::Point location, float notches) override;
  /// Moves on by one snap, as a short drag would: 1 towards the end, -1 back towards the start.
  void turnPage(int direction);
  void visit(engine::Renderer& renderer) override;
  void draw(engine::Renderer& renderer) override;

 private:
  float along(engine::Point point) const { return vertical_ ? point.y : point.x; }
  float travelOf(const engine::Touch& touch) const;
  engine::Point containerPositionAt(float position) const;
  bool isTouchEffective(engine::Point location) const;
  engine::Rect touchRectOf(const Node& cell) const;
  Node* itemForTouch(engine::Point location) const;

  // The scroll position follows the finger, clamped at the ends.
  void moveListDistanceInX(float distance) { moveListDistance(distance); }
  void moveListDistanceInY(float distance) { moveListDistance(distance); }
  // An animated move by that distance, clamped at the ends.
  void moveListDistanceByActionInX(float distance) { moveListDistanceByAction(distance); }
  void moveListDistanceByActionInY(float distance) { moveListDistanceByAction(distance); }
  // The grid points either side of a scroll position.
  float getFloorDistanceInX(float x) const { return axis_.floor(x); }
  float getFloorDistanceInY(float y) const { return axis_.floor(y); }
  float getCeilDistanceInX(float x) const { return axis_.ceil(x); }
  float getCeilDistanceInY(float y) const { return axis_.ceil(y); }
  // The snap onto whole cells when the finger lifts after travelling that far.
  void helpMoveInTouchEndInX(float travel);
  void helpMoveInTouchEndInY(float travel);

  void moveListDistance(float distance);
  void moveListDistanceByAction(float distance);
  void helpMoveInTouchEnd(float travel) { vertical_ ? helpMoveInTouchEndInY(travel) : helpMoveInTouchEndInX(travel); }
  void report(std::optional<SlideAxis::Place> place);
  void drop(engine::Point point);
  void tap(engine::Point location);

  engine::Rect window_;
  engine::Size touchSize_;
  engine::Size gap_;
  engine::Size step_;
  int cellsAcross_;
  bool vertical_;
  SlideAxis axis_;
  engine::Layer* container_;
  SelectedDelegate nobody_;
  SelectedDelegate* delegate_ = &nobody_;
  engine::Retained<Node> pressed_;
  engine::Retained<Node> tapped_;
  std::vector<engine::Rect> dropRects_;
  PullMoveCallback onPullMove_;
  PullDropCallback onPullDrop_;
  bool pullAllowed_ = false;
  bool pulling_ = false;
  bool debug_ = false;
};

}  // namespace tolvar
