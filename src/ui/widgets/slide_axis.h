#pragma once

#include <optional>

namespace tolvar {

/// The scroll positions of a slide list along its axis: a range with a grid of whole cells that starts at its minimum.
class SlideAxis {
 public:
  enum class Place { Minimum, Between, Maximum };
  struct Move {
    float position;
    /// What the list has to tell its owner, if anything.
    std::optional<Place> place;
  };

  SlideAxis() = default;
  /// A move towards the maximum that comes to rest within `maximumTolerance` of it goes on to it.
  SlideAxis(float minimum, float maximum, float step, float maximumTolerance = 0)
      : minimum_(minimum), maximum_(maximum), step_(step), maximumTolerance_(maximumTolerance) {}

  /// Follows the finger, up to the end that it moves towards.
  Move drag(float position, float distance) const;
  /// Where the list comes to rest after the finger travelled that far: on the next grid point in the direction of
  /// travel, unless the last one was only just passed. Nothing when it stays where it is.
  std::optional<Move> snap(float position, float travel) const {
    return settle(position, snapDistance(position, travel));
  }
  /// How far that snap moves the list; 0 when it stays.
  float snapDistance(float position, float travel) const;
  /// Where a move by that distance comes to rest, at an end when it reaches one. Nothing for a move by 0.
  std::optional<Move> settle(float position, float distance) const;

  /// The grid point below; a position on a grid point belongs to the interval that ends there.
  float floor(float position) const;
  /// The first grid point after the minimum that is at or beyond the position.
  float ceil(float position) const;

 private:
  float minimum_ = 0;
  float maximum_ = 0;
  float step_ = 0;
  float maximumTolerance_ = 0;
};

}  // namespace tolvar
