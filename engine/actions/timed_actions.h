/*
 * Declares actions that change one property of a node over a duration. Members set by the
 * constructor describe the effect, and copy hands them to create, so a copy starts without the
 * state of a run. Members such as start_ are filled in by onStart and hold only for the current
 * run, which is why onStart must come before apply. The "To" kinds aim at a fixed value, while the
 * "By" kinds work relative to the value found at the start.
 */
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/scene/action.h"

namespace engine {

// Lets time pass without touching the node, for instance as a pause between the parts of a
// Sequence.
class Delay : public TimedAction {
 public:
  explicit Delay(float duration) : TimedAction(duration) {}
  static Delay* create(float duration) { return make<Delay>(duration); }
  Action* copy() const override { return create(duration_); }

 protected:
  void apply(Node& target, float progress) override;
};

/// A subclass may change `end_` in its `onStart`.
class MoveTo : public TimedAction {
 public:
  MoveTo(float duration, Point end) : TimedAction(duration), end_(end) {}
  static MoveTo* create(float duration, Point end) { return make<MoveTo>(duration, end); }
  // Makes a plain MoveTo with the present end_. A subclass needs its own copy to keep its type,
  // and if its onStart changes end_, the changed value is what gets copied here.
  Action* copy() const override { return create(duration_, end_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  Point end_;
  // Where the node was when the run started. It is the fixed end of the interpolation, so a
  // restart continues from wherever the node is by then.
  Point start_;
};

// Moves the node by an offset from where it stands at the start, so running it twice moves the
// node twice as far.
class MoveBy : public TimedAction {
 public:
  MoveBy(float duration, Point delta) : TimedAction(duration), delta_(delta) {}
  static MoveBy* create(float duration, Point delta) { return make<MoveBy>(duration, delta); }
  // A new action with the opposite offset. Played after this one, it brings the node back,
  // provided nothing else moved it in between.
  MoveBy* reverse() const { return create(duration_, {-delta_.x, -delta_.y}); }
  Action* copy() const override { return create(duration_, delta_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  Point delta_;
  Point start_;
};

/// Moves by `delta` in `jumps` parabolic hops.
class JumpBy : public TimedAction {
 public:
  JumpBy(float duration, Point delta, float height, int jumps)
      : TimedAction(duration), delta_(delta), height_(height), jumps_(jumps) {}
  static JumpBy* create(float duration, Point delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
  }
  // Only the offset is negated. The hops still go towards positive y, with the same height and
  // count.
  JumpBy* reverse() const { return create(duration_, {-delta_.x, -delta_.y}, height_, jumps_); }
  Action* copy() const override { return create(duration_, delta_, height_, jumps_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  Point delta_;
  // The peak of each hop, added to the straight path from start to end.
  float height_;
  // Should be at least 1 for a hop to show; with 0 the node slides along the straight path.
  int jumps_;
  Point start_;
};

// Brings both axes to absolute factors, whatever the scale was at the start. The axes are
// interpolated separately, so a node may begin with uneven scales and end with even ones.
class ScaleTo : public TimedAction {
 public:
  ScaleTo(float duration, float x, float y) : TimedAction(duration), x_(x), y_(y) {}
  static ScaleTo* create(float duration, float x, float y) { return make<ScaleTo>(duration, x, y); }
  // One factor for both axes.
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  Action* copy() const override { return create(duration_, x_, y_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  float x_;
  float y_;
  // Holds the scales of the x and y axes, not a position.
  Point start_;
};

/// Multiplies the scale.
class ScaleBy : public TimedAction {
 public:
  ScaleBy(float duration, float x, float y) : TimedAction(duration), x_(x), y_(y) {}
  static ScaleBy* create(float duration, float x, float y) { return make<ScaleBy>(duration, x, y); }
  static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
  // Uses the inverse factors: 2 becomes 0.5, and 0.25 becomes 4. Both factors must be non-zero,
  // since 0 has no inverse.
  ScaleBy* reverse() const { return create(duration_, 1 / x_, 1 / y_); }
  Action* copy() const override { return create(duration_, x_, y_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  float x_;
  float y_;
  // The scale found at the start, which the factors multiply. Reading it anew for each run makes
  // repeated runs compound: factor 2 run twice from 1 gives 4.
  Point start_;
};

/// Turns the shorter way.
class RotateTo : public TimedAction {
 public:
  RotateTo(float duration, float degrees) : TimedAction(duration), degrees_(degrees) {}
  static RotateTo* create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
  Action* copy() const override { return create(duration_, degrees_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  // The angle the node has at the end, stored on it as given and not reduced to one turn.
  float degrees_;
  // The node's angle at the start with whole turns removed, so 730 is kept as 10.
  float start_ = 0;
  // The signed angle to cover, at most half a turn either way.
  float turn_ = 0;
};

// Turns by a signed angle from where the node stands. Unlike RotateTo it keeps whole turns, so 720
// spins the node twice.
class RotateBy : public TimedAction {
 public:
  RotateBy(float duration, float degrees) : TimedAction(duration), degrees_(degrees) {}
  static RotateBy* create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
  RotateBy* reverse() const { return create(duration_, -degrees_); }
  Action* copy() const override { return create(duration_, degrees_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  float degrees_;
  float start_ = 0;
};

// Goes from the node's opacity at the start to a given one, so it can take over from a
// half-finished fade without a jump, which FadeIn and FadeOut cannot.
class FadeTo : public TimedAction {
 public:
  FadeTo(float duration, std::uint8_t opacity) : TimedAction(duration), opacity_(opacity) {}
  static FadeTo* create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }
  Action* copy() const override { return create(duration_, opacity_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  std::uint8_t opacity_;
  // Read from the node in onStart; the 0 here is only a value to hold until then.
  std::uint8_t start_ = 0;
};

/// From 0 to 255, whatever the opacity was.
class FadeIn : public TimedAction {
 public:
  explicit FadeIn(float duration) : TimedAction(duration) {}
  static FadeIn* create(float duration) { return make<FadeIn>(duration); }
  Action* copy() const override { return create(duration_); }

 protected:
  void apply(Node& target, float progress) override;
};

/// From 255 to 0, whatever the opacity was.
class FadeOut : public TimedAction {
 public:
  explicit FadeOut(float duration) : TimedAction(duration) {}
  static FadeOut* create(float duration) { return make<FadeOut>(duration); }
  Action* copy() const override { return create(duration_); }

 protected:
  void apply(Node& target, float progress) override;
};

/// Hides and shows the node `times` times and leaves it as visible as it was.
class Blink : public TimedAction {
 public:
  Blink(float duration, int times) : TimedAction(duration), times_(times) {}
  static Blink* create(float duration, int times) { return make<Blink>(duration, times); }
  Action* copy() const override { return create(duration_, times_); }

 protected:
  void onStart(Node& target) override;
  void onStop() override;
  void apply(Node& target, float progress) override;

  // The number of hide-and-show cycles in the whole duration, so more times means faster blinking,
  // not a longer run.
  int times_;
  // Saved in onStart and put back in onStop, so a node that was hidden before ends hidden.
  bool wasVisible_ = true;
};

/// For a `ProgressTimer`. A full timer starts again from 0.
class ProgressTo : public TimedAction {
 public:
  ProgressTo(float duration, float percentage) : TimedAction(duration), percentage_(percentage) {}
  static ProgressTo* create(float duration, float percentage) { return make<ProgressTo>(duration, percentage); }
  Action* copy() const override { return create(duration_, percentage_); }

 protected:
  void onStart(Node& target) override;
  void apply(Node& target, float progress) override;

  float percentage_;
  // The timer's percentage at the start, or 0 when it was at 100 or more. A timer at 40 sent to 70
  // fills from 40, while a full one fills from 0.
  float start_ = 0;
};

/// For a `ProgressTimer`.
class ProgressFromTo : public TimedAction {
 public:
  // Both ends are given, so nothing is read from the node and no onStart is needed. A from above
  // to empties the timer.
  ProgressFromTo(float duration, float from, float to) : TimedAction(duration), from_(from), to_(to) {}
  static ProgressFromTo* create(float duration, float from, float to) {
    return make<ProgressFromTo>(duration, from, to);
  }
  Action* copy() const override { return create(duration_, from_, to_); }

 protected:
  void apply(Node& target, float progress) override;

  float from_;
  float to_;
};

}  // namespace engine
