/*
 * Shows a guide with her words and, separately, marks a spot to tap. The guide, bubble and text
 * hang from one node, so `setTipText` moves them together, while the ring and arrow are placed on
 * the layer itself by `setTipClick`. That call also stores the arrow's resting point, from which
 * `getArrowReach` is computed, so it has to come first.
 */
#include "fight_view/tips/fight_tutorial_layer.h"

#include "fight_view/tips/tip_parts.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

using engine::Point;
using namespace tip_parts;

enum Tag { kText = 1, kGuide, kTipBubble, kTip, kRing, kTapArrow };

constexpr float kTextSize = 18;
constexpr engine::Size kTextBox{290, 72};
constexpr Point kTextOnRight{66, 92};
// With a box 290 wide the text spans x from -354 to -64 here, and from 66 to 356 on the right.
constexpr Point kTextOnLeft{-354, 92};
constexpr Point kGuideAnchor{0.5F, 0.55F};
/// How far the arrow bounces up from the ring's top.
constexpr Point kBounce{0, 50};
constexpr float kBounceSeconds = 0.5F;

}  // namespace

// Members are initialised in the order of their declaration, so `tip_` must stay declared before
// the parts that take it as their parent.
FightTutorialLayer::FightTutorialLayer()
    : tip_(addTo(this, Node::create(), {1, kTip})),
      guide_(addPicture(tip_, "u_01_230.png", {2, kGuide})),
      bubble_(addPicture(tip_, kBubble, {0, kTipBubble})),
      text_(addWords(tip_, kTextSize, kTextBox, {2, kText})),
      ring_(addPicture(this, "u_01_266.png", {3, kRing})),
      arrow_(addPicture(this, kArrow, {4, kTapArrow})) {
  guide_->setAnchorPoint(kGuideAnchor);
  bubble_->setAnchorPoint({0, 0});
  text_->setPosition(kTextOnRight);
  arrow_->setAnchorPoint({0.5F, 0});
  guide_->setName(kGuideName);
  bubble_->setName(kBubbleName);
  text_->setName(kWordsName);
  ring_->setName(kRingName);
  arrow_->setName(kArrowName);
}

void FightTutorialLayer::setTipText(Point point, const std::string& text, bool flipped) {
  tip_->setPosition(point);
  guide_->setFlipX(flipped);
  bubble_->setAnchorPoint({flipped ? 1 : 0, 0});
  text_->setPosition(flipped ? kTextOnLeft : kTextOnRight);
  text_->setString(text);
}

void FightTutorialLayer::setTipClick(Point point) {
  ring_->setPosition(point);
  // An earlier bounce must end first, or two relative moves would run on the arrow at once.
  arrow_->stopAllActions();
  rest_ = point + Point(0, ring_->getContentSize().height / 2);
  arrow_->setPosition(rest_);
  arrow_->runAction(
      loopOf(engine::MoveBy::create(kBounceSeconds, kBounce), engine::MoveBy::create(kBounceSeconds, -kBounce)));
}

engine::Rect FightTutorialLayer::getArrowReach() const {
  // Built on the resting point and not on the arrow's present position, so the result is the same
  // at any moment of the bounce. An arrow 60 high reaches over 110.
  const engine::Size size = arrow_->getContentSize();
  return {rest_.x - size.width / 2, rest_.y, size.width, size.height + kBounce.y};
}

}  // namespace tolvar
