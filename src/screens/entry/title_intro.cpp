/*
 * Runs the title's opening as a chain of stages, each of which plays one action on one node. The
 * helpers build the actions, and runStage() pairs them with the nodes and appends a call that
 * starts the next stage. start() enters the chain at the tour and skip() at the logo. After the
 * last button, `ended` is called if it is set.
 */
#include "screens/entry/title_intro.h"

#include "engine/actions/actions.h"
#include "platform/audio_manager.h"

namespace tolvar {
namespace {

using namespace engine;

// The order here is the playing order, because runStage() goes on with stage + 1. A value past the
// last one reaches the default case, which ends the chain.
enum Stage { kTour, kFirstOrnament, kSecondOrnament, kStar, kMotto, kLogo, kLogin, kRegistration, kQuickRegistration };

constexpr float kWholePictureScale = 0.5f;
constexpr int kClosingSlideSounds = 5;

Action* zoom(float seconds, float scale, Point position) {
  return Spawn::create(ScaleTo::create(seconds, scale), MoveTo::create(seconds, position));
}

Action* tour() {
  const auto closer = [](float scale, Point to) {
    return Sequence::create(zoom(0.01f, scale, to), FadeIn::create(0.3f));
  };
  const auto pause = [](float fadeSeconds) {
    return Sequence::create(Delay::create(0.2f), FadeIn::create(fadeSeconds));
  };
  return Sequence::create(Delay::create(0.2f), pause(0.5f), zoom(1.5f, 1, {-800, -480}),  //
                          pause(0.15f), MoveTo::create(0.1f, {0, -218}),                  //
                          pause(0.5f), MoveTo::create(0.01f, {-505, 0}),                  //
                          pause(0.15f), MoveTo::create(0.3f, {-505, -315}),               //
                          closer(1.2f, {-740, -480}), closer(1.4f, {-920, -590}), closer(1.6f, {-1090, -710}),
                          closer(1.8f, {-1250, -810}), zoom(0.5f, kWholePictureScale, {0, 0}));
}

Action* appear() { return Sequence::create(Show::create(), Delay::create(0.3f)); }

Action* pop() { return Sequence::create(appear(), ScaleTo::create(0.3f, 1.5f), ScaleTo::create(0.3f, 1)); }

Action* wave() {
  return Sequence::create(appear(), RotateTo::create(0.25f, 45), RotateTo::create(0.15f, 315),
                          RotateTo::create(0.25f, 45), RotateTo::create(0.25f, 0));
}

Action* fall() {
  return Sequence::create(Show::create(), Spawn::create(zoom(0.5f, 2, {480, 110}), RotateBy::create(0.5f, 270)),
                          Hide::create());
}

Action* shout() {
  Action* shake = Repeat::create(Sequence::create(RotateBy::create(0.1f, 5), RotateBy::create(0.1f, -5)), 3);
  return Sequence::create(appear(), ScaleTo::create(0.3f, 2), shake, RotateTo::create(0.1f, 0),
                          ScaleTo::create(0.2f, 1), Delay::create(0.3f));
}

Action* bringLogo() {
  std::vector<Action*> moves;
  // The moves share one target, so the logo arrives after 0.1 s and the other four hold it there
  // for 0.38 s before the next stage.
  for (const float seconds : {0.1f, 0.08f, 0.09f, 0.1f, 0.11f}) moves.push_back(MoveTo::create(seconds, {10, 356}));
  return Sequence::create(moves);
}

void playSlideSound() { kvo::AudioManager::sharedAudioManager()->playSE("music/SlideButton"); }

/// The first slide sound starts with the slide; further ones follow one another while it moves.
Action* slideIn(float y, float firstX, float bounceX, float restX, int sounds = 1) {
  constexpr float kSlideSeconds = 0.3f;
  std::vector<Action*> steps;
  for (int sound = 0; sound < sounds; ++sound) {
    // The slide is split evenly among the sounds: five of them start 0.06 s apart, the last at
    // 0.24 s, while the button still moves.
    if (sound > 0) steps.push_back(Delay::create(kSlideSeconds / static_cast<float>(sounds)));
    steps.push_back(Call::create(playSlideSound));
  }
  // These three moves add up to kSlideSeconds, so the constant has to change with them.
  Action* move = Sequence::create(MoveTo::create(0.2f, {firstX, y}), MoveTo::create(0.05f, {bounceX, y}),
                                  MoveTo::create(0.05f, {restX, y}));
  return steps.empty() ? move : Spawn::create(move, Sequence::create(steps));
}

}  // namespace

void TitleIntro::start() {
  secondOrnament->setAnchorPoint({0.5f, 0.3f});
  star->setAnchorPoint({0.5f, 0.5f});
  firstOrnament->runAction(Call::create([this] { runStage(kTour); }));
}

void TitleIntro::skip() {
  // This also drops the call at the end of the tour, which would otherwise start the first
  // ornament beside the logo.
  background->stopAllActions();
  // The tour can be cut off at any zoom, so scale and position are set to where its last step
  // would have ended.
  background->setScale(kWholePictureScale);
  background->setPosition({0, 0});
  background->runAction(FadeIn::create(0.5f));
  runStage(kLogo);
}

void TitleIntro::runStage(int stage) {
  const auto play = [&](Node* node, Action* action) {
    // The stage is captured by value because the call runs after this method has returned. It also
    // uses `this`, so the intro must stay alive at the same address while its nodes play.
    node->runAction(Sequence::create(action, Call::create([this, stage] { runStage(stage + 1); })));
  };
  switch (stage) {
    case kTour:
      return play(background, tour());
    case kFirstOrnament:
      return play(firstOrnament, pop());
    case kSecondOrnament:
      return play(secondOrnament, wave());
    case kStar:
      return play(star, fall());
    case kMotto:
      return play(motto, shout());
    case kLogo:
      return play(logo, bringLogo());
    case kLogin:
      return play(login, slideIn(200, 695, 705, 698));
    case kRegistration:
      return play(registration, slideIn(110, 695, 705, 698));
    case kQuickRegistration:
      // A visible button adds one sound: five when hidden, six when shown.
      return play(quickRegistration, slideIn(25, 675, 656, 672, kClosingSlideSounds + quickRegistration->isVisible()));
    default:
      if (ended) ended();
  }
}

}  // namespace tolvar
