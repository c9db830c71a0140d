/*
 * Maps rectangles through affine transforms, inverts such maps and fits the design area into a
 * pixel frame.
 */
#include "engine/graphics/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Adds up the mapped edges; a negative part moves the corner instead of the size. With a = -1, b =
// c = 0 and width 10, x starts at p.x - 10 and the width stays 10.
Rect Transform::apply(const Rect& rect) const {
  const Point p = apply(rect.origin);
  const Point across{a * rect.size.width, b * rect.size.width};
  const Point up{c * rect.size.height, d * rect.size.height};
  return {p.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F), p.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e9F;
  const float det = a * d - b * c;
  if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform designToFrame(PixelSize frame) {
  const float scale = std::min(frame.width / kDesignSize.width, frame.height / kDesignSize.height);
  const float left = std::floor((frame.width - kDesignSize.width * scale) / 2);
  const float top = std::floor((frame.height - kDesignSize.height * scale) / 2);
  // The negative scale turns y over: design y 0 lands on the area's bottom row edge, the design
  // height on `top`.
  return {scale, 0, 0, -scale, left, top + kDesignSize.height * scale};
}

}  // namespace engine
