#include "fight/field.h"

#include <cmath>

namespace tolvar {

engine::Point homingStep(engine::Point from, engine::Point to, float step) {
  if (from == to) return from;
  // A level flight makes the ratio infinite, and so its vertical move 0.
  const float ratio = std::fabs((to.x - from.x) / (to.y - from.y));
  const float stepX = to.x < from.x ? -step : step;
  const float stepY = to.y < from.y ? -step : step;
  if (ratio > 1) return {from.x + stepX, from.y + stepY / ratio};
  return {from.x + stepX * ratio, from.y + stepY};
}

}  // namespace tolvar
