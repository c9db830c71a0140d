#include "ui/widgets/slide_axis.h"

#include <algorithm>
#include <cmath>

namespace tolvar {
namespace {

constexpr float kSnapBackDistance = 10;
// Gaps are fractions of a point, so sums of steps miss the grid by a hair.
constexpr float kRoundingError = 0.001f;

}  // namespace

SlideAxis::Move SlideAxis::drag(float position, float distance) const {
  const float target = position + distance;
  if (distance > 0 && target >= maximum_) return {maximum_, Place::Maximum};
  if (distance < 0 && target <= minimum_) return {minimum_, Place::Minimum};
  return {target, std::nullopt};
}

float SlideAxis::snapDistance(float position, float travel) const {
  if (travel == 0 || step_ <= 0) return 0;
  if (travel > 0) {
    const float ahead = ceil(position) - position;
    return ahead > step_ - kSnapBackDistance ? ahead - step_ : ahead;
  }
  const float behind = position - floor(position);
  return behind > step_ - kSnapBackDistance ? step_ - behind : -behind;
}

// Only the maximum has a tolerance: the grid starts at the minimum, which a snap towards it always meets.
std::optional<SlideAxis::Move> SlideAxis::settle(float position, float distance) const {
  if (std::abs(distance) < kRoundingError) return std::nullopt;
  const float target = position + distance;
  const float nearMaximum = maximum_ - std::max(maximumTolerance_, kRoundingError);
  if (distance > 0) return target >= nearMaximum ? Move{maximum_, Place::Maximum} : Move{target, Place::Between};
  if (target <= minimum_ + kRoundingError) return Move{minimum_, Place::Minimum};
  // Back from the maximum by less than the tolerance, the list moves and tells nothing.
  return Move{target, target < maximum_ - maximumTolerance_ ? std::optional(Place::Between) : std::nullopt};
}

float SlideAxis::floor(float position) const {
  if (step_ <= 0) return minimum_;
  return minimum_ + std::max(0.0f, std::ceil((position - minimum_) / step_) - 1) * step_;
}

float SlideAxis::ceil(float position) const {
  if (step_ <= 0) return minimum_;
  return minimum_ + std::max(1.0f, std::ceil((position - minimum_) / step_)) * step_;
}

}  // namespace tolvar
