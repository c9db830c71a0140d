#pragma once

#include <cmath>
#include <vector>

namespace tolvar {

/// A whole-numbered place: a field point or a block of the grid.
struct PFPoint {
  int x = 0;
  int y = 0;

  bool operator==(const PFPoint&) const = default;

  /// The straight-line distance between the two points.
  float operator-(const PFPoint& other) const {
    const auto dx = static_cast<float>(x - other.x);
    const auto dy = static_cast<float>(y - other.y);
    return std::sqrt(dx * dx + dy * dy);
  }
};

struct PFSize {
  int width = 0;
  int height = 0;
};

/// A rectangle that includes its lower and left edges and excludes the other two.
struct PFRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool contains(PFPoint p) const { return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height; }

  /// Lopsided on purpose: touching the lower or left side counts, the other sides do not.
  bool intersects(const PFRect& o) const {
    return o.x + o.width >= x && o.x < x + width && o.y + o.height >= y && o.y < y + height;
  }
};

/// Bit values, so that the search can hold a set of them.
enum PFDirection : int { kNoDirection = 0, kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

/// Areas that a walker's corner must not enter. The first is the target's: routes ignore it, steps
/// honour it, so a walker ends up beside its target.
using Obstacles = std::vector<PFRect>;

/// Successive points of a walk, or successive blocks of a route.
using PFPath = std::vector<PFPoint>;

}  // namespace tolvar
