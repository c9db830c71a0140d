/*
 * Turns a bone's frames into a compact track of keys and plays that track on a node. `BoneTrack`
 * is filled once and then only read, while each `PlayBoneTrack` keeps its own place in it, so
 * several actions can share one track. Time flows from `step` through `stepPass` to `stepKey`;
 * what a finished key leaves over goes on to the next key or pass, and a negative result means
 * that the time ran out inside a key. A track needs at least one key before it is played.
 */
#include "skeleton/bone_track.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/sprite.h"
#include "skeleton/frame.h"
#include "skeleton/skin.h"

namespace tolvar {
namespace {

// The same as the engine's timed actions, so that a long frame ends a key where a tween would.
constexpr double kRounding = 1e-5;
// A loop of no length runs once a frame.
constexpr double kNoTime = 1e-4;
constexpr float kFullTurn = 360;

engine::Point mix(engine::Point from, engine::Point to, float progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

}  // namespace

BoneTrack::BoneTrack(const std::vector<Frame*>& frames, float frequency) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& frame = *frames[i];
    Key key{.position = frame.getPosition(),
            .anchor = frame.getAnchorPoint(),
            .scaleX = frame.getScaleX(),
            .scaleY = frame.getScaleY(),
            .rotation = frame.getRotation(),
            .zOrder = frame.getZOrder()};
    // Image ids a, b, a give `imageIds` {a, b} and images 0, 1, 0: for a new id the index is the
    // old size, where the id is then appended.
    const auto known = std::ranges::find(imageIds, frame.getImageId());
    key.image = static_cast<std::size_t>(known - imageIds.begin());
    if (known == imageIds.end()) imageIds.push_back(frame.getImageId());
    if (i > 0) {
      const float frameCount = static_cast<float>(frame.getNo()) - static_cast<float>(frames[i - 1]->getNo());
      // Frames 1 and 7 at a frequency of 24 are 0.25 s apart; a number lower than the one before
      // counts as no time.
      key.seconds = std::max(frameCount / frequency, 0.0F);
    }
    passSeconds += key.seconds;
    keys.push_back(key);
  }
}

PlayBoneTrack::PlayBoneTrack(std::shared_ptr<const BoneTrack> track, const Skin* skin, bool loop, bool flipped)
    : track_(std::move(track)), loop_(loop), flipped_(flipped) {
  // Same order as `imageIds`, so that `Key::image` indexes both. Without a skin each entry is
  // null.
  pictures_.reserve(track_->imageIds.size());
  for (const std::string& id : track_->imageIds)
    pictures_.emplace_back(skin ? skin->spriteFrameByImageId(id) : nullptr);
}

// A copy is a new action, which has not run yet.
PlayBoneTrack::PlayBoneTrack(const PlayBoneTrack& other)  // NOLINT(bugprone-copy-constructor-init)
    : track_(other.track_), pictures_(other.pictures_), loop_(other.loop_), flipped_(other.flipped_) {}

PlayBoneTrack* PlayBoneTrack::create(std::shared_ptr<const BoneTrack> track, const Skin* skin, bool loop,
                                     bool flipped) {
  return engine::make<PlayBoneTrack>(std::move(track), skin, loop, flipped);
}

engine::Action* PlayBoneTrack::copy() const {
  auto* copy = new PlayBoneTrack(*this);
  copy->autorelease();
  return copy;
}

double PlayBoneTrack::getDuration() const {
  return loop_ ? std::numeric_limits<double>::infinity() : track_->passSeconds;
}

void PlayBoneTrack::onStart(engine::Node&) { passStarted_ = false; }

double PlayBoneTrack::step(engine::Node& target, double seconds) {
  for (;;) {
    if (!std::exchange(passStarted_, true)) {
      key_ = 0;
      keyStarted_ = false;
      const BoneTrack::Key& first = track_->keys.front();
      target.setAnchorPoint({flipped_ ? 1 - first.anchor.x : first.anchor.x, first.anchor.y});
      if (engine::Node* parent = target.getParent()) parent->reorderChild(&target, first.zOrder);
    }
    seconds = stepPass(target, seconds);
    if (seconds < 0 || !loop_) return seconds;
    passStarted_ = false;
    // Such a pass uses up next to no time, so going round again could keep the loop from ever
    // ending.
    if (track_->passSeconds < kNoTime) return kUnfinished;
  }
}

double PlayBoneTrack::stepPass(engine::Node& target, double seconds) {
  for (; key_ < track_->keys.size(); ++key_, keyStarted_ = false) {
    const BoneTrack::Key& key = track_->keys[key_];
    if (!std::exchange(keyStarted_, true)) startKey(target, key);
    seconds = stepKey(target, key, seconds);
    if (seconds < 0) return kUnfinished;
  }
  return seconds;
}

void PlayBoneTrack::startKey(engine::Node& target, const BoneTrack::Key& key) {
  elapsed_ = 0;
  startRotation_ = std::fmod(target.getRotation(), kFullTurn);
  // From 350 to 10 the difference is -340, which becomes a turn of 20, never more than half a turn
  // either way.
  turn_ = std::remainder((flipped_ ? -key.rotation : key.rotation) - startRotation_, kFullTurn);
  startPosition_ = target.getPosition();
  endPosition_ = key.position;
  if (flipped_ && target.getParent()) endPosition_.x = target.getParent()->getContentSize().width - key.position.x;
  startScale_ = {target.getScaleX(), target.getScaleY()};
}

double PlayBoneTrack::stepKey(engine::Node& target, const BoneTrack::Key& key, double seconds) {
  elapsed_ += seconds;
  const double left = elapsed_ - key.seconds;
  const bool finished = left >= -kRounding;
  // A key without length is finished at once, so the division never sees 0 seconds.
  const float progress = finished ? 1 : static_cast<float>(elapsed_ / key.seconds);
  // Ends on the key's own angle: the turn from 350 by 20 ends at 10, not 370.
  target.setRotation(progress < 1 ? startRotation_ + turn_ * progress : (flipped_ ? -key.rotation : key.rotation));
  target.setPosition(mix(startPosition_, endPosition_, progress));
  const engine::Point scale = mix(startScale_, {key.scaleX, key.scaleY}, progress);
  target.setScale(scale.x, scale.y);
  if (!finished) return kUnfinished;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(&target)) sprite->setFrame(pictures_[key.image]);
  // A key ended up to 1e-5 s early has a negative rest, which `step` would take for unfinished.
  return std::max(left, 0.0);
}

}  // namespace tolvar
