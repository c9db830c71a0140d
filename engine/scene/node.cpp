/*
 * Keeps a tree of nodes that hold their children by reference count and pass entering, leaving,
 * clean-up and drawing down to them. Setters mark the cached matrix stale, and the next
 * `nodeToParent` rebuilds it. A change of z marks the parent unsorted, and its next entry or visit
 * sorts. Entering, leaving and clean-up walk a held copy of the children, since handlers may
 * change the tree meanwhile. Timers and actions go through the shared scheduler and action runner.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <numbers>

#include "engine/graphics/renderer.h"
#include "engine/scene/action.h"
#include "engine/scene/action_runner.h"

namespace engine {
namespace {

// Starts at 1, so the 0 that `drawFirstAmongEquals` stores sorts before every number given out
// here.
std::uint64_t nextArrival() {
  static std::uint64_t count = 0;
  return ++count;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  // Stops only actions that still target this node; one that has gone to another target keeps
  // running there.
  for (const RunningAction& entry : actions_) {
    if (entry.action && entry.action->getTarget() == this) entry.action->stop();
  }
  ActionRunner::shared().forget(*this);
  // The list is emptied first, and each child loses its parent link before the release, as someone
  // else may still hold the child.
  for (Node* child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::setPosition(Point position) {
  position_ = position;
  transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
  anchor_ = anchor;
  transformStale_ = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
  transformStale_ = true;
}

void Node::setScale(float x, float y) {
  scaleX_ = x;
  scaleY_ = y;
  transformStale_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformStale_ = true;
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  transformStale_ = true;
}

bool Node::isVisibleInTree() const { return visible_ && (!parent_ || parent_->isVisibleInTree()); }

void Node::setZOrder(int z) {
  z_ = z;
  // A fresh number even for an unchanged z, so setting the same z again moves the node in front of
  // its equals.
  arrival_ = nextArrival();
  if (parent_) parent_->childrenUnsorted_ = true;
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
  if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
  if (!child || child == this) return;
  // This reference becomes the one that the list holds. It comes before the removal, which gives
  // up the old parent's reference.
  child->retain();
  // Without clean-up, so a child that changes parents keeps its actions and timers.
  child->removeFromParent(false);
  children_.push_back(child);
  child->parent_ = this;
  child->tag_ = tag;
  // Needs `parent_` set already, for it is the new parent that must be marked unsorted.
  child->setZOrder(z);
  if (!running_) return;
  child->onEnter();
  // If this node has not finished entering, its own `onEnterFinished` reaches the child later. The
  // child's `onEnter` may also have removed it again, hence the second test.
  if (enterFinished_ && child->running_) child->onEnterFinished();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  // Out of the list first: its exit handler may come back here.
  if (std::erase(children_, child) == 0) return;
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // The exit handler may have given the child to another parent, whose link must stay.
  if (child->parent_ == this) child->parent_ = nullptr;
  // Delayed rather than immediate, so a node that removes itself can still finish the method it is
  // in.
  child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
  for (Node* child : heldChildren()) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
  if (child && child->parent_ == this) child->setZOrder(z);
}

Node* Node::getChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : *found;
}

Node* Node::findByName(std::string_view name) {
  if (name_ == name) return this;
  for (Node* child : children_) {
    if (Node* found = child->findByName(name)) return found;
  }
  return nullptr;
}

void Node::sortChildren() {
  if (!childrenUnsorted_) return;
  childrenUnsorted_ = false;
  // The sort is not stable, so arrival settles ties. As (z, arrival), the children (0, 5), (0, 3),
  // (-1, 9) become (-1, 9), (0, 3), (0, 5).
  std::ranges::sort(children_, [](const Node* a, const Node* b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
}

std::vector<Retained<Node>> Node::heldChildren() const { return {children_.begin(), children_.end()}; }

const Transform& Node::nodeToParent() const {
  if (!transformStale_) return transform_;
  transformStale_ = false;
  const float radians = rotation_ * std::numbers::pi_v<float> / 180;
  const float cos = rotation_ == 0 ? 1 : std::cos(radians);
  const float sin = rotation_ == 0 ? 0 : std::sin(radians);
  // The offset stays zero for now, so that applying this to the anchor below only turns and scales
  // it.
  transform_ = {cos * scaleX_, -sin * scaleX_, sin * scaleY_, cos * scaleY_, 0, 0};
  const Point anchor = getAnchorPointInPoints();
  // Puts the anchor on the position. With size 100 by 50, anchor (0.5, 0.5), scale 2 and position
  // (200, 100), the anchor (50, 25) maps to (100, 50), so the origin is (100, 50). Ignoring the
  // anchor adds (50, 25) first, giving (150, 75).
  const Point origin = (ignoreAnchor_ ? position_ + anchor : position_) - transform_.apply(anchor);
  transform_.tx = origin.x;
  transform_.ty = origin.y;
  return transform_;
}

// Multiplied up to the root on each call, not cached: a node is not told when an ancestor moves.
Transform Node::nodeToWorld() const { return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent(); }

Rect Node::getBoundingBox() const { return nodeToParent().apply(Rect{{}, contentSize_}); }
Rect Node::getWorldBoundingBox() const { return nodeToWorld().apply(Rect{{}, contentSize_}); }
bool Node::containsWorldPoint(Point world) const { return Rect{{}, contentSize_}.contains(convertToNodeSpace(world)); }
Point Node::convertToWorldSpace(Point local) const { return nodeToWorld().apply(local); }
Point Node::convertToNodeSpace(Point world) const { return nodeToWorld().inverse().apply(world); }
Point Node::convertToWorldSpaceFromAnchor(Point local) const {
  return convertToWorldSpace(local + getAnchorPointInPoints());
}
Point Node::convertToNodeSpaceFromAnchor(Point world) const {
  return convertToNodeSpace(world) - getAnchorPointInPoints();
}

void Node::onEnter() {
  // Set before any child is told, so that a child added by a handler enters at once through
  // `addChild`.
  running_ = true;
  resume();
  sortChildren();
  for (Node* child : heldChildren()) {
    // An earlier child's handler may have taken this node out of the scene, moved this child away
    // or made it enter already.
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterFinished() {
  enterFinished_ = true;
  for (Node* child : heldChildren()) {
    // Children added after the flag was set had this call from `addChild`; the test spares them a
    // second one.
    if (child->running_ && !child->enterFinished_) child->onEnterFinished();
  }
}

void Node::onExit() {
  // Cleared first, so that a child added by an exit handler does not enter.
  running_ = false;
  enterFinished_ = false;
  pause();
  for (Node* child : heldChildren()) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : heldChildren()) child->cleanup();
}

void Node::visit(Renderer& renderer) {
  if (!visible_) return;
  const Transform outer = renderer.transform();
  renderer.setTransform(outer * nodeToParent());
  sortChildren();
  // By index and with the size read afresh, since drawing may change the list. For z of -1, 0 and
  // 2 the order is -1, this node, 0, 2.
  std::size_t next = 0;
  while (next < children_.size() && children_[next]->z_ < 0) children_[next++]->visit(renderer);
  draw(renderer);
  while (next < children_.size()) children_[next++]->visit(renderer);
  renderer.setTransform(outer);
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // An action has one target at a time. The copy gets the tag explicitly, and callers must keep
  // the returned pointer, which may not be the one they passed.
  if (action->isRunning() && action->getTarget() != this) {
    const int tag = action->getTag();
    action = action->copy();
    action->setTag(tag);
  }
  // An action already on this node starts over instead of being listed twice.
  stopAction(action);
  ActionRunner::shared().add(*this, action);
  action->start(this);
  return action;
}

// Empties the entry but leaves it in place, so loops over `actions_` further up the stack stay
// valid. The null test keeps a null argument from matching entries emptied earlier.
void Node::stopAction(Action* action) {
  for (RunningAction& entry : actions_) {
    if (!action || entry.action != action) continue;
    if (action->getTarget() == this) action->stop();
    action->keepForFrame();
    entry.action = nullptr;
  }
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() {
  for (const RunningAction& entry : actions_) stopAction(entry.action);
  actions_.clear();
  ActionRunner::shared().forget(*this);
}

Action* Node::getActionByTag(int tag) const {
  for (const RunningAction& entry : actions_) {
    // An entry counts only while its action still targets this node.
    if (entry.action && entry.action->getTarget() == this && entry.action->getTag() == tag) return entry.action;
  }
  return nullptr;
}

int Node::getRunningActionCount() const {
  return static_cast<int>(std::ranges::count_if(
      actions_, [this](const auto& entry) { return entry.action && entry.action->getTarget() == this; }));
}

// Passes the paused state on, so what is scheduled before entering waits for `resume` in
// `onEnter`.
void Node::scheduleUpdate() { Scheduler::shared().scheduleUpdate(this, paused_); }
void Node::unscheduleUpdate() { Scheduler::shared().unscheduleUpdate(this); }
void Node::unscheduleAll() { Scheduler::shared().unscheduleAll(this); }

// Concerns this node alone; `onExit` reaches the children through their own `onExit`.
void Node::pause() {
  paused_ = true;
  Scheduler::shared().pauseTarget(this);
}

void Node::resume() {
  paused_ = false;
  Scheduler::shared().resumeTarget(this);
}

}  // namespace engine
