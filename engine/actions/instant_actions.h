#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/geometry.h"
#include "engine/scene/action.h"

namespace engine {

class Show : public InstantAction {
 public:
  static Show* create() { return make<Show>(); }
  Action* copy() const override { return create(); }

 protected:
  void apply(Node& target) override;
};

class Hide : public InstantAction {
 public:
  static Hide* create() { return make<Hide>(); }
  Action* copy() const override { return create(); }

 protected:
  void apply(Node& target) override;
};

class Place : public InstantAction {
 public:
  explicit Place(Point position) : position_(position) {}
  static Place* create(Point position) { return make<Place>(position); }
  Action* copy() const override { return create(position_); }

 protected:
  void apply(Node& target) override;

  Point position_;
};

/// Removes the node from its parent, with clean-up.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create() { return make<RemoveSelf>(); }
  Action* copy() const override { return create(); }

 protected:
  void apply(Node& target) override;
};

/// Calls back. The receiver is not retained: it must outlive the run, as the node and its ancestors do.
class Call : public InstantAction {
 public:
  using Function = std::function<void(Node*)>;
  explicit Call(Function function) : function_(std::move(function)) {}

  /// Any callable that takes nothing or the node.
  template <class F>
  static Call* create(F function) {
    if constexpr (std::is_invocable_v<F&>) {
      return make<Call>([function](Node*) mutable { function(); });
    } else {
      return make<Call>(std::move(function));
    }
  }

  /// A method that takes `values...`, or the node and then `values...`.
  template <class T, class Method, class... Values>
  static Call* create(T* receiver, Method method, Values... values) {
    return make<Call>([=]([[maybe_unused]] Node* node) {
      if (!receiver || !method) return;
      if constexpr (std::is_invocable_v<Method, T*, Values...>) {
        (receiver->*method)(values...);
      } else {
        (receiver->*method)(node, values...);
      }
    });
  }

  Action* copy() const override { return make<Call>(function_); }

 protected:
  void apply(Node& target) override { function_(&target); }

 private:
  Function function_;
};

}  // namespace engine
