/*
 * Places nodes and measures them, converting between design points and the real window. Placement
 * uses the window size stored by initialize(), which therefore has to run first; touch conversion
 * asks the Director each time.
 */
#include "platform/ui_utilities.h"

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/touch.h"
#include "engine/widgets/sprite.h"

namespace kvo {

using engine::kDesignSize;
using engine::Point;
using engine::Rect;

namespace {

// The position marks the anchor point, so subtracting the anchor's offset gives the box's origin.
Rect boxAround(const engine::Node& node, Point position) {
  return {position - node.getAnchorPointInPoints(), node.getContentSize()};
}

}  // namespace

void UIUtilities::initialize() { windowSize_ = engine::Director::shared().getWindowSize(); }

bool UIUtilities::isPointInPolygon(const std::vector<Point>& polygon, Point point) {
  bool inside = false;
  // j trails i by one and starts at the last corner, which closes the outline. With no corners the
  // loop does not run and the answer is false.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point to = polygon[i];
    const Point from = polygon[j];
    // An edge counts only if its ends lie on different sides of the point's height. That also
    // skips level edges, for which the division below would be by zero. For the square (0,0) to
    // (10,10) and the point (5,5), only the edge at x = 10 lies to the right, so inside flips once
    // and ends true.
    const bool spansHeight = (point.y < to.y) != (point.y < from.y);
    if (spansHeight && point.x < (from.x - to.x) * (point.y - to.y) / (from.y - to.y) + to.x) inside = !inside;
  }
  return inside;
}

void UIUtilities::setPositionAndScale(engine::Node* node, float x, float y) {
  // The scale is set first because the position is multiplied by the scales read back from the
  // node. In a window twice the design width, x = 100 lands at 200.
  node->setScale(windowSize_.width / kDesignSize.width, windowSize_.height / kDesignSize.height);
  node->setPosition(x * node->getScaleX(), y * node->getScaleY());
}

void UIUtilities::setPositionAndScale(engine::Node* node, Point point) { setPositionAndScale(node, point.x, point.y); }

void UIUtilities::setCenterAndScale(engine::Node* node) { setPositionAndScale(node, kDesignSize.center()); }

Rect UIUtilities::getRect(const engine::Node* node) { return boxAround(*node, node->getPosition()); }

Rect UIUtilities::getSpriteRect(const engine::Sprite* sprite) { return getRect(sprite); }

Rect UIUtilities::getSpriteWorldRect(const engine::Sprite* sprite) {
  const engine::Node* parent = sprite->getParent();
  return parent ? boxAround(*sprite, parent->convertToWorldSpace(sprite->getPosition())) : getRect(sprite);
}

Point UIUtilities::calTouchLocation(const engine::Touch& touch) {
  const engine::Size window = engine::Director::shared().getWindowSize();
  return {touch.location.x * kDesignSize.width / window.width, touch.location.y * kDesignSize.height / window.height};
}

engine::Sprite* UIUtilities::spriteWithNothing() { return engine::Sprite::create(); }

engine::Sprite* UIUtilities::selectAnimate() {
  constexpr float kScale = 0.62f;
  constexpr float kFrameSeconds = 0.2f;
  const std::vector<std::string> frames = {"u_01_193.png", "u_01_192.png", "u_01_191.png", "u_01_190.png"};
  engine::Sprite* sprite = engine::Sprite::createWithFrameName(frames.front());
  sprite->setAnchorPoint({});
  sprite->setScale(kScale);
  // Four frames of 0.2 seconds make a loop of 0.8 seconds.
  sprite->runAction(engine::RepeatForever::create(engine::Animate::createWithFrameNames(frames, kFrameSeconds)));
  return sprite;
}

engine::SpriteFrame* UIUtilities::spriteFrameFromFile(const std::string& path) {
  // Callers must expect null for an empty path.
  return path.empty() ? nullptr : engine::SpriteFrame::createWithFile(path);
}

}  // namespace kvo
