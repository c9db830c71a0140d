/*
 * Works out positions along one axis without moving anything: `drag` stops at the end it moves
 * towards, and `snap` picks a neighbouring point of a grid that starts at the minimum.
 */
#include "ui/slide_axis.h"

#include <algorithm>
#include <cmath>

namespace tolvar {
namespace {

constexpr float kSnapBackDistance = 10;
constexpr float kEndTolerance = 0.5f;
// Gaps are fractions of a point, so sums of steps miss the grid by a hair.
constexpr float kRoundingError = 0.001f;

}  // namespace

SlideAxis::Move SlideAxis::drag(float position, float distance) const {
  const float target = position + distance;
  if (distance > 0 && target >= maximum_) return {maximum_, Place::Maximum};
  if (distance < 0 && target <= minimum_) return {minimum_, Place::Minimum};
  return {target, std::nullopt};
}

std::optional<SlideAxis::Move> SlideAxis::snap(float position, float travel) const {
  if (travel == 0 || step_ <= 0) return std::nullopt;
  const float below = gridFloor(position);
  const float above = below + step_;
  const float behind = travel > 0 ? below : above;
  const float ahead = travel > 0 ? above : below;
  // With a minimum of 0, a step of 100 and forward travel, 105 falls back to 100 while 115 goes on
  // to 200.
  const float target = std::abs(position - behind) < kSnapBackDistance ? behind : ahead;

  if (std::abs(target - position) < kRoundingError) return std::nullopt;
  if (target >= maximum_ - kEndTolerance) return Move{maximum_, Place::Maximum};
  if (target <= minimum_ + kEndTolerance) return Move{minimum_, Place::Minimum};
  return Move{target, Place::Between};
}

float SlideAxis::gridFloor(float position) const {
  // A position on the grid counts as the top of its cell, so 200 gives 100; the minimum itself
  // stays.
  return minimum_ + std::max(0.0f, std::ceil((position - minimum_) / step_) - 1) * step_;
}

}  // namespace tolvar
