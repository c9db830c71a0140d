/*
 * Converts between a horizontal touch position and a value within two bounds. A touch goes through
 * setValue, which clamps the value, has placeThumb move the thumb and crop the progress picture to
 * match, and then calls the callback. Changing a bound takes the same path, so it also notifies.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(Sprite* track, Sprite* progress, Sprite* thumb)
    : progress_(progress ? progress : Sprite::create()),
      thumb_(thumb ? thumb : Sprite::create()),
      progressRect_(progress_->getTextureRect()) {
  if (!track) track = Sprite::create();
  const Size size = track->getBoundingBox().size;
  setIgnoreAnchorForPosition(false);
  setContentSize(size);
  track->setAnchorPoint({0.5F, 0.5F});
  track->setPosition(size.center());
  progress_->setAnchorPoint({0, 0.5F});
  // Centred by its full width but anchored at its left edge, so that cropping it later shrinks it
  // from the right.
  progress_->setPosition((size.width - progress_->getBoundingBox().size.width) / 2, size.height / 2);
  addChild(track, 0);
  addChild(progress_, 0);
  addChild(thumb_, 0);
  placeThumb();
  enableTargetedTouches(kDefaultTouchPriority);
}

void Slider::setValue(float value) {
  // Written so that NaN, which fails the comparison, becomes the minimum.
  value_ = value > minimum_ ? std::min(value, maximum_) : minimum_;
  placeThumb();
  valueChanged_(this);
}

void Slider::setMinimumValue(float minimum) {
  minimum_ = minimum;
  maximum_ = std::max(maximum_, minimum);
  setValue(value_);
}

void Slider::setMaximumValue(float maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum);
  setValue(value_);
}

void Slider::setEnabled(bool enabled) {
  enabled_ = enabled;
  thumb_->setColor(enabled ? kWhite : kGray);
}

void Slider::placeThumb() {
  const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
  thumb_->setPosition(share * getContentSize().width, getContentSize().height / 2);
  // Cropped from the rectangle saved at construction, not the current one, or the crops would add
  // up. A picture 200 wide at a quarter of the range shows its left 50.
  progress_->setTextureRect({progressRect_.origin, {progressRect_.size.width * share, progressRect_.size.height}},
                            progress_->isTextureRectRotated());
}

bool Slider::isUnder(Point location) const {
  if (!enabled_ || !isVisibleInTree()) return false;
  const Size track = getContentSize();
  const Size thumb = thumb_->getBoundingBox().size;
  const float height = std::max(track.height, thumb.height);
  const Point local = convertToNodeSpace(location);
  return thumb_->getBoundingBox().contains(local) ||
         Rect{0, (track.height - height) / 2, track.width, height}.contains(local);
}

bool Slider::onTouchBegan(const Touch& touch) {
  if (!isUnder(touch.location)) return false;
  onTouchMoved(touch);
  return true;
}

void Slider::onTouchMoved(const Touch& touch) {
  const float width = getContentSize().width;
  // Beyond the track's ends this gives values out of range, which setValue clamps. The slider may
  // have been disabled since the touch began.
  if (enabled_ && width > 0) setValue(minimum_ + (maximum_ - minimum_) * convertToNodeSpace(touch.location).x / width);
}

// The wheel must not be taken for a touch that moves the thumb.
bool Slider::onWheel(Point location, float) { return isUnder(location); }

}  // namespace engine
