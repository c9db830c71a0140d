/*
 * Turns descriptions of tracks into sprites and the actions that animate them. The block builders
 * only capture their arguments; no action is made until buildEffect walks the tracks and each body
 * is called with its track and the shared opacity. Composite blocks hand both values down to their
 * parts, so one clip can serve tracks of different families. Each track yields a sprite in its
 * resting pose and an action that restores that pose, plays the body and pads the time.
 */
#include "effects/track.h"

#include <string>

#include "effects/special_effect_node.h"
#include "engine/actions/actions.h"
#include "engine/widgets/sprite.h"
#include "skeleton/bone_actions.h"

namespace tolvar::effects {

std::string frameName(int family, int frame) {
  if (frame == kBlank) return "";
  // The one name whose frame number has three digits.
  if (family == 16 && frame == 10) return "e_16_010.png";
  const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
  return "e_" + twoDigits(family) + "_" + twoDigits(frame) + ".png";
}

namespace {

using engine::Action;

Action* showRestingFrame(const Track& track) { return ChangeSprite::create(frameName(track.family, track.rest)); }

// The values are copied into the block and an action is created on every call, so one block can be
// built for several tracks.
template <class Tween, class... Values>
Block tween(Values... values) {
  return [=](const Track&, std::uint8_t) { return Tween::create(values...); };
}

template <class Composite>
Block composite(std::vector<Block> blocks) {
  return [blocks = std::move(blocks)](const Track& track, std::uint8_t opacity) {
    std::vector<Action*> parts;
    for (const Block& block : blocks) parts.push_back(block(track, opacity));
    return Composite::create(parts);
  };
}

engine::Sprite* createSprite(const Track& track, std::uint8_t opacity) {
  auto* sprite = engine::Sprite::createWithFrameName(frameName(track.family, track.rest));
  sprite->setPosition(track.at);
  sprite->setAnchorPoint(track.anchor);
  sprite->setScale(track.scale);
  sprite->setRotation(track.rotation);
  sprite->setOpacity(track.startsClear ? 0 : opacity);
  return sprite;
}

// A body may leave the sprite moved, turned, scaled or faded, so zero-second tweens put the
// track's values back first. The anchor is not among them: it is set once, in createSprite.
Action* createPass(const Track& track, std::uint8_t opacity) {
  Action* keyframe =
      engine::Spawn::create(engine::RotateTo::create(0, track.rotation), engine::MoveTo::create(0, track.at),
                            engine::ScaleTo::create(0, track.scale),
                            engine::FadeTo::create(0, track.startsClear ? 0 : opacity), showRestingFrame(track));
  // The body must be set, since calling an empty std::function throws. Its duration decides the
  // closing delay: a padTo of 2 with a body of 1.5 seconds leaves 0.5.
  Action* body = track.body(track, opacity);
  return engine::Sequence::create(keyframe, body,
                                  engine::Delay::create(static_cast<float>(track.padTo - body->getDuration())));
}

}  // namespace

Block delay(float seconds) { return tween<engine::Delay>(seconds); }
Block moveTo(float seconds, engine::Point point) { return tween<engine::MoveTo>(seconds, point); }
Block scaleTo(float seconds, float scale) { return tween<engine::ScaleTo>(seconds, scale); }
Block rotateTo(float seconds, float degrees) { return tween<engine::RotateTo>(seconds, degrees); }
Block fadeOut(float seconds) { return tween<engine::FadeTo>(seconds, std::uint8_t{0}); }

// Not a plain tween, because the target opacity is only known when the effect is built.
Block fadeIn(float seconds) {
  return [=](const Track&, std::uint8_t opacity) { return engine::FadeTo::create(seconds, opacity); };
}

Block clip(Frames frames, float secondsEach) {
  return [frames = std::move(frames), secondsEach](const Track& track, std::uint8_t) {
    std::vector<std::string> names;
    for (const int frame : frames) names.push_back(frameName(track.family, frame));
    return engine::Sequence::create(engine::Animate::createWithFrameNames(names, secondsEach), showRestingFrame(track));
  };
}

// A clip of one frame, so it too ends on the resting frame.
Block hold(int frame, float seconds) { return clip({frame}, seconds); }
Block sequence(std::vector<Block> blocks) { return composite<engine::Sequence>(std::move(blocks)); }
Block spawn(std::vector<Block> blocks) { return composite<engine::Spawn>(std::move(blocks)); }

Block repeat(std::uint32_t times, Block block) {
  return [times, block = std::move(block)](const Track& track, std::uint8_t opacity) {
    return engine::Repeat::create(block(track, opacity), times);
  };
}

Block endless(Block block) { return repeat(kEndless, std::move(block)); }
Block after(float seconds, Block block) { return sequence({delay(seconds), std::move(block)}); }

SpecialEffectNode* buildEffect(const Tracks& tracks, int alpha) {
  // Keeps the low byte: 300 becomes 44 and -1 becomes 255.
  const auto opacity = static_cast<std::uint8_t>(alpha & 0xff);
  engine::Array* sprites = engine::Array::create();
  engine::Array* actions = engine::Array::create();
  std::vector<int> zOrders;
  // The three lists run in parallel: entry i of each belongs to track i, so a track must add to
  // all of them.
  for (const Track& track : tracks) {
    sprites->add(createSprite(track, opacity));
    actions->add(createPass(track, opacity));
    zOrders.push_back(track.z);
  }
  return SpecialEffectNode::create(sprites, actions, zOrders);
}

}  // namespace tolvar::effects
