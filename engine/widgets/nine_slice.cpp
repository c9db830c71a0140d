/*
 * Draws a picture as a three by three grid of quads whose corners keep their size while the rest
 * stretches, then a ribbon on top. `cutsOf` works out the grid lines one axis at a time, and
 * `draw` pairs each cell of the node with the matching cell of the picture.
 */
#include "engine/widgets/nine_slice.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

/// Where one axis is cut: in the node, and as fractions of the picture.
struct Cuts {
  std::array<float, 4> place;
  std::array<float, 4> fraction;
};

Cuts cutsOf(float picture, float lowCap, float highCap, float length) {
  // Caps too long for the node shrink in proportion: 30 and 10 in a length of 20 are halved,
  // giving cuts at 0, 15, 15 and 20. The fractions stay as they are, so the corners are squeezed,
  // not cropped.
  const float shrink = lowCap + highCap > length ? std::max(0.0F, length) / (lowCap + highCap) : 1;
  return {{0, lowCap * shrink, length - highCap * shrink, length}, {0, lowCap / picture, 1 - highCap / picture, 1}};
}

}  // namespace

NineSlice::NineSlice(SpriteFrame* frame) {
  Node::setAnchorPoint({0.5F, 0.5F});
  setFrame(frame);
}

NineSlice* NineSlice::create(const std::string& fileName, Size size) {
  return createWithFrame(SpriteFrame::createWithFile(fileName), size);
}

NineSlice* NineSlice::createWithFrameName(const std::string& frameName, Size size) {
  return createWithFrame(SpriteFrameCache::shared().require(frameName), size);
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, Size size) {
  auto* slice = make<NineSlice>(frame);
  // The constructor has already taken the picture's size, which a zero `size` leaves in place.
  if (size != Size{}) slice->setContentSize(size);
  return slice;
}

void NineSlice::setFrame(SpriteFrame* frame) {
  frame_ = frame;
  if (frame && getContentSize() == Size{}) setContentSize(frame->getRect().size);
}

void NineSlice::setRibbon(SpriteFrame* ribbon, float rise, float drop) {
  ribbon_ = ribbon;
  // With no ribbon the panel gets its full height back.
  rise_ = ribbon ? rise : 0;
  drop_ = ribbon ? drop : 0;
}

void NineSlice::draw(Renderer& renderer) {
  if (!frame_ || !frame_->getTexture()) return;
  const Size picture = frame_->getRect().size;
  // `cutsOf` divides by these sizes.
  if (picture.width <= 0 || picture.height <= 0) return;
  const Size panel{getContentSize().width, std::max(0.0F, getContentSize().height - rise_)};
  const Rect center =
      center_ != Rect{} ? center_ : Rect{picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
  const Cuts x = cutsOf(picture.width, center.minX(), picture.width - center.maxX(), panel.width);
  // The centre rect counts down from the picture's top while the node counts up from its bottom,
  // so the low cap comes from `maxY`: in a height of 60, a centre from 10 to 40 leaves 20 below
  // and 10 above.
  const Cuts y = cutsOf(picture.height, picture.height - center.maxY(), center.minY(), panel.height);
  const QuadCoords whole = QuadCoords::of(*frame_->getTexture(), frame_->getRect(), frame_->isRotated());

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // Neighbours share their corners exactly, so no seam shows.
      const Point low{x.place[column], y.place[row]};
      const Point high{x.place[column + 1], y.place[row + 1]};
      renderer.drawQuad(
          frame_->getTexture(), std::array{low, Point{high.x, low.y}, high, Point{low.x, high.y}},
          whole.part({x.fraction[column], y.fraction[row]}, {x.fraction[column + 1], y.fraction[row + 1]}),
          drawColor());
    }
  }
  drawRibbon(renderer);
}

void NineSlice::drawRibbon(Renderer& renderer) const {
  if (!ribbon_ || !ribbon_->getTexture()) return;
  // Where a whole ribbon's centre stands; a trimmed one keeps its place within that.
  const Point centre =
      Point{getContentSize().width / 2, getContentSize().height - rise_ - drop_} + ribbon_->getOffset();
  const Size size = ribbon_->getRect().size;
  renderer.drawQuad(ribbon_->getTexture(), Rect{centre - size.center(), size},
                    QuadCoords::of(*ribbon_->getTexture(), ribbon_->getRect(), ribbon_->isRotated()), drawColor());
}

}  // namespace engine
