/*
 * Keeps updates and timers in two lists and walks both once per `tick`. Unscheduling only clears
 * an entry's target; the entry itself stays in its list until the sweep that ends the pass. Each
 * target carries a count of its live entries, which adding raises and `drop` lowers, so lookups
 * for an object with none end at once.
 */
#include "engine/base/scheduler.h"

namespace engine {

Scheduler& Scheduler::shared() {
  static Scheduler* const instance = new Scheduler;
  return *instance;
}

Scheduler::Entry* Scheduler::find(std::list<Entry>& entries, const Object* target, const MethodKey& method) {
  if (!target || target->scheduledEntries_ == 0) return nullptr;
  for (Entry& entry : entries) {
    if (entry.target == target && entry.method == method) return &entry;
  }
  return nullptr;
}

void Scheduler::drop(Entry* entry) {
  // Erasing here would invalidate the iterator that `tick` holds when a callback unschedules its
  // own entry.
  if (entry) --std::exchange(entry->target, nullptr)->scheduledEntries_;
}

template <class Visit>
void Scheduler::forEntriesOf(const Object* target, Visit visit) {
  if (!target || target->scheduledEntries_ == 0) return;
  for (auto* entries : {&updates_, &timers_}) {
    for (Entry& entry : *entries) {
      if (entry.target == target) visit(entry);
    }
  }
}

void Scheduler::scheduleUpdate(Object* target, bool paused) {
  if (!target || find(updates_, target, {})) return;
  updates_.push_back({target, paused});
  ++target->scheduledEntries_;
}

void Scheduler::unscheduleUpdate(Object* target) { drop(find(updates_, target, {})); }

void Scheduler::addTimer(Callback<float> callback, const MethodKey& method, float interval, bool once, bool paused) {
  if (!callback) return;
  Object* target = callback.target();
  if (Entry* timer = find(timers_, target, method)) {
    // The elapsed time stays: a running timer at 0.4 s whose interval falls from 1 to 0.3 fires on
    // the next tick.
    timer->interval = interval;
    return;
  }
  timers_.push_back({target, paused, method, std::move(callback), interval, 0, once});
  ++target->scheduledEntries_;
}

void Scheduler::removeTimer(Object* target, const MethodKey& method) { drop(find(timers_, target, method)); }

void Scheduler::unscheduleAll(Object* target) {
  forEntriesOf(target, [](Entry& entry) { drop(&entry); });
}

void Scheduler::setPaused(Object* target, bool paused) {
  forEntriesOf(target, [paused](Entry& entry) { entry.paused = paused; });
}

void Scheduler::tick(float dt) {
  // Counted first, so that entries added by the callbacks wait for the next pass.
  std::size_t updateCount = updates_.size();
  std::size_t timerCount = timers_.size();

  for (auto entry = updates_.begin(); updateCount-- > 0; ++entry) {
    if (!entry->target || entry->paused) continue;
    // Held because the update may release the last other reference to its target.
    const Retained<Object> target = entry->target;
    target->update(dt);
  }
  for (auto timer = timers_.begin(); timerCount-- > 0; ++timer) {
    if (!timer->target || timer->paused) continue;
    timer->elapsed += dt;
    if (timer->elapsed < timer->interval) continue;
    const Retained<Object> target = timer->target;
    // Dropped before the call, so the callback can schedule the same method again as a new entry.
    if (timer->once) drop(&*timer);
    // No remainder is carried over: with an interval of 0.5 and ticks of 0.2, the third tick
    // passes about 0.6 and counting restarts at 0.
    timer->callback(std::exchange(timer->elapsed, 0.0f));
  }

  for (auto* entries : {&updates_, &timers_}) entries->remove_if([](const Entry& entry) { return !entry.target; });
}

}  // namespace engine
