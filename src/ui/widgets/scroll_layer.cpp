/*
 * Builds the bar and derives its value from the place of the thumb. A drag places the thumb from
 * the touch, while update steps it for a held button and refreshes the label; both go through
 * moveThumb, which turns the place into the value.
 */
#include "ui/widgets/scroll_layer.h"

#include <algorithm>

#include "engine/widgets/sprite.h"
#include "platform/number_text.h"

namespace tolvar {
namespace {

constexpr engine::Rect kTrack{230, 159, 340, 15};
// With the track starting at 230, a thumb at x 254 gives (254 - 230) / 24 = 1.
constexpr float kPointsPerValue = 24;
constexpr float kHighestValue = 10;
enum Tag { kLeftTag = 1, kRightTag, kMenuTag, kTrackTag, kThumbTag, kLabelTag };

void addByCorner(engine::Node* parent, engine::Node* child, engine::Point corner, Tag tag) {
  child->setAnchorPoint({0, 0});
  child->setPosition(corner);
  parent->addChild(child, 0, tag);
}

}  // namespace

ScrollLayer::ScrollLayer()
    : label_(engine::FontLabel::create("0", 15)),
      leftButton_(engine::SpriteItem::createWithFiles("button/leftButton1.png", "button/leftButton2.png")),
      rightButton_(engine::SpriteItem::createWithFiles("button/rightButton1.png", "button/rightButton2.png")),
      thumb_(engine::Sprite::create("button/gundonganniu.png")) {
  auto* menu = engine::Menu::create();
  label_->setColor(engine::kBlack);
  addByCorner(this, label_, {230, 184}, kLabelTag);
  addByCorner(menu, leftButton_, {215, 160}, kLeftTag);
  addByCorner(menu, rightButton_, {566, 160}, kRightTag);
  addByCorner(this, engine::Sprite::create("button/gundongkuang2.png"), kTrack.origin, kTrackTag);
  addByCorner(this, thumb_, {kTrack.minX(), 160}, kThumbTag);
  addByCorner(this, menu, {0, 0}, kMenuTag);
  enableTargetedTouches(engine::kMenuTouchPriority);
  scheduleUpdate();
}

bool ScrollLayer::onTouchBegan(const engine::Touch& touch) {
  // A drag adds the whole travel to this start, not step to step, so a thumb held back at an end
  // meets the finger again when it returns.
  thumbStartX_ = thumb_->getPositionX();
  const engine::Rect grip{thumbStartX_, kTrack.minY(), thumb_->getContentSize().width, kTrack.size.height};
  dragging_ = grip.contains(convertToNodeSpace(touch.location));
  return true;
}

void ScrollLayer::onTouchMoved(const engine::Touch& touch) {
  if (!dragging_) return;
  const float x = thumbStartX_ + touch.location.x - touch.startLocation.x;
  if (x > thumbLimit()) {
    thumb_->setPositionX(thumbLimit());
  } else {
    moveThumb(x);
  }
}

void ScrollLayer::update(float) {
  if (leftButton_->isSelected()) moveThumb(thumb_->getPositionX() - 1);
  if (rightButton_->isSelected()) {
    moveThumb(std::min(thumb_->getPositionX() + 1, thumbLimit()));
    // Where the thumb stops depends on the width of its picture, so the value there is set
    // outright instead of being divided out.
    if (thumb_->getPositionX() >= thumbLimit()) value_ = kHighestValue;
  }
  label_->setString(kvo::to_string(value_));
}

// The thumb is placed by its left edge, so its own width is taken off the track's end at 570.
float ScrollLayer::thumbLimit() const { return kTrack.maxX() - thumb_->getContentSize().width; }

// Holds only the left end; callers keep x within thumbLimit.
void ScrollLayer::moveThumb(float x) {
  thumb_->setPositionX(std::max(x, kTrack.minX()));
  value_ = (thumb_->getPositionX() - kTrack.minX()) / kPointsPerValue;
}

}  // namespace tolvar
