#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/object.h"

namespace engine {

/// A target and one of its member functions, either of which may be null; or any callable. The function takes `Args`
/// or nothing. The target is not retained: `{this, &Screen::okCallback}` makes no cycle.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Object* target, std::nullptr_t) : target_(target) {}

  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Target* target, Method method) : target_(target) {
    if (!target || !method) return;
    function_ = [target, method](Args... args) { callWithOrWithout(method, std::tuple(target), args...); };
  }

  template <class Function>
  requires(!std::is_same_v<Function, Callback> &&
           (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)) Callback(Function function)
      : function_([function](Args... args) mutable { callWithOrWithout(function, std::tuple(), args...); }) {}

  Object* target() const { return target_; }
  explicit operator bool() const { return static_cast<bool>(function_); }

  /// Does nothing when empty. The handler may replace or destroy this callback.
  void operator()(Args... args) const {
    if (const auto function = function_) function(args...);
  }

 private:
  template <class Function, class... Bound>
  static void callWithOrWithout(Function& function, std::tuple<Bound...> bound, Args&... args) {
    if constexpr (std::is_invocable_v<Function&, Bound..., Args&...>) {
      std::invoke(function, std::get<Bound>(bound)..., args...);
    } else {
      std::invoke(function, std::get<Bound>(bound)...);
    }
  }

  Object* target_ = nullptr;
  std::function<void(Args...)> function_;
};

}  // namespace engine
