#pragma once

#include "engine/scene/layer.h"

namespace engine {

class ScrollView;

/// Told of every change of a scroll view's offset.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

/// A clipped window onto a taller container, dragged up and down. The offset is the container's
/// position: 0 shows its bottom, and view height minus content height its top. It swallows no touches.
class ScrollView : public Layer {
 public:
  explicit ScrollView(Size viewSize, Node* container = nullptr);
  static ScrollView* create(Size viewSize, Node* container = nullptr) { return make<ScrollView>(viewSize, container); }

  /// The node that scrolls; add the content to it.
  Node* getContainer() const { return container_.get(); }
  void setContainer(Node* container);
  Size getViewSize() const { return getContentSize(); }
  /// The container's content size.
  void setScrollSize(Size size) { container_->setContentSize(size); }
  Size getScrollSize() const { return container_->getContentSize(); }
  void setContentOffset(Point offset);
  Point getContentOffset() const { return container_->getPosition(); }
  /// The offset that shows the top. Content shorter than the view rests there.
  float getTopOffset() const;
  /// Not retained.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
  bool onWheel(Point location, float notches) override;
  void onEnter() override;
  void update(float seconds) override;
  void visit(Renderer& renderer) override;

 private:
  float nearestRest(float offset) const;
  void scrollTo(float offset);

  Retained<Node> container_;
  ScrollViewDelegate* delegate_ = nullptr;
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
  bool settling_ = false;
};

}  // namespace engine
