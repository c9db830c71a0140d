/*
 * Builds three overlays once, hidden, and lets the fight switch them on and off through the
 * listener's handlers. The hero's word and the swipe hint are made of parts here, while the guide
 * is a layer of its own that gets its text and tap point passed on. Each handler sets the
 * visibility first and, when hiding, leaves the old content in place, because the next showing
 * sets it anew.
 */
#include "fight_view/tips/fight_tip_layer.h"

#include "engine/widgets/progress_timer.h"
#include "fight_view/tips/fight_tutorial_layer.h"
#include "fight_view/tips/tip_parts.h"
#include "fight_view/view_helpers.h"

namespace tolvar {
namespace {

using engine::Point;
using namespace tip_parts;

enum Tag {
  kPortrait = 1,
  kPortraitFrame,
  kSpeech,
  kSpeechBubble,
  kHeroWord,
  kGuide,
  kContinueMark,
  kSwipeHint,
  kSwipeHand,
  kSwipeArrow,
  kSwipeTrail,
};
// The guide gets 51, just above a hero's word, and both lie over the swipe hint.
enum ZOrder { kSwipeHintZ = 3, kHeroWordZ = 50, kGuideZ };

/// Where the parts of a hero's word lie, for one side of the bubble.
struct WordLayout {
  Point bubbleAnchor;
  Point portrait;
  Point continueMark;
  Point speech;
};
// Offsets are from the word's position, where the bubble's inner edge lies. The speech hangs from
// its top-left corner in a box 250 wide, so on the left it spans x from -268 to -18 and on the
// right from 20 to 270.
constexpr WordLayout kBubbleLeft{{1, 0.5F}, {30, 0}, {-112, -60}, {-268, 28}};
constexpr WordLayout kBubbleRight{{0, 0.5F}, {-30, 0}, {112, -60}, {20, 28}};
constexpr Point kFirstContinueMark{112, -20};

constexpr float kPortraitScale = 0.67F;
constexpr float kBubbleScale = 0.75F;
constexpr float kSpeechSize = 14;
constexpr engine::Size kSpeechBox{250, 60};
constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 0.5F;

// The hint's node stands here and its parts move relative to it, so the arrow runs from x 776 to
// 626.
constexpr Point kSwipeStart{776, 238};
constexpr Point kSwipe{-150, 0};
constexpr Point kHandStart{0, -30};
constexpr float kSwipeSeconds = 1;
constexpr float kSwipePause = 0.5F;

// `MoveBy` is relative, so without the `Place` at the start each round would begin where the last
// one ended. A round takes 1 second of stroke and 0.5 of hidden pause, the same for all three
// parts, which keeps them in step.
void loopSwipe(engine::Node* part, Point start, engine::Action* stroke) {
  part->runAction(loopOf(engine::Place::create(start), engine::Show::create(), stroke, engine::Hide::create(),
                         engine::Delay::create(kSwipePause)));
}

}  // namespace

// The listener is registered before the overlays exist, so the fight must not call a handler until
// this constructor is done.
FightTipLayer::FightTipLayer(FightState* fight) : fight_(this, fight) {
  addHeroWord();
  guide_ = addTo(this, FightTutorialLayer::create(), {kGuideZ, kGuide});
  addSwipeHint();
  // This has to follow the three additions, since it hides only the children that are there by
  // now.
  for (Node* overlay : getChildren()) overlay->setVisible(false);
}

void FightTipLayer::addHeroWord() {
  heroWord_ = addTo(this, Node::create(), {kHeroWordZ, kHeroWord});
  portrait_ = addTo(heroWord_, engine::Sprite::create(), {2, kPortrait});
  portrait_->setScale(kPortraitScale);
  portraitFrame_ = addPicture(heroWord_, "u_01_23.png", {1, kPortraitFrame});
  bubble_ = addPicture(heroWord_, kBubble, {0, kSpeechBubble});
  bubble_->setScale(kBubbleScale);
  speech_ = addWords(heroWord_, kSpeechSize, kSpeechBox, {1, kSpeech});
  speech_->setName(kWordsName);
  bubble_->setName(kWordBubbleName);
  portraitFrame_->setName(kPortraitName);
  continueMark_ = addPicture(heroWord_, kHand, {2, kContinueMark});
  continueMark_->setPosition(kFirstContinueMark);
  continueMark_->runAction(
      loopOf(engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1)));
}

void FightTipLayer::addSwipeHint() {
  swipeHint_ = addTo(this, Node::create(), {kSwipeHintZ, kSwipeHint});
  swipeHint_->setName(kSwipeHintName);
  swipeHint_->setPosition(kSwipeStart);
  swipeHand_ = addPicture(swipeHint_, kHand, {2, kSwipeHand});
  swipeArrow_ = addPicture(swipeHint_, kArrow, {1, kSwipeArrow});
  swipeArrow_->setRotation(90);

  auto* trail = engine::ProgressTimer::create(engine::Sprite::createWithFrameName("u_01_415.png"));
  // A bar with its midpoint at the right and a change rate in x alone grows from its right edge to
  // the left, the way the hand swipes. The anchor puts that right edge on the start of the swipe.
  trail->setType(engine::ProgressTimer::Type::Bar);
  trail->setMidpoint({1, 0});
  trail->setBarChangeRate({1, 0});
  trail->setAnchorPoint({1, 0.5F});
  swipeTrail_ = addTo(swipeHint_, trail, {0, kSwipeTrail});
}

void FightTipLayer::setHeroWordHandler(bool show, Point position, const std::string& picture, const std::string& text,
                                       bool bubbleLeft) {
  heroWord_->setVisible(show);
  if (!show) return;
  const WordLayout& layout = bubbleLeft ? kBubbleLeft : kBubbleRight;
  heroWord_->setPosition(position);
  portrait_->setFrameName(picture);
  portrait_->setPosition(layout.portrait);
  portraitFrame_->setPosition(layout.portrait);
  bubble_->setAnchorPoint(layout.bubbleAnchor);
  continueMark_->setPosition(layout.continueMark);
  speech_->setString(text);
  speech_->setPosition(layout.speech);
}

void FightTipLayer::setInputTipHandler(bool show, const std::string& text, Point textPoint, bool flipped,
                                       Point tapPoint) {
  guide_->setVisible(show);
  if (!show) return;
  guide_->setTipText(textPoint, text, flipped);
  guide_->setTipClick(tapPoint);
}

void FightTipLayer::setMoveTipHandler(bool show) {
  swipeHint_->setVisible(show);
  // Stopping comes before both outcomes: a hidden hint runs no loops, and a repeated show starts
  // afresh instead of adding a second loop to each part.
  for (Node* part : swipeHint_->getChildren()) part->stopAllActions();
  if (!show) return;
  loopSwipe(swipeHand_, kHandStart, engine::MoveBy::create(kSwipeSeconds, kSwipe));
  loopSwipe(swipeArrow_, {}, engine::MoveBy::create(kSwipeSeconds, kSwipe));
  // The trail stays in place and fills from 0 to 100 percent in the second that the hand and the
  // arrow need for their stroke.
  loopSwipe(swipeTrail_, {}, engine::ProgressFromTo::create(kSwipeSeconds, 0, 100));
}

}  // namespace tolvar
