#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/base/scheduler.h"
#include "engine/graphics/transform.h"

namespace engine {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;

/// An element of the scene tree. A child's origin is the bottom-left of its parent's content box.
/// A removed node lives until the end of the frame, so a node may remove itself from any handler.
class Node : public Object {
 public:
  Node();
  ~Node() override;
  static Node* create() { return make<Node>(); }

  virtual void setPosition(Point position);
  void setPosition(float x, float y) { setPosition(Point{x, y}); }
  void setPositionX(float x) { setPosition(Point{x, position_.y}); }
  void setPositionY(float y) { setPosition(Point{position_.x, y}); }
  Point getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  /// A fraction of the content size: the point that sits at the position, and about which the node turns and scales.
  virtual void setAnchorPoint(Point anchor);
  Point getAnchorPoint() const { return anchor_; }
  Point getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
  /// When set, the position is that of the unscaled bottom-left corner.
  void setIgnoreAnchorForPosition(bool ignore);
  bool isIgnoringAnchorForPosition() const { return ignoreAnchor_; }

  /// A negative scale mirrors the subtree.
  void setScale(float x, float y);
  void setScale(float scale) { setScale(scale, scale); }
  void setScaleX(float x) { setScale(x, scaleY_); }
  void setScaleY(float y) { setScale(scaleX_, y); }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  /// Degrees, clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  virtual void setContentSize(Size size);
  Size getContentSize() const { return contentSize_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  /// True when this node and all its ancestors are visible.
  bool isVisibleInTree() const;

  /// Tint and opacity concern the node's own picture; they do not pass to children.
  virtual void setColor(Color3 color) { color_ = color; }
  Color3 getColor() const { return color_; }
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t getOpacity() const { return opacity_; }

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Object* getUserObject() const { return userObject_.get(); }
  void setUserObject(Object* object) { userObject_ = object; }
  std::int64_t getUserValue() const { return userValue_; }
  void setUserValue(std::int64_t value) { userValue_ = value; }

  int getZOrder() const { return z_; }
  /// Moves the node among its siblings, as the newest of that z.
  void setZOrder(int z);
  /// Stores the z that `addChild(node)` will use, without re-sorting any siblings.
  void setOwnZOrder(int z) { z_ = z; }

  /// Children draw by z, ties in order of adding; a negative z draws behind this node. A null child
  /// is ignored, and one that has a parent moves here. Every form goes through the virtual one.
  void addChild(Node* child);
  void addChild(Node* child, int z);
  virtual void addChild(Node* child, int z, int tag);
  /// Clean-up stops the subtree's actions and timers.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void reorderChild(Node* child, int z);

  Node* getParent() const { return parent_; }
  /// In order of adding until first drawn, then in drawing order. Copy it to add or remove while walking.
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  /// The first direct child with the tag, or null.
  Node* getChildByTag(int tag) const;
  /// Null too when that child is no `T`.
  template <class T>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }
  /// The first node of that name in the subtree, depth first, or null.
  Node* findByName(std::string_view name);
  template <class T>
  T* findByName(std::string_view name) {
    return dynamic_cast<T*>(findByName(name));
  }
  /// Brings `getChildren` into drawing order.
  void sortChildren();

  /// In the parent's space.
  Rect getBoundingBox() const;
  Rect getWorldBoundingBox() const;
  /// Whether a point of the window lies in the content box, edges included.
  bool containsWorldPoint(Point world) const;
  Point convertToWorldSpace(Point local) const;
  Point convertToNodeSpace(Point world) const;
  /// The same, with the node's space measured from its anchor.
  Point convertToWorldSpaceFromAnchor(Point local) const;
  Point convertToNodeSpaceFromAnchor(Point world) const;
  const Transform& nodeToParent() const;
  Transform nodeToWorld() const;

  /// Overrides call the base, which passes the event to the children in drawing order.
  virtual void onEnter();
  /// After the whole tree that entered with this node has had `onEnter`.
  virtual void onEnterFinished();
  virtual void onExit();
  virtual void cleanup();
  /// True between entering and leaving the running scene.
  bool isRunning() const { return running_; }

  /// Draws the subtree. An override that clips wraps the base call in a `ClipScope`.
  virtual void visit(Renderer& renderer);
  /// Draws the node's own picture, in its own space.
  virtual void draw(Renderer&) {}

  /// Actions wait while the node is not running. One that is busy on another node is copied.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  int getRunningActionCount() const;

  /// Has `update` called each frame. Updates and timers wait while the node is not running.
  void scheduleUpdate();
  void unscheduleUpdate();
  /// `schedule(&Screen::tick, 1)`: a method of this node that takes the seconds since its last call, or nothing.
  template <class T, class Signature>
  void schedule(Signature T::*method, float interval = 0) {
    Scheduler::shared().schedule(static_cast<T*>(this), method, interval, paused_);
  }
  template <class T, class Signature>
  void scheduleOnce(Signature T::*method, float delay) {
    Scheduler::shared().scheduleOnce(static_cast<T*>(this), method, delay, paused_);
  }
  template <class Method>
  void unschedule(Method method) {
    Scheduler::shared().unschedule(this, method);
  }
  void unscheduleAll();
  /// Holds and releases this node's own actions and timers, as leaving and entering the scene do.
  void pause();
  void resume();

 protected:
  /// The tint with the opacity.
  Color4 drawColor() const { return {color_.r, color_.g, color_.b, opacity_}; }
  /// Puts a child just added behind its siblings of the same z.
  static void drawFirstAmongEquals(Node* child) { child->arrival_ = 0; }

 private:
  friend class ActionRunner;
  struct RunningAction {
    Retained<Action> action;
    unsigned startPass;
  };
  static constexpr std::size_t kNoSlot = SIZE_MAX;

  /// A copy of the children that stays alive while handlers change the tree.
  std::vector<Retained<Node>> heldChildren() const;

  Point position_;
  Point anchor_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  mutable Transform transform_;
  mutable bool transformStale_ = false;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  bool running_ = false;
  bool enterFinished_ = false;
  bool paused_ = true;
  bool childrenUnsorted_ = false;
  Color3 color_{255, 255, 255};
  std::uint8_t opacity_ = 255;
  int z_ = 0;
  int tag_ = kNoTag;
  std::uint64_t arrival_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // each holds one reference
  std::vector<RunningAction> actions_;
  std::size_t actionSlot_ = kNoSlot;
  std::string name_;
  Retained<Object> userObject_;
  std::int64_t userValue_ = 0;
};

}  // namespace engine
