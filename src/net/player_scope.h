#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace tolvar {

/// What belongs to the player who is logged in. Each keeper of such state says once how to forget it; a log-in at the
/// game server forgets all of it at once, so that nothing of one account reaches the next. Only what outlives an
/// account (tables, texts, settings, sheets) stays. For the main thread, inside the gate.
class PlayerScope {
 public:
  /// Runs `forget` at every log-in from now on.
  static void add(std::function<void()> forget);
  /// The same for a keeper that may be made again: a function that is already kept is not added twice.
  static void addOnce(void (*forget)());
  /// Forgets the player: the gateway's caches, then every keeper in the order it was added.
  static void startAfresh();
};

/// The one T of the player who is logged in: made by `make` at its first use, and again at its first use after the next
/// log-in. Keep no pointer to it beyond a screen's life.
template <class T>
class PerPlayer {
 public:
  static T* get(T* (*make)() = [] { return new T; }) {
    if (!instance_) {
      instance_ = make();
      PlayerScope::addOnce(forget);
    }
    return instance_;
  }

 private:
  static void forget() {
    T* instance = std::exchange(instance_, nullptr);
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      if (instance) instance->release();
    } else {
      delete instance;
    }
  }

  static inline T* instance_ = nullptr;
};

}  // namespace tolvar
