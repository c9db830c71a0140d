/*
 * Turns draws into vertices in frame pixels, grouped into batches that share a texture, blend and
 * clip. `begin` resets the frame's state, the draw methods bring corners into frame pixels and
 * hand them to `addQuad`, which picks a batch, and `end` moves the vertices into the order of the
 * batches. Until `end` has run, a batch's vertex range may not match where its quads lie.
 * `ClipScope` narrows the clip that new quads are matched and recorded with.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/texture.h"

namespace engine {
namespace {

// The order matches the corners of `QuadCoords`, with y pointing up in the node's space.
std::array<Point, 4> cornersOf(const Rect& rect) {
  return {rect.origin, Point{rect.maxX(), rect.minY()}, Point{rect.maxX(), rect.maxY()},
          Point{rect.minX(), rect.maxY()}};
}

// How many batches a quad may pass to join one of its kind: more finds few more, at a cost for every quad.
constexpr std::size_t kBatchesLookedBack = 16;
// Around a quad's corners: a pixel whose centre lies on an edge is drawn by the quad on one side only, but the test
// need not decide which.
constexpr float kBoundsMargin = 1;

Rect boundsOf(const std::array<Point, 4>& pixels) {
  const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
  const auto [top, bottom] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
  return {left - kBoundsMargin, top - kBoundsMargin, right - left + 2 * kBoundsMargin,
          bottom - top + 2 * kBoundsMargin};
}

Rect unionOf(const Rect& a, const Rect& b) {
  const Point low{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
  return {low.x, low.y, std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y};
}

// Rectangles that do not meet give a size of zero, not a negative one.
Rect overlap(const Rect& a, const Rect& b) {
  const Point low{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
  return {low.x, low.y, std::max(0.0F, std::min(a.maxX(), b.maxX()) - low.x),
          std::max(0.0F, std::min(a.maxY(), b.maxY()) - low.y)};
}

}  // namespace

// A rotated frame lies on its side in the texture, turned clockwise, while `rect` keeps its
// upright size: one of 10 by 20 covers 20 across and 10 down. The quad's bottom-left corner then
// reads the stored part's top-left.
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
  // Measured along the edges from the first corner, so it holds for rotated frames too: (0.5, 0)
  // is the middle of the quad's bottom edge, wherever that lies in the texture.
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
  batches_.clear();
  batchBounds_.clear();
  vertices_.clear();
  quadBatches_.clear();
  joinedEarlier_ = false;
}

void Renderer::end() {
  // Without such a join the vertices already lie in the order of their batches, and nothing has to
  // move.
  if (!std::exchange(joinedEarlier_, false)) return;
  std::size_t first = 0;
  for (Batch& batch : batches_) {
    batch.firstVertex = first;
    first += batch.vertexCount;
  }
  // Where the next quad of each batch goes. Quads drawn into batches 0, 1, 0 give starts of 0 and
  // 8, and are copied to 0, 8 and 4. Going through them in drawing order keeps that order within
  // each batch.
  std::vector<std::size_t> next(batches_.size());
  std::ranges::transform(batches_, next.begin(), &Batch::firstVertex);
  gathered_.resize(vertices_.size());
  constexpr std::size_t kCorners = 4;
  for (std::size_t quad = 0; quad < quadBatches_.size(); ++quad) {
    std::size_t& place = next[quadBatches_[quad]];
    std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(quad * kCorners), kCorners,
                gathered_.begin() + static_cast<std::ptrdiff_t>(place));
    place += kCorners;
  }
  // Swapping keeps the room of both vectors for the next frame.
  std::swap(vertices_, gathered_);
}

Rect Renderer::visibleRect() const {
  // The clip is in frame pixels, so the inverse transform brings it back to the node's space.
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
  // A line without length has no direction, and would divide by zero below.
  if (length == 0) return;
  // Scaled by the design's transform and not the node's, and at least one pixel wide. `d` is
  // negated because y points up in the design and down in the frame.
  const float pixels = std::max(1.0F, width * std::min(designToFrame_.a, -designToFrame_.d));
  // Half the width, at a right angle to the line: from (0, 0) to (10, 0) at 2 pixels it is (0, 1).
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
  const Rect bounds = boundsOf(pixels);
  // The number of batches stands for "none found", which starts a new batch below.
  std::size_t joined = batches_.size();
  // Goes back from the newest batch. A match is taken before its bounds are tested, since the quad
  // still comes after the others in that batch. A batch of another kind that the quad touches ends
  // the search: joining one before it would draw the quad beneath it.
  for (std::size_t passed = 0; passed < std::min(kBatchesLookedBack, batches_.size()); ++passed) {
    const std::size_t index = batches_.size() - 1 - passed;
    const Batch& batch = batches_[index];
    if (batch.texture == texture && batch.blend == blend && batch.clip == clip_) {
      joined = index;
      break;
    }
    if (batchBounds_[index].intersects(bounds)) break;
  }
  if (joined == batches_.size()) {
    batches_.push_back({texture, blend, clip_, vertices_.size(), 0});
    batchBounds_.push_back(bounds);
  } else {
    // The bounds must grow with the batch, or a later quad could slip past pixels that this one
    // covers.
    batchBounds_[joined] = unionOf(batchBounds_[joined], bounds);
    joinedEarlier_ = joinedEarlier_ || joined + 1 != batches_.size();
  }
  batches_[joined].vertexCount += pixels.size();
  quadBatches_.push_back(joined);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    vertices_.push_back({pixels[i].x, pixels[i].y, color, coords.corners[i].x, coords.corners[i].y});
  }
}

// `outer_` takes the old clip before the body replaces it. The rectangle goes through the design's
// transform, so the drawing node's own transform has no effect on it.
ClipScope::ClipScope(Renderer& renderer, const Rect& windowRect) : renderer_(renderer), outer_(renderer.clip_) {
  const Rect frame{0, 0, renderer.frameSize_.width, renderer.frameSize_.height};
  renderer.clip_ = overlap(renderer.designToFrame_.apply(windowRect), outer_.value_or(frame));
}

// Scopes have to end in the reverse order of their making, within one frame, or an outdated clip
// comes back.
ClipScope::~ClipScope() { renderer_.clip_ = outer_; }

}  // namespace engine
