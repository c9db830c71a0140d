#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace tolvar {

template <class Signature>
class RequestCallback;

/// What a request calls with its outcome: `&Screen::method` (called on the request's target), any callable of the same
/// arguments, or nullptr. It runs on the worker's thread, inside the gate.
template <class... Args>
class RequestCallback<void(Args...)> {
 public:
  RequestCallback(std::nullptr_t = nullptr) {}

  template <class Method, class Class>
  requires std::invocable<Method Class::*, Class*, Args...> RequestCallback(Method Class::*method) {
    if (!method) return;
    call_ = [method](engine::Object* target, Args... args) {
      if (auto* receiver = dynamic_cast<Class*>(target)) (receiver->*method)(std::forward<Args>(args)...);
    };
  }

  /// A callable needs no target; one that is given is kept alive until the call, as for a method.
  template <class Callable>
  requires(!std::is_member_pointer_v<Callable> && std::invocable<Callable&, Args...>) RequestCallback(Callable callable)
      : call_([callable = std::move(callable)](engine::Object*, Args... args) mutable {
          callable(std::forward<Args>(args)...);
        }) {}

  void invoke(engine::Object* target, Args... args) const {
    if (call_) call_(target, std::forward<Args>(args)...);
  }

 private:
  std::function<void(engine::Object*, Args...)> call_;
};

}  // namespace tolvar
