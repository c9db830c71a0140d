/*
 * Shows a percentage by resizing three sprites cut from one frame. `initWithParams` must succeed
 * first, as it creates the pieces and schedules `update`. `setPercentage` only marks the bar
 * dirty; `update` then works out the lengths and passes them to `showPieces`.
 */
#include "ui/widgets/common_bar_node.h"

#include <algorithm>
#include <cmath>

namespace tolvar {
namespace {

using engine::SpriteFrame;

constexpr unsigned kFull = 100;
enum Tag { kLeftCapTag = 1, kRightCapTag, kMiddleTag, kBackgroundTag, kMarkerTag };
enum ZOrder { kBackgroundZ, kMiddleZ, kCapZ, kMarkerZ };

}  // namespace

CommonBarNode* CommonBarNode::create(engine::Size size, SpriteFrame* bar, int sideLength, SpriteFrame* background,
                                     SpriteFrame* marker) {
  auto* node = engine::make<CommonBarNode>();
  return node->initWithParams(size, bar, sideLength, background, marker) ? node : nullptr;
}

bool CommonBarNode::initWithParams(engine::Size size, SpriteFrame* bar, int sideLength, SpriteFrame* background,
                                   SpriteFrame* marker) {
  const auto side = static_cast<float>(sideLength);
  // Leaves the middle at least one point and keeps the width that `update` divides by above zero.
  if (!bar || side < 0 || size.width < 2 * side + 1) return false;
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  if (background) addPiece(background, kBackgroundZ, kBackgroundTag)->setPosition(size.center());
  if (marker) {
    marker_ = addPiece(marker, kMarkerZ, kMarkerTag);
    marker_->setPositionX(size.width);
  }

  leftCap_ = addPiece(bar, kCapZ, kLeftCapTag);
  rightCap_ = addPiece(bar, kCapZ, kRightCapTag);
  middle_ = addPiece(bar, kMiddleZ, kMiddleTag);
  for (auto* piece : {leftCap_, rightCap_, middle_}) piece->setAnchorPoint({0, 0.5f});
  // Both caps show the left end of the picture, so the right one is mirrored.
  rightCap_->setFlipX(true);

  rotated_ = bar->isRotated();
  capRect_ = bar->getRect();
  capRect_.size.width = side;
  // In a rotated frame the picture's width runs along the sheet's y axis, so the offset goes
  // there. A picture 40 wide with sides of 10 gives a middle of 20.
  engine::Rect middleRect = bar->getRect();
  (rotated_ ? middleRect.origin.y : middleRect.origin.x) += side;
  // At least one, because `showPieces` divides by this width.
  middleRect.size.width = std::max(1.0f, middleRect.size.width - 2 * side);
  middle_->setTextureRect(middleRect, rotated_);
  middle_->setPositionX(side);

  // Nothing shows until the first `update`, which draws because `dirty_` starts true.
  showPieces(0, 0, 0);
  scheduleUpdate();
  return true;
}

void CommonBarNode::setPercentage(unsigned percentage) {
  percentage = std::min(percentage, kFull);
  if (std::exchange(percentage_, percentage) != percentage) dirty_ = true;
}

void CommonBarNode::update(float) {
  if (!std::exchange(dirty_, false)) return;
  const float width = getContentSize().width;
  const float side = capRect_.size.width;
  const auto percent = static_cast<float>(percentage_);
  const float length = percent * width / kFull;
  const float capPercent = std::trunc(side * kFull / width);
  // With width 200 and side 10, a cap is 5 percent. At 50 the length is 100: the middle takes 80
  // and the right cap starts at 90. At 4 there is no middle, and two caps of 4 make up the length
  // of 8.
  if (percent > 2 * capPercent) {
    showPieces(side, std::max(0.0f, length - 2 * side), length - side);
  } else {
    // The test for zero also avoids 0 / 0 when `capPercent` truncates to zero.
    const float capWidth = percentage_ == 0 ? 0 : percent / capPercent * side / 2;
    showPieces(capWidth, 0, capWidth);
  }
  if (marker_) marker_->setPositionX(length);
}

engine::Sprite* CommonBarNode::addPiece(SpriteFrame* frame, int z, int tag) {
  auto* sprite = engine::Sprite::createWithFrame(frame);
  sprite->setPositionY(getContentSize().height / 2);
  addChild(sprite, z, tag);
  return sprite;
}

void CommonBarNode::showPieces(float capWidth, float middleWidth, float rightCapX) {
  const engine::Rect cap{capRect_.origin, {capWidth, capRect_.size.height}};
  leftCap_->setTextureRect(cap, rotated_);
  rightCap_->setTextureRect(cap, rotated_);
  rightCap_->setPositionX(rightCapX);
  middle_->setScaleX(middleWidth / middle_->getContentSize().width);
}

}  // namespace tolvar
