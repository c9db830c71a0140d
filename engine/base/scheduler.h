#pragma once

#include <array>
#include <cstring>
#include <list>

#include "engine/base/callback.h"

namespace engine {

/// Runs per-frame updates and then interval timers, each in the order they were scheduled; what is scheduled during a
/// pass first runs in the next. It does not retain targets: a target that dies is unscheduled.
class Scheduler {
 public:
  static Scheduler& shared();

  /// Calls `target->update(dt)` every frame. Scheduling twice does not double.
  void scheduleUpdate(Object* target, bool paused = false);
  void unscheduleUpdate(Object* target);

  /// Calls the method, with the time since its last call or with nothing, once at least `interval` seconds have passed
  /// (0: every frame). Scheduling it again only changes the interval.
  template <class Target, class Method>
  void schedule(Target* target, Method method, float interval = 0, bool paused = false) {
    addTimer({target, method}, keyOf(method), interval, false, paused);
  }
  template <class Target, class Method>
  void scheduleOnce(Target* target, Method method, float delay, bool paused = false) {
    addTimer({target, method}, keyOf(method), delay, true, paused);
  }
  template <class Method>
  void unschedule(Object* target, Method method) {
    removeTimer(target, keyOf(method));
  }

  void unscheduleAll(Object* target);
  void pauseTarget(Object* target) { setPaused(target, true); }
  void resumeTarget(Object* target) { setPaused(target, false); }

  /// One frame's pass.
  void tick(float dt);

 private:
  using MethodKey = std::array<char, sizeof(void (Object::*)())>;

  struct Entry {
    Object* target = nullptr;  // null once unscheduled; swept after the pass
    bool paused = false;
    MethodKey method{};
    Callback<float> callback;
    float interval = 0;
    float elapsed = 0;
    bool once = false;
  };

  template <class Method>
  static MethodKey keyOf(Method method) {
    static_assert(sizeof method == sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.data(), &method, key.size());
    return key;
  }

  static Entry* find(std::list<Entry>& entries, const Object* target, const MethodKey& method);
  static void drop(Entry* entry);
  void addTimer(Callback<float> callback, const MethodKey& method, float interval, bool once, bool paused);
  void removeTimer(Object* target, const MethodKey& method);
  void setPaused(Object* target, bool paused);
  template <class Visit>
  void forEntriesOf(const Object* target, Visit visit);

  std::list<Entry> updates_;
  std::list<Entry> timers_;
};

}  // namespace engine
