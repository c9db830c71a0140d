#include "engine/graphics/transform.h"

#include <algorithm>

namespace engine {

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

}  // namespace engine
