#pragma once

#include <functional>

#include "tests/support/journey.h"

namespace tolvar::test {

/// A newcomer who does whatever the guide asks next, by taps alone, and so can pick the tutorial up at any step.
class TutorialWalk {
 public:
  explicit TutorialWalk(Journey& journey) : journey_(journey) {}

  /// From the launch in an empty home through the quick start, the character and the first fight to the first step.
  void begin();
  /// Stops as soon as `reached` holds, which is asked after every move.
  void playUntil(const std::function<bool()>& reached);
  void playToEnd();
  /// Leaves whatever is on screen for the title, logs in there and waits for the city.
  void quitAndReturn();

  /// Called when a step has come up and its screen has come to rest. It may make the move itself.
  std::function<void(int step)> onStep;
  /// Plays each real fight up to its result panel; honestly, when left empty.
  std::function<void()> fight;
  /// The window that the game starts in.
  engine::PixelSize window{800, 480};

 private:
  bool isPrompted() const;
  void move();

  Journey& journey_;
  int lastStep_ = 0;
};

}  // namespace tolvar::test
