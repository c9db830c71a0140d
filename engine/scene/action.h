#pragma once

#include "engine/base/object.h"

namespace engine {

class Node;

/// Something that happens to a node over time. One action can be run again after it stopped.
class Action : public Object {
 public:
  /// A new autoreleased action with the same parameters, not running.
  virtual Action* copy() const = 0;
  /// In seconds; infinite for one that never ends.
  virtual double getDuration() const = 0;

  void start(Node* target);
  /// Runs for `seconds` and answers how many of them were left over when it finished.
  double advance(double seconds);
  void stop();

  bool isRunning() const { return target_ != nullptr; }
  /// Null unless running.
  Node* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  /// What `step` answers while the action goes on.
  static constexpr double kUnfinished = -1;

  /// The place to read start values from the target.
  virtual void onStart(Node&) {}
  virtual void onStop() {}
  /// Answers the seconds left over, or `kUnfinished`.
  virtual double step(Node& target, double seconds) = 0;
  /// Changes at each start and stop, so that a composite notices what a call-back did to it.
  unsigned runId() const { return runId_; }

 private:
  Node* target_ = nullptr;
  int tag_ = -1;
  unsigned runId_ = 0;
};

/// An action that takes no time. Subclasses supply `apply` and `copy`.
class InstantAction : public Action {
 public:
  double getDuration() const final { return 0; }

 protected:
  virtual void apply(Node& target) = 0;

 private:
  double step(Node& target, double seconds) final;
};

/// An action of a fixed length. Subclasses supply `apply`, `copy` and perhaps `onStart`.
class TimedAction : public Action {
 public:
  explicit TimedAction(float duration) : duration_(duration > 0 ? duration : 0) {}
  double getDuration() const final { return duration_; }

 protected:
  /// `progress` runs from 0 to exactly 1.
  virtual void apply(Node& target, float progress) = 0;

  float duration_;

 private:
  double step(Node& target, double seconds) final;

  double elapsed_ = 0;
  unsigned timedRun_ = 0;
};

}  // namespace engine
