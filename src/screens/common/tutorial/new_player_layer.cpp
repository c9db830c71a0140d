#include "screens/common/tutorial/new_player_layer.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/widgets/font_label.h"
#include "engine/widgets/sprite.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"

namespace tolvar {
namespace {

using engine::Point;
using engine::Sprite;

constexpr int kTouchPriority = -200;
constexpr float kGuideScale = 0.75f;
constexpr float kBounce = 20;
constexpr float kBounceSeconds = 0.3f;

NewPlayerModel3Object& model() { return *NewPlayerModel3Object::sharedNewPlayerModel3Object(); }

Sprite* addPicture(engine::Node* parent, const char* frame, Point anchor, Point position) {
  Sprite* sprite = Sprite::createWithFrameName(frame);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  parent->addChild(sprite);
  return sprite;
}

// The picture points down.
Sprite* addArrow(engine::Node* parent, Point position, Point firstMove) {
  Sprite* arrow = addPicture(parent, "u_01_267.png", {0.5, 0}, position);
  arrow->setName(NewPlayerLayer::kArrowName);
  const auto move = [](Point by) { return engine::MoveBy::create(kBounceSeconds, by); };
  arrow->runAction(engine::RepeatForever::create(
      engine::Sequence::create(move(firstMove), move(-firstMove), move(-firstMove), move(firstMove))));
  return arrow;
}

}  // namespace

bool NewPlayerLayer::init(int step) {
  const NewPlayerInfo* info = model().getNewPlayerInfo(step);
  if (!info) {
    engine::contentWarning("the tutorial has no step " + std::to_string(step));
    return false;
  }
  model().setCurInfoId(step);
  if (info->getSize() > 0) addGuide(*info);

  const TutorialStepType type = info->getType();
  if (type == TutorialStepType::CircleFocus || type == TutorialStepType::SquareFocus) {
    const float side = info->getRadius() * info->getFocusPicScale();
    focus_ = {info->getFocus(), {side, side}};
    hasFocus_ = true;
  }
  if (type == TutorialStepType::CircleFocus) addCircleFocus(*info);
  if (type == TutorialStepType::SquareFocus && info->getDir() == ArrowDirection::Above) {
    addArrow(this, info->getPicPos(), {0, kBounce});
  }
  enableTargetedTouches(kTouchPriority);
  // Taken alone and left unanswered: while a step shows, the back key does not ask to leave the game from the city,
  // the world map or a visited city.
  setBackKeyEnabled(true);
  setTakesBackKeyAlone(true);
  scheduleUpdate();
  return true;
}

void NewPlayerLayer::addGuide(const NewPlayerInfo& info) {
  const Point origin = info.getPicPos();
  Sprite* bubble = addPicture(this, "u_01_265.png", {0, 0}, origin + Point(95, 130));
  bubble->setScaleX(kGuideScale);
  bubble->setName(kBubbleName);

  words_ = engine::FontLabel::create("", "", 17, {240, 0});
  words_->setColor(engine::kBlack);
  words_->setAnchorPoint({0, 1});
  words_->setPosition(origin + Point(125, 228));
  addChild(words_, 0, 0);
  line_ = -1;
  showNextLine(info);

  Sprite* guide = addPicture(this, "u_01_230.png", {0, 0}, origin + Point(-8, 0));
  guide->setScale(kGuideScale);
  guide->setName(kGuideName);
}

void NewPlayerLayer::addCircleFocus(const NewPlayerInfo& info) {
  const Point corner = info.getFocus();
  const float radius = info.getRadius();
  const float scale = info.getFocusPicScale();
  Sprite* ring = addPicture(this, "u_01_266.png", {0, 0}, corner + Point(-8, -10) * scale);
  ring->setScale(scale);
  ring->setName(kRingName);

  const float middle = (radius / 2 - 5) * scale;
  switch (info.getDir()) {
    case ArrowDirection::Above:
      addArrow(this, corner + Point(middle, (radius + 20) * scale), {0, kBounce});
      break;
    case ArrowDirection::Left:
      addArrow(this, corner + Point(-20, 0), {-kBounce, 0})->setRotation(-90);
      break;
    case ArrowDirection::Below:
    case ArrowDirection::AlsoBelow: {
      Sprite* arrow = addArrow(this, corner + Point(middle, -20), {0, -kBounce});
      arrow->setFlipY(true);
      arrow->setPositionY(arrow->getPositionY() - arrow->getContentSize().height);
      break;
    }
  }
}

void NewPlayerLayer::showNextLine(const NewPlayerInfo& info) {
  ++line_;
  if (words_ && line_ < info.getSize()) words_->setString(info.getWords()[line_]);
}

bool NewPlayerLayer::onTouchBegan(const engine::Touch& touch) {
  // The current step is a newer overlay's once a screen has made one.
  const NewPlayerInfo* info = model().getNewPlayerInfo(model().getCurInfoId());
  if (!info || !getParent()) return false;
  if (info->getType() != TutorialStepType::TextOnly) {
    // Only the focus square, edges included, lets a touch through to the screen below; a square of side 0 is its
    // corner alone. An overlay whose step has no focus keeps an empty rectangle, whose corner would still count as
    // inside it.
    const bool focused = hasFocus_ || (focus_.size.width > 0 && focus_.size.height > 0);
    return !(focused && focus_.contains(convertToNodeSpace(touch.location)));
  }

  if (line_ < info->getSize() - 1) {
    showNextLine(*info);
    return true;
  }
  model().SaveSpecialStepToServer(info->getId());
  if (info->getNext() != NewPlayerInfo::kNoNext) getParent()->addChild(create(info->getNext()), tutorial::kOverlayZ);
  removeFromParent();
  return true;
}

// Overlays are updated in the order of their making, so the old one sees the flag and its successor stays.
void NewPlayerLayer::update(float) {
  if (!model().getAllowGoToNext()) return;
  model().setAllowGoToNext(false);
  model().SaveSpecialStepToServer(model().getCurInfoId());
  removeFromParent();
}

}  // namespace tolvar
