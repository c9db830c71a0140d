/*
 * Darkens the screen around the focus, either leaving a round hole or covering all of it. The
 * round version fills four bands up to the focus, then 360 thin slices between the circle and the
 * focus's border, with a helper that finds the border point at each angle. Both methods only read
 * the focus and issue draw calls.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/renderer.h"
#include "screens/common/tutorial/new_player_layer.h"

namespace tolvar {
namespace {

constexpr engine::Color4 kDarkening{0, 0, 0, 128};

/// Where a ray from the middle of the rectangle at this angle leaves it.
engine::Point edgeOf(const engine::Rect& rect, double radians) {
  const engine::Point middle = rect.center();
  const double dx = std::cos(radians);
  const double dy = std::sin(radians);
  const double halfWidth = rect.size.width / 2;
  const double halfHeight = rect.size.height / 2;
  // A direction with no part along one axis never meets that pair of sides, hence the infinity. In
  // a 100 by 100 square, 0 degrees gives 50, and 45 degrees gives 50 / 0.707 = 70.7, a corner.
  const double reach = std::min(std::abs(dx) > 0 ? halfWidth / std::abs(dx) : INFINITY,
                                std::abs(dy) > 0 ? halfHeight / std::abs(dy) : INFINITY);
  return {middle.x + static_cast<float>(dx * reach), middle.y + static_cast<float>(dy * reach)};
}

}  // namespace

void NewPlayerLayer::_drawCircle(engine::Renderer& renderer) const {
  const engine::Rect& focus = focus_;
  const engine::Size screen = engine::kDesignSize;
  // The four bands around the focus.
  renderer.fillRect({{0, 0}, {screen.width, focus.origin.y}}, kDarkening);
  renderer.fillRect({{0, focus.maxY()}, {screen.width, screen.height - focus.maxY()}}, kDarkening);
  // The side bands are only as high as the focus, since an overlap would darken the translucent
  // colour twice.
  renderer.fillRect({{0, focus.origin.y}, {focus.origin.x, focus.size.height}}, kDarkening);
  renderer.fillRect({{focus.maxX(), focus.origin.y}, {screen.width - focus.maxX(), focus.size.height}}, kDarkening);
  // What of the focus lies outside the circle, one degree at a time.
  const engine::Point middle = focus.center();
  const float radius = focus.size.width / 2;
  constexpr double kDegree = std::numbers::pi / 180;
  for (int degree = 0; degree < 360; ++degree) {
    const double from = degree * kDegree;
    const double to = (degree + 1) * kDegree;
    const engine::Point inner1{middle.x + radius * static_cast<float>(std::cos(from)),
                               middle.y + radius * static_cast<float>(std::sin(from))};
    const engine::Point inner2{middle.x + radius * static_cast<float>(std::cos(to)),
                               middle.y + radius * static_cast<float>(std::sin(to))};
    // The points go around the slice. A square's corners lie at 45, 135, 225 and 315 degrees, on
    // the edges between slices, so none is cut off.
    const std::array<engine::Point, 4> slice{inner1, edgeOf(focus, from), edgeOf(focus, to), inner2};
    renderer.drawQuad(nullptr, slice, {}, kDarkening);
  }
}

void NewPlayerLayer::_drawRange(engine::Renderer& renderer) const {
  renderer.fillRect({{0, 0}, engine::kDesignSize}, kDarkening);
}

}  // namespace tolvar
