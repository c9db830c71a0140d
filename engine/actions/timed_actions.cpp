/*
 * Turns a progress value into a property of the node. Where the starting value matters, onStart
 * reads it from the node, and apply then computes the result from that start and the progress, not
 * from the previous frame. Rounding therefore doesn't build up, but changes made to the same
 * property by others during the run are overwritten.
 */
#include "engine/actions/timed_actions.h"

#include <cmath>

#include "engine/widgets/progress_timer.h"

namespace engine {
namespace {

constexpr float kOpaque = 255;

Point mix(Point from, Point to, float progress) {
  return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

void scale(Node& target, Point from, Point to, float progress) {
  const Point now = mix(from, to, progress);
  target.setScale(now.x, now.y);
}

void fade(Node& target, float from, float to, float progress) {
  // The cast drops the fraction: halfway from 0 to 255 is 127.5, stored as 127.
  target.setOpacity(static_cast<std::uint8_t>(std::lerp(from, to, progress)));
}

void fill(Node& target, float from, float to, float progress) {
  // On any other kind of node this does nothing.
  if (auto* timer = dynamic_cast<ProgressTimer*>(&target)) timer->setPercentage(std::lerp(from, to, progress));
}

}  // namespace

void Delay::apply(Node&, float) {}

void MoveTo::onStart(Node& target) { start_ = target.getPosition(); }
void MoveTo::apply(Node& target, float progress) { target.setPosition(mix(start_, end_, progress)); }

void MoveBy::onStart(Node& target) { start_ = target.getPosition(); }
void MoveBy::apply(Node& target, float progress) { target.setPosition(start_ + delta_ * progress); }

void JumpBy::onStart(Node& target) { start_ = target.getPosition(); }
void JumpBy::apply(Node& target, float progress) {
  // The position within the current hop, from 0 up to 1. With 2 jumps, progress 0.25 gives 0.5,
  // where 4 * 0.5 * 0.5 is 1 and the node is at full height. At progress 1 it is 0 again, so the
  // node lands exactly on start plus delta.
  const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.0F);
  target.setPosition(start_ + delta_ * progress + Point{0, 4 * height_ * hop * (1 - hop)});
}

void ScaleTo::onStart(Node& target) { start_ = {target.getScaleX(), target.getScaleY()}; }
void ScaleTo::apply(Node& target, float progress) { scale(target, start_, {x_, y_}, progress); }

void ScaleBy::onStart(Node& target) { start_ = {target.getScaleX(), target.getScaleY()}; }
// The factors apply to the scale at the start: from 2 with factor 3 the end is 6.
void ScaleBy::apply(Node& target, float progress) { scale(target, start_, {start_.x * x_, start_.y * y_}, progress); }

void RotateTo::onStart(Node& target) {
  constexpr float kFullTurn = 360;
  start_ = std::fmod(target.getRotation(), kFullTurn);
  // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes a turn
  // of 20, not a long way back.
  turn_ = std::remainder(degrees_ - start_, kFullTurn);
}
void RotateTo::apply(Node& target, float progress) {
  // That turn would end at 370, so the last step sets the requested angle itself.
  target.setRotation(progress < 1 ? start_ + turn_ * progress : degrees_);
}

void RotateBy::onStart(Node& target) { start_ = target.getRotation(); }
void RotateBy::apply(Node& target, float progress) { target.setRotation(start_ + degrees_ * progress); }

void FadeTo::onStart(Node& target) { start_ = target.getOpacity(); }
void FadeTo::apply(Node& target, float progress) { fade(target, start_, opacity_, progress); }
void FadeIn::apply(Node& target, float progress) { fade(target, 0, kOpaque, progress); }
void FadeOut::apply(Node& target, float progress) { fade(target, kOpaque, 0, progress); }

void Blink::onStart(Node& target) { wasVisible_ = target.isVisible(); }
// The last apply, at progress 1, leaves the node hidden when times_ is whole and positive, so the
// saved state has to be put back here.
void Blink::onStop() { getTarget()->setVisible(wasVisible_); }
void Blink::apply(Node& target, float progress) {
  // Each cycle is hidden for its first half and visible for its second. With 2 times, progress 0.2
  // gives 0.4, hidden, and 0.4 gives 0.8, visible.
  target.setVisible(std::fmod(progress * static_cast<float>(times_), 1.0F) > 0.5F);
}

void ProgressTo::onStart(Node& target) {
  const auto* timer = dynamic_cast<ProgressTimer*>(&target);
  // A node that is no timer also gets 0, which fill then ignores.
  start_ = timer && timer->getPercentage() < 100 ? timer->getPercentage() : 0;
}
void ProgressTo::apply(Node& target, float progress) { fill(target, start_, percentage_, progress); }
void ProgressFromTo::apply(Node& target, float progress) { fill(target, from_, to_, progress); }

}  // namespace engine
