/*
 * Shows a share of a sprite's picture, either as a bar or as a sweep round a midpoint. Both shapes
 * are worked out in fractions of the unit square, with y upwards. `drawPiece` turns the same
 * fractions into places on the sprite's quad and in its texture, so the picture is cut, not
 * squeezed.
 */
#include "engine/widgets/progress_timer.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Where the ray from `center` at `angle`, clockwise from straight up, leaves the unit square.
Point edgePoint(Point center, float angle) {
  const Point direction{std::sin(angle), std::cos(angle)};
  const auto reach = [](float from, float along) {
    // A ray almost parallel to this axis's edges gets 2, longer than any way inside the unit
    // square, so the other axis decides. From (0.5, 0.5) at a quarter turn, x gives 0.5 and the
    // result is (1, 0.5).
    return std::abs(along) < 1e-6F ? 2 : ((along > 0 ? 1 : 0) - from) / along;
  };
  return center + direction * std::min(reach(center.x, direction.x), reach(center.y, direction.y));
}

/// The covered stretch of one axis of a bar.
std::pair<float, float> barSpan(float midpoint, float rate, float share) {
  const float length = std::clamp(1 - rate + share * rate, 0.0F, 1.0F);
  // The stretch is centred on the midpoint, then pushed inside: a length of 0.3 covers 0.35 to
  // 0.65 about 0.5, but 0 to 0.3 about 0. A rate of 0 keeps the axis full.
  const float low = std::clamp(midpoint - length / 2, 0.0F, 1 - length);
  return {low, low + length};
}

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) {
  Node::setAnchorPoint({0.5F, 0.5F});
  setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  if (sprite) setContentSize(sprite->getContentSize());
}

// Not-a-number fails the comparison and becomes 0.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressTimer::setMidpoint(Point midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.0F, 1.0F), std::clamp(midpoint.y, 0.0F, 1.0F)};
}

void ProgressTimer::setColor(Color3 color) {
  Node::setColor(color);
  // `drawPiece` takes its tint from the sprite, not from this node.
  if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
  Node::setOpacity(opacity);
  if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::draw(Renderer& renderer) {
  if (!sprite_ || !sprite_->getTexture() || percentage_ == 0) return;
  if (type_ == Type::Bar) {
    drawBar(renderer);
  } else {
    drawSweep(renderer);
  }
}

void ProgressTimer::drawBar(Renderer& renderer) const {
  const auto [left, right] = barSpan(midpoint_.x, changeRate_.x, percentage_ / kFull);
  const auto [bottom, top] = barSpan(midpoint_.y, changeRate_.y, percentage_ / kFull);
  drawPiece(renderer, {Point{left, bottom}, Point{right, bottom}, Point{right, top}, Point{left, top}});
}

// A fan of triangles to the corners passed so far, worked out clockwise and mirrored for the other direction.
void ProgressTimer::drawSweep(Renderer& renderer) const {
  const auto mirrored = [this](Point point) { return reverse_ ? Point{1 - point.x, point.y} : point; };
  const Point center = mirrored(midpoint_);
  const float sweep = kFullTurn * percentage_ / kFull;
  Point from{center.x, 1};
  const auto fanTo = [&](Point to) {
    // The repeated corner makes the quad a triangle.
    drawPiece(renderer, {midpoint_, mirrored(from), mirrored(to), mirrored(to)});
    from = to;
  };
  for (const Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
    const float angle = std::atan2(corner.x - center.x, corner.y - center.y);
    // With a central midpoint at 50 percent, the corners at 45 and 135 degrees are passed and the
    // one at 225 stops the loop; the last triangle then ends at (0.5, 0).
    if ((angle < 0 ? angle + kFullTurn : angle) >= sweep) break;
    fanTo(corner);
  }
  fanTo(edgePoint(center, sweep));
}

void ProgressTimer::drawPiece(Renderer& renderer, const std::array<Point, 4>& fractions) const {
  const Rect& quad = sprite_->getQuad();
  std::array<Point, 4> corners;
  QuadCoords coords;
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    corners[i] = quad.origin + Point{fractions[i].x * quad.size.width, fractions[i].y * quad.size.height};
    coords.corners[i] = sprite_->getQuadCoords().at(fractions[i]);
  }
  const Color3 tint = sprite_->getColor();
  renderer.drawQuad(sprite_->getTexture(), corners, coords, {tint.r, tint.g, tint.b, sprite_->getOpacity()});
}

}  // namespace engine
