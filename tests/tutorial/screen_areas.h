#pragma once

#include <algorithm>

#include "engine/scene/node.h"

// Rectangles of the screen, with which the tutorial's tests find what its overlays hide.
namespace tolvar::test {

/// The smallest rectangle of the screen around a rectangle of a node's own space.
inline engine::Rect onScreen(const engine::Node& node, const engine::Rect& local) {
  float left = 1e9F, bottom = 1e9F, right = -1e9F, top = -1e9F;
  for (const engine::Point corner : {local.origin, local.origin + engine::Point{local.size.width, 0},
                                     local.origin + engine::Point{0, local.size.height},
                                     local.origin + engine::Point{local.size.width, local.size.height}}) {
    const engine::Point point = node.convertToWorldSpace(corner);
    left = std::min(left, point.x), right = std::max(right, point.x);
    bottom = std::min(bottom, point.y), top = std::max(top, point.y);
  }
  return {left, bottom, right - left, top - bottom};
}

/// The smallest rectangle of the screen around a node.
inline engine::Rect onScreen(const engine::Node& node) { return onScreen(node, {{}, node.getContentSize()}); }

inline engine::Rect grown(const engine::Rect& rect, float x, float y) {
  return {rect.minX() - x, rect.minY() - y, rect.size.width + 2 * x, rect.size.height + 2 * y};
}

/// The width and height of what two rectangles share; negative when they do not meet.
inline engine::Size common(const engine::Rect& a, const engine::Rect& b) {
  return {std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()),
          std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY())};
}

inline bool isInside(const engine::Node* node, const engine::Node* ancestor) {
  for (; node; node = node->getParent()) {
    if (node == ancestor) return true;
  }
  return false;
}

}  // namespace tolvar::test
