#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/texture.h"

namespace engine {
namespace {

std::array<Point, 4> cornersOf(const Rect& rect) {
  return {rect.origin, Point{rect.maxX(), rect.minY()}, Point{rect.maxX(), rect.maxY()},
          Point{rect.minX(), rect.maxY()}};
}

Rect overlap(const Rect& a, const Rect& b) {
  const Point low{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
  return {low.x, low.y, std::max(0.0F, std::min(a.maxX(), b.maxX()) - low.x),
          std::max(0.0F, std::min(a.maxY(), b.maxY()) - low.y)};
}

}  // namespace

QuadCoords QuadCoords::of(const Texture& texture, const Rect& rect, bool rotated) {
  const Size whole = texture.getContentSize();
  if (whole.width <= 0 || whole.height <= 0) return {};
  const float left = rect.minX() / whole.width;
  const float top = rect.minY() / whole.height;
  const float right = left + (rotated ? rect.size.height : rect.size.width) / whole.width;
  const float bottom = top + (rotated ? rect.size.width : rect.size.height) / whole.height;
  // SDL refuses a whole draw call over one coordinate outside the texture.
  const auto at = [](float u, float v) { return Point{std::clamp(u, 0.0F, 1.0F), std::clamp(v, 0.0F, 1.0F)}; };
  if (rotated) return {{at(left, top), at(left, bottom), at(right, bottom), at(right, top)}};
  return {{at(left, bottom), at(right, bottom), at(right, top), at(left, top)}};
}

Point QuadCoords::at(Point fraction) const {
  const Point point = corners[0] + (corners[1] - corners[0]) * fraction.x + (corners[3] - corners[0]) * fraction.y;
  return {std::clamp(point.x, 0.0F, 1.0F), std::clamp(point.y, 0.0F, 1.0F)};
}

QuadCoords QuadCoords::part(Point from, Point to) const {
  return {{at(from), at({to.x, from.y}), at(to), at({from.x, to.y})}};
}

void Renderer::begin(PixelSize frameSize) {
  frameSize_ = frameSize;
  designToFrame_ = designToFrame(frameSize);
  transform_ = designToFrame_;
  // Nothing is drawn on the bars beside the design area: scenes keep parts that slide in waiting outside it.
  clip_ = designToFrame_.apply(Rect{{}, kDesignSize});
  clipChanged_ = true;
  batches_.clear();
  vertices_.clear();
}

Rect Renderer::visibleRect() const {
  return transform_.inverse().apply(clip_.value_or(Rect{0, 0, frameSize_.width, frameSize_.height}));
}

void Renderer::drawQuad(Texture* texture, const Rect& rect, const QuadCoords& coords, Color4 color, Blend blend) {
  drawQuad(texture, cornersOf(rect), coords, color, blend);
}

void Renderer::drawQuad(Texture* texture, const std::array<Point, 4>& corners, const QuadCoords& coords, Color4 color,
                        Blend blend) {
  if (color.a == 0) return;
  addQuad(texture,
          {transform_.apply(corners[0]), transform_.apply(corners[1]), transform_.apply(corners[2]),
           transform_.apply(corners[3])},
          coords, color, blend);
}

void Renderer::fillRect(const Rect& rect, Color4 color) { drawQuad(nullptr, rect, {}, color); }

void Renderer::drawLine(Point from, Point to, Color4 color, float width) {
  const Point start = transform_.apply(from);
  const Point end = transform_.apply(to);
  const float length = distance(start, end);
  if (length == 0) return;
  const float pixels = std::max(1.0F, width * std::min(designToFrame_.a, -designToFrame_.d));
  const Point side = Point{start.y - end.y, end.x - start.x} * (pixels / 2 / length);
  addQuad(nullptr, {start - side, end - side, end + side, start + side}, {}, color, Blend::Alpha);
}

void Renderer::drawRect(const Rect& rect, Color4 color, float width) {
  const auto corners = cornersOf(rect);
  for (std::size_t i = 0; i < corners.size(); ++i)
    drawLine(corners[i], corners[(i + 1) % corners.size()], color, width);
}

void Renderer::addQuad(Texture* texture, const std::array<Point, 4>& pixels, const QuadCoords& coords, Color4 color,
                       Blend blend) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend || clipChanged_) {
    batches_.push_back({texture, blend, clip_, vertices_.size(), 0});
    clipChanged_ = false;
  }
  batches_.back().vertexCount += pixels.size();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    vertices_.push_back({pixels[i].x, pixels[i].y, color, coords.corners[i].x, coords.corners[i].y});
  }
}

ClipScope::ClipScope(Renderer& renderer, const Rect& windowRect) : renderer_(renderer), outer_(renderer.clip_) {
  const Rect frame{0, 0, renderer.frameSize_.width, renderer.frameSize_.height};
  renderer.clip_ = overlap(renderer.designToFrame_.apply(windowRect), outer_.value_or(frame));
  renderer.clipChanged_ = true;
}

ClipScope::~ClipScope() {
  renderer_.clip_ = outer_;
  renderer_.clipChanged_ = true;
}

}  // namespace engine
