#include "fight_view/tips/fight_tutorial_layer.h"

#include <algorithm>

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
constexpr Point kTextOnLeft{-354, 92};
constexpr Point kGuideAnchor{0.5F, 0.55F};
// Smaller than in the city: the field is crowded with squads that she must not hide.
constexpr float kGuideScale = 0.67F;
constexpr Point kBounce{0, FightTutorialLayer::kBounceHeight};
constexpr float kBounceSeconds = 0.5F;

}  // namespace

FightTutorialLayer::FightTutorialLayer()
    : tip_(addTo(this, Node::create(), {1, kTip})),
      guide_(addPicture(tip_, "u_01_230.png", {2, kGuide})),
      bubble_(addPicture(tip_, kBubble, {0, kTipBubble})),
      text_(addWords(tip_, kTextSize, kTextBox, {2, kText})),
      ring_(addPicture(this, "u_01_266.png", {3, kRing})),
      arrow_(addPicture(this, kArrow, {4, kTapArrow})) {
  guide_->setAnchorPoint(kGuideAnchor);
  guide_->setScale(kGuideScale);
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
  bubble_->setFlipX(flipped);
  bubble_->setAnchorPoint({flipped ? 1 : 0, 0});
  text_->setPosition(flipped ? kTextOnLeft : kTextOnRight);
  text_->setString(text);
}

void FightTutorialLayer::hideTipClick() {
  ring_->setVisible(false);
  arrow_->setVisible(false);
  arrow_->stopAllActions();
}

void FightTutorialLayer::setTipClick(Point point, const std::vector<engine::Rect>& fighters) {
  ring_->setVisible(true);
  arrow_->setVisible(true);
  ring_->setPosition(point);
  arrow_->stopAllActions();
  // Where the room above the ring is short, the arrow's tip sinks into it, as far as its middle.
  const float mostDip = ring_->getContentSize().height / 2;
  const float ringTop = point.y + mostDip;
  const float halfWidth = arrow_->getContentSize().width / 2;
  const float height = arrow_->getContentSize().height;
  // The arrow stays below the armies' plates, her words and any fighter above the ring but its target.
  float ceiling = kFieldTop;
  const auto keepBelow = [&](const engine::Rect& area) {
    if (std::abs(point.x - area.center().x) < halfWidth + area.size.width / 2 && area.minY() >= ringTop - mostDip)
      ceiling = std::min(ceiling, area.minY());
  };
  const engine::Rect words = text_->getBoundingBox();
  if (tip_->isVisible()) keepBelow({words.origin + tip_->getPosition(), words.size});
  for (const engine::Rect& fighter : fighters) {
    if (!fighter.contains(point)) keepBelow(fighter);
  }
  rest_ = {point.x, ringTop - std::clamp(ringTop + height - ceiling, 0.0F, mostDip)};
  arrow_->setPosition(rest_);
  bounce_ = std::clamp(ceiling - rest_.y - height, 0.0F, kBounce.y);
  const Point bounce{0, bounce_};
  arrow_->runAction(
      loopOf(engine::MoveBy::create(kBounceSeconds, bounce), engine::MoveBy::create(kBounceSeconds, -bounce)));
}

engine::Rect FightTutorialLayer::getArrowReach() const {
  const engine::Size size = arrow_->getContentSize();
  return {rest_.x - size.width / 2, rest_.y, size.width, size.height + bounce_};
}

}  // namespace tolvar
