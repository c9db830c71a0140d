/*
 * Builds panels out of small sprite frames laid side by side. init records how far each frame
 * reaches before its neighbour begins, and the drawing methods take their spacing from that table,
 * so they place nothing before init has run. Squares are rows of horizontal lines, and lines are
 * rows of single pieces, so tiled drawing ends in drawPic. y grows upward here, so moving down
 * subtracts. The drawing calls only add children: drawing a second panel leaves the first in
 * place.
 */
#include "ui/widgets/cursor_puzzle.h"

#include <vector>

#include "engine/widgets/sprite.h"

namespace tolvar {
namespace {

using engine::Size;

constexpr float kOverlap = 1;
constexpr float kOverhang = 0.1f;

/// Where the pieces of a line start: whole steps, then one flush with the end if a rest is left.
std::vector<float> pieceStarts(float length, float step) {
  std::vector<float> starts;
  // A piece missing from the table has a step of zero, with which the loop below would never
  // advance.
  if (step <= 0) return starts;
  float covered = 0;
  for (; covered + step <= length; covered += step) starts.push_back(covered);
  // The last piece is pulled back to end flush, overlapping the one before it. Length 100 with
  // step 30 gives 0, 30, 60 and then 70, while length 90 gives just 0, 30, 60. A negative length
  // gives no starts.
  if (covered < length) starts.push_back(length - step);
  return starts;
}

}  // namespace

CursorPuzzle* CursorPuzzle::create(const std::string& plist, const std::string& texture, const std::string& prefix,
                                   int count) {
  return engine::makeWithInit<CursorPuzzle>(plist, texture, prefix, count);
}

bool CursorPuzzle::init(const std::string& plist, const std::string&, const std::string& prefix, int count) {
  auto& frames = engine::SpriteFrameCache::shared();
  frames.addSheet(plist);
  for (int number = 1; number <= count; ++number) {
    const std::string name = prefix + std::to_string(number) + ".png";
    // A number without a frame gets no entry, and drawPic later skips names that have none.
    if (const auto* frame = frames.require(name)) {
      // A frame 31 points wide gets a step of 30, so the next piece covers its last point.
      steps_[name] = {frame->getOriginalSize().width - kOverlap, frame->getOriginalSize().height - kOverlap};
    }
  }
  return true;
}

void CursorPuzzle::drawPic(float x, float y, const Piece& piece) {
  if (!steps_.contains(piece.name)) return;
  const Size step = stepOf(piece.name);
  auto* sprite = engine::Sprite::createWithFrameName(piece.name);
  sprite->setRotation(piece.rotation);
  // The corner is turned into a position half a step to the right and down: a step of 30 by 30 at
  // (0, 100) gives (15, 85).
  sprite->setPosition(x + step.width / 2, y - step.height / 2);
  addChild(sprite);
}

void CursorPuzzle::drawHorizontalLine(float x, float y, float length, const Piece& piece) {
  for (const float start : pieceStarts(length, stepOf(piece.name).width)) drawPic(x + start, y, piece);
}

void CursorPuzzle::drawVerticalLine(float x, float y, float length, const Piece& piece) {
  for (const float start : pieceStarts(length, stepOf(piece.name).height)) drawPic(x, y - start, piece);
}

void CursorPuzzle::drawSquare(float x, float y, float width, float height, const std::string& name) {
  for (const float start : pieceStarts(height, stepOf(name).height)) drawHorizontalLine(x, y - start, width, {name});
}

void CursorPuzzle::drawFrame(float x, float y, float width, float height, const Border& border) {
  const Size topLeft = stepOf(border.topLeft.name);
  const Size topRight = stepOf(border.topRight.name);
  const Size bottomLeft = stepOf(border.bottomLeft.name);
  const Size bottomRight = stepOf(border.bottomRight.name);
  const float right = x + width;
  const float bottom = y - height;
  drawPic(x, y, border.topLeft);
  // The edge fills what the two corners leave: width 100 with corner steps of 20 leaves 60,
  // starting 20 in. If the corners need more than the width, the length is negative and no edge
  // piece is drawn.
  drawHorizontalLine(x + topLeft.width, y, width - topLeft.width - topRight.width, border.top);
  drawPic(right - topRight.width, y, border.topRight);
  drawVerticalLine(x, y - topLeft.height, height - topLeft.height - bottomLeft.height, border.left);
  drawVerticalLine(right - stepOf(border.right.name).width, y - topRight.height,
                   height - topRight.height - bottomRight.height, border.right);
  // drawPic wants the top of the piece, so the corner's own step is added to the bottom line to
  // make it end there.
  drawPic(x, bottom + bottomLeft.height, border.bottomLeft);
  drawHorizontalLine(x + bottomLeft.width, bottom + bottomLeft.height, width - bottomLeft.width - bottomRight.width,
                     border.bottom);
  drawPic(right - bottomRight.width, bottom + bottomRight.height, border.bottomRight);
}

void CursorPuzzle::drawNinePalaceGrid(float x, float y, float width, float height, const Border& border,
                                      const std::string& center) {
  const float top = stepOf(border.top.name).height;
  // The inside is added before the frame, and its height is what the top and bottom edges leave
  // free.
  drawSquare(x + stepOf(border.topLeft.name).width, y - top,
             width - stepOf(border.left.name).width - stepOf(border.right.name).width,
             height - top - stepOf(border.bottom.name).height, center);
  drawFrame(x, y, width, height, border);
}

void CursorPuzzle::drawNinePalaceGridExtend(float x, float y, float width, float height, const Border& border,
                                            const std::string& center) {
  if (steps_.contains(center)) {
    auto* inside = engine::Sprite::createWithFrameName(center);
    const Size size = inside->getContentSize();
    // The inside sticks out by a tenth of its unscaled size on each side, so that it reaches under
    // the frame. A piece 50 wide in a panel 200 wide gets scale 4.2, which is 210 points, and
    // starts 5 points left of x.
    inside->setScale(width / size.width + 2 * kOverhang, height / size.height + 2 * kOverhang);
    inside->setAnchorPoint({0, 1});
    inside->setPosition(x - kOverhang * size.width, y + kOverhang * size.height);
    addChild(inside);
  }
  drawFrame(x, y, width, height, border);
}

Size CursorPuzzle::stepOf(const std::string& name) const {
  // find leaves the table unchanged for an unknown name, which matters because drawPic takes an
  // entry as proof that the piece exists.
  const auto found = steps_.find(name);
  return found == steps_.end() ? Size{} : found->second;
}

}  // namespace tolvar
