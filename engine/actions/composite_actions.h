#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/action.h"

namespace engine {

/// An action made of others. Null entries are left out.
class CompositeAction : public Action {
 protected:
  explicit CompositeAction(const std::vector<Action*>& parts);
  std::vector<Action*> copyParts() const;
  void startPart(std::size_t index);
  void onStop() override;

  std::vector<Retained<Action>> parts_;
};

/// One after another; time left over by one goes to the next.
class Sequence : public CompositeAction {
 public:
  explicit Sequence(const std::vector<Action*>& parts) : CompositeAction(parts) {}
  static Sequence* create(const std::vector<Action*>& parts) { return make<Sequence>(parts); }
  template <class... More>
  static Sequence* create(Action* first, More... more) {
    return create(std::vector<Action*>{first, more...});
  }
  Action* copy() const override { return create(copyParts()); }
  double getDuration() const override;

 private:
  void onStart(Node& target) override;
  double step(Node& target, double seconds) override;

  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

/// All at once; it ends with the longest.
class Spawn : public CompositeAction {
 public:
  explicit Spawn(const std::vector<Action*>& parts) : CompositeAction(parts) {}
  static Spawn* create(const std::vector<Action*>& parts) { return make<Spawn>(parts); }
  template <class... More>
  static Spawn* create(Action* first, More... more) {
    return create(std::vector<Action*>{first, more...});
  }
  Action* copy() const override { return create(copyParts()); }
  double getDuration() const override;

 private:
  void onStart(Node& target) override;
  double step(Node& target, double seconds) override;
};

/// A body run a number of times.
class Repeat : public CompositeAction {
 public:
  Repeat(Action* body, std::uint64_t times) : CompositeAction({body}), times_(parts_.empty() ? 0 : times) {}
  static Repeat* create(Action* body, std::uint32_t times) { return make<Repeat>(body, times); }
  Action* copy() const override;
  double getDuration() const override;

 protected:
  static constexpr std::uint64_t kForever = UINT64_MAX;

 private:
  void onStart(Node& target) override;
  double step(Node& target, double seconds) override;

  std::uint64_t times_;
  std::uint64_t completed_ = 0;
  bool bodyStarted_ = false;
};

/// A body run until stopped; one of no length runs once a frame.
class RepeatForever : public Repeat {
 public:
  explicit RepeatForever(Action* body) : Repeat(body, kForever) {}
  static RepeatForever* create(Action* body) { return make<RepeatForever>(body); }
};

}  // namespace engine
