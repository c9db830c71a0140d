#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// One finger, in design points of the window. The id stays the same from begin to end.
struct Touch {
  int id = 0;
  Point location;
  Point previousLocation;
  Point startLocation;

  /// With y up, as nodes measure.
  Point getLocation() const { return location; }
  Point getPreviousLocation() const { return previousLocation; }
  Point getDelta() const { return {location.x - previousLocation.x, location.y - previousLocation.y}; }
  /// With y down from the window's top.
  Point getLocationInView() const;
  Point getPreviousLocationInView() const;
};

using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Receives touches once registered with the dispatcher; it leaves the dispatcher when it dies.
class TouchHandler {
 public:
  virtual ~TouchHandler();

  /// Targeted: answer true to claim the touch and get its moves and its end.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  /// Targeted: answer true to use a turn of the wheel (positive is away from the player).
  virtual bool onWheel(Point /*location*/, float /*notches*/) { return false; }

  /// All at once: the touches that no targeted handler swallowed.
  virtual void onTouchesBegan(const Touches&) {}
  virtual void onTouchesMoved(const Touches&) {}
  virtual void onTouchesEnded(const Touches&) {}
  virtual void onTouchesCancelled(const Touches&) {}
};

}  // namespace engine
