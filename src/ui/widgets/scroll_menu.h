#pragma once

#include <optional>

#include "engine/widgets/menu.h"

namespace tolvar {

enum class ScrollDirection { Horizontal, Vertical };
/// What a released list snaps to.
enum class ScrollMoveType { Step, Page };

struct ScrollMenuParams {
  /// In the space of the menu's parent.
  engine::Rect visitRect;
  engine::Point menuItemPosition;
  /// To the next column on the right and to the next row below.
  engine::Point menuItemDistance;
  ScrollDirection menuMoveDirection = ScrollDirection::Horizontal;
  /// The finger movement that starts a drag.
  ScrollDirection touchMoveDirection = ScrollDirection::Horizontal;
  ScrollMoveType menuMoveType = ScrollMoveType::Step;
  /// Columns and rows.
  engine::Point itemsInOnePage{1, 1};
};

/// A menu that places its items in a grid as they are added, and scrolls them along one axis inside a clipped
/// rectangle. Its position is the scroll offset: put one made in code at (0, 0) before adding items.
class ScrollMenu : public engine::Menu {
 public:
  // The values of getmenuPos.
  static constexpr int kAtStart = -1;
  static constexpr int kBetween = 0;
  static constexpr int kAtEnd = 1;

  explicit ScrollMenu(const ScrollMenuParams& params);
  static ScrollMenu* create(const ScrollMenuParams& params) { return engine::make<ScrollMenu>(params); }

  using Menu::addChild;
  /// Overwrites the item's position. Give it its size, anchor and scale first.
  void addChild(Node* item, int z, int tag) override;
  void removeAllChildren(bool cleanup = true) override;
  /// The items behind it move up; the scroll range stays.
  void removeChildAndUpdateMenu(Node* item);
  void removeChildAndUpdateMenu(int tag) { removeChildAndUpdateMenu(getChildByTag(tag)); }

  /// Called with the menu on every move that reaches the bottom or the LEFT end.
  void setLowerCallback(engine::MenuCallback callback) { lowerCallback_ = std::move(callback); }
  /// The same for the top or the RIGHT end.
  void setUpperCallback(engine::MenuCallback callback) { upperCallback_ = std::move(callback); }

  /// Whether the items need more room than the rectangle has.
  bool isMoveMenu() const { return scrollable_; }
  void setIsMoveMenu(bool scrollable) { scrollable_ = scrollable; }
  int getmenuPos() const { return menuPos_; }
  void setmenuPos(int menuPos) { menuPos_ = menuPos; }
  const engine::Rect& getVisitRect() const { return params_.visitRect; }

  /// Columns times rows unless set.
  void setOnePageCount(int count) { onePageCount_ = count; }
  /// Jumps so that this step, or in page mode the page of this item, comes first.
  void setPositionByMenuItemIndex(int index);
  /// From 1; always 1 in step mode.
  int getPage() const;
  /// Of the first item with the same TAG; 0 when there is none.
  int getMenuItemIndex(const Node* item) const;
  /// The last item for an index out of range; null when there are none.
  engine::MenuItem* getMenuItemByIndex(int index) const;

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  bool onWheel(engine::Point location, float notches) override;
  void visit(engine::Renderer& renderer) override;

 private:
  struct Extent {
    float low;
    float high;
  };

  bool isVertical() const { return params_.menuMoveDirection == ScrollDirection::Vertical; }
  bool isPaged() const { return params_.menuMoveType == ScrollMoveType::Page; }
  float along(engine::Point point) const { return isVertical() ? point.y : point.x; }
  float windowLength() const;
  float unit() const;
  bool canScroll() const { return scrollable_ && unit() >= 1; }
  bool covers(engine::Point location) const;

  // The offset grows from 0 at the first item towards the last, on either axis.
  float offset() const { return isVertical() ? getPositionY() : -getPositionX(); }
  float maximumOffset() const;
  engine::Point positionAt(float offset) const;
  void jumpTo(float offset);
  void snap();

  engine::Point placeOf(int index) const;
  void setLimit(const Node& item);
  void setMenuPos(float offset);
  void setItemVisible(Node& item) const;
  void itemVisible();

  ScrollMenuParams params_;
  int columns_;
  int rows_;
  int onePageCount_ = 0;
  std::optional<Extent> extent_;
  engine::MenuCallback lowerCallback_;
  engine::MenuCallback upperCallback_;
  int menuPos_ = kAtStart;
  bool scrollable_ = false;
  bool dragging_ = false;
};

}  // namespace tolvar
