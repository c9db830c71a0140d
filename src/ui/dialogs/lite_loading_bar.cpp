/*
 * Shows one of two animated pictures over a shade that blocks touches. All pictures are created up
 * front; `switchToType` chooses which are visible, and `show` starts the matching animation. The
 * constructor starts none, so a new bar stands still until `show` is called.
 */
#include "ui/dialogs/lite_loading_bar.h"

#include "engine/actions/actions.h"
#include "engine/widgets/sprite.h"

namespace tolvar {
namespace {

constexpr int kTouchPriority = -130;
constexpr engine::Size kTrack{278, 55};
constexpr engine::Point kCenter = engine::kDesignSize.center();
// Half a track left of the centre, that is 139 points, so that a crossing of 278 ends equally far
// to the right.
constexpr engine::Point kMarkerStart{kCenter.x - kTrack.width / 2, kCenter.y};
constexpr float kCrossingSeconds = 1;
constexpr float kHopHeight = 10;
constexpr int kHops = 5;
constexpr float kTurnSeconds = 0.1f;
// At 30 degrees per 0.1 seconds a full turn takes 12 steps, or 1.2 seconds.
constexpr float kTurnDegrees = -30;
enum Tag { kGroundTag, kMarkerTag, kSpinnerTag };

}  // namespace

LiteLoadingBar::LiteLoadingBar(LiteLoadingBarType type, engine::Color4 color)
    : BlockingLayer(color, kTouchPriority),
      ground_(addPicture("png/point.png", kCenter, kGroundTag)),
      marker_(addPicture("png/point.png", kMarkerStart, kMarkerTag)),
      spinner_(addPicture("png/juhua.png", kCenter, kSpinnerTag)) {
  setName("LiteLoadingBar");
  initWithType(type);
}

void LiteLoadingBar::initWithType(LiteLoadingBarType type) {
  if (const float height = ground_->getContentSize().height; height > 0) {
    // Anchors are fractions of the height, so this puts the picture's bottom edge 55 points below
    // the centre. A picture 10 points high gets 5.5. A height of zero would divide by zero and is
    // skipped.
    ground_->setAnchorPoint({0.5f, kTrack.height / height});
  }
  switchToType(type);
}

LiteLoadingBar* LiteLoadingBar::loadingBarWithType(LiteLoadingBarType type, engine::Color4 color) {
  return engine::make<LiteLoadingBar>(type, color);
}

engine::Scene* LiteLoadingBar::sceneWithType(LiteLoadingBarType type, engine::Color4 color) {
  return engine::Scene::create(loadingBarWithType(type, color));
}

void LiteLoadingBar::show() {
  if (type_ == LiteLoadingBarType::Spinner) {
    // Without this, a second `show` would add another rotation to the running one.
    spinner_->stopAllActions();
    spinner_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
  } else if (type_ == LiteLoadingBarType::HoppingMarker) {
    marker_->stopAllActions();
    // The jump is relative to where the marker stands, so one stopped halfway has to be put back
    // first.
    marker_->setPosition(kMarkerStart);
    marker_->runAction(engine::RepeatForever::create(actionAboutMonsterMove(kCrossingSeconds, kTrack.width)));
  }
  setVisible(true);
  setTouchEnabled(true);
}

void LiteLoadingBar::hide() {
  // Both are stopped, because the type may have changed since `show`.
  marker_->stopAllActions();
  spinner_->stopAllActions();
  setVisible(false);
  setTouchEnabled(false);
}

// Changes visibility alone. Animations are neither started nor stopped here, so call `show`
// afterwards to set the new picture moving.
void LiteLoadingBar::switchToType(LiteLoadingBarType type) {
  type_ = type;
  ground_->setVisible(type == LiteLoadingBarType::HoppingMarker);
  marker_->setVisible(type == LiteLoadingBarType::HoppingMarker);
  spinner_->setVisible(type == LiteLoadingBarType::Spinner);
}

engine::Action* LiteLoadingBar::actionAboutMonsterMove(float duration, float distance) {
  // The reversed half brings the marker back to its start, so repeating it forever does not drift.
  // With the bar's values one round takes two seconds, five hops each way.
  auto* crossing = engine::JumpBy::create(duration, {distance, 0}, kHopHeight, kHops);
  return engine::Sequence::create(crossing, crossing->reverse());
}

engine::Node* LiteLoadingBar::addPicture(const char* file, engine::Point position, int tag) {
  auto* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  addChild(sprite, 0, tag);
  return sprite;
}

}  // namespace tolvar
