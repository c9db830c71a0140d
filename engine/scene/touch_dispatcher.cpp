/*
 * Keeps handlers sorted by priority and leads each touch past the targeted ones, then gives the
 * unswallowed rest to the others in one batch. `fingers_` remembers where each finger is and
 * whether it was swallowed, and each entry lists the ids it claimed. Handlers may register, leave
 * or die while being called, so a `Pass` guards every walk: edits queue up and dead handlers
 * become null until the outermost pass ends.
 */
#include "engine/scene/touch_dispatcher.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

/// Holds back edits for as long as it lives.
class TouchDispatcher::Pass {
 public:
  explicit Pass(TouchDispatcher& dispatcher) : dispatcher_(dispatcher) { ++dispatcher_.passes_; }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;
  ~Pass() {
    // A handler may start another dispatch; only the outermost pass tidies up, when no loop is
    // using the entries.
    if (--dispatcher_.passes_ > 0) return;
    std::erase_if(dispatcher_.entries_, [](const Entry& entry) { return !entry.handler; });
    // The count is zero by now, so these edits apply directly, in the order they were asked for.
    for (auto& [edit, entry] : std::exchange(dispatcher_.pending_, {})) dispatcher_.edit(edit, std::move(entry));
  }

 private:
  TouchDispatcher& dispatcher_;
};

TouchDispatcher& TouchDispatcher::shared() {
  // Never destroyed, so handlers that die at process exit can still call `forget`.
  static auto* const instance = new TouchDispatcher;
  return *instance;
}

void TouchDispatcher::addTargeted(TouchHandler* handler, int priority, bool swallows) {
  edit(Edit::Add, {handler, priority, true, swallows});
}
void TouchDispatcher::addAllTouches(TouchHandler* handler, int priority) { edit(Edit::Add, {handler, priority}); }
void TouchDispatcher::remove(TouchHandler* handler) { edit(Edit::Remove, {handler}); }
void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
  edit(Edit::Reprioritize, {handler, priority});
}

void TouchDispatcher::edit(Edit edit, Entry entry) {
  if (!entry.handler) return;
  // Inserting or erasing now would break the references that the running loop holds. A handler
  // removed during a pass therefore still gets calls until it ends.
  if (passes_ > 0) return pending_.push_back({edit, std::move(entry)});

  const auto known = std::ranges::find(entries_, entry.handler, &Entry::handler);
  // Leaves when an added handler is already in, or when one to remove or re-prioritize is not.
  if ((edit == Edit::Add) == (known != entries_.end())) return;
  if (edit != Edit::Add) {
    known->priority = entry.priority;
    // Takes over the whole old entry, so a new priority keeps the handler's kind and its claimed
    // touches.
    entry = std::move(*known);
    entries_.erase(known);
  }
  if (edit != Edit::Remove) {
    // Finds the first entry not below the new priority, which puts the newest before its equals:
    // adding 5 to 0, 5, 5, 9 inserts at index 1.
    const auto place = std::ranges::lower_bound(entries_, entry.priority, {}, &Entry::priority);
    entries_.insert(place, std::move(entry));
  }
}

// Called from the handler's destructor, so it cannot wait: the pointer is nulled at once, and
// queued edits that name it are dropped. Outside a dispatch, the pass here erases the entry on
// return.
void TouchDispatcher::forget(TouchHandler* handler) {
  const Pass pass(*this);
  std::erase_if(pending_, [&](const auto& edit) { return edit.second.handler == handler; });
  for (Entry& entry : entries_) {
    if (entry.handler == handler) entry.handler = nullptr;
  }
}

void TouchDispatcher::dispatch(TouchPhase phase, Touches touches) {
  // A finger that begins while it is down lost its end somewhere, perhaps to another window.
  if (phase == TouchPhase::Began) dispatch(TouchPhase::Cancelled, touches);

  const Pass pass(*this);
  Touches unswallowed;
  for (Touch touch : touches) {
    bool swallowed = false;
    if (phase == TouchPhase::Began) {
      touch.previousLocation = touch.startLocation = touch.location;
      swallowed = offer(touch);
      fingers_[touch.id] = {touch, swallowed};
    } else {
      const auto finger = fingers_.find(touch.id);
      if (finger == fingers_.end()) continue;
      // Callers give only the current place. A finger that begins at (10, 10), moves to (15, 10)
      // and ends at (18, 12) ends with previous (15, 10) and start (10, 10).
      touch.previousLocation = finger->second.touch.location;
      touch.startLocation = finger->second.touch.startLocation;
      finger->second.touch = touch;
      swallowed = finger->second.swallowed;
      // Forgotten before the handlers hear of it; `swallowed` was read above because the iterator
      // is invalid from here on.
      if (phase != TouchPhase::Moved) fingers_.erase(finger);
      tellClaimers(phase, touch);
    }
    if (!swallowed) unswallowed.push_back(touch);
  }
  if (!unswallowed.empty()) tellAll(phase, unswallowed);
}

void TouchDispatcher::dispatchWheel(Point location, float notches) {
  constexpr int kFirstFinger = 100;
  constexpr float kReach = 100;
  constexpr float kReachPerNotch = 8;
  // Real fingers come first: a wheel turn while one is down is dropped.
  if (!fingers_.empty() || notches == 0) return;

  const Pass pass(*this);
  const Touch probe{kFirstFinger, location, location, location};
  for (Entry& entry : entries_) {
    if (!entry.handler || !entry.targeted) continue;
    if (entry.handler->onWheel(location, notches)) return;
    // The handler may have died in `onWheel`, so the pointer is read again. The probe's claim is
    // not recorded, hence the cancel straight after it.
    if (!entry.handler || !entry.handler->onTouchBegan(probe)) continue;
    if (entry.handler) entry.handler->onTouchCancelled(probe);
    if (entry.swallows) return;
  }

  // Two fingers level with the place, one on each side, that go from one distance to another.
  const auto pinch = [&](float from, float to) {
    const auto finger = [&](int id, float side) {
      return Touch{id, location + Point{side * to, 0}, location + Point{side * from, 0},
                   location + Point{side * kReach, 0}};
    };
    return Touches{finger(kFirstFinger, -1), finger(kFirstFinger + 1, 1)};
  };
  // Three notches spread the fingers from 100 to 124. Twenty the other way would give -60, so the
  // floor of 1 keeps them from crossing.
  const float reach = std::max(1.0F, kReach + notches * kReachPerNotch);
  tellAll(TouchPhase::Began, pinch(kReach, kReach));
  tellAll(TouchPhase::Moved, pinch(kReach, reach));
  tellAll(TouchPhase::Ended, pinch(reach, reach));
}

// A claim without swallowing lets later handlers claim the same touch; the first claimer that
// swallows ends the search.
bool TouchDispatcher::offer(const Touch& touch) {
  for (Entry& entry : entries_) {
    if (!entry.handler || !entry.targeted || !entry.handler->onTouchBegan(touch)) continue;
    entry.claimed.push_back(touch.id);
    if (entry.swallows) return true;
  }
  return false;
}

void TouchDispatcher::tellClaimers(TouchPhase phase, const Touch& touch) {
  for (Entry& entry : entries_) {
    if (!entry.handler || std::ranges::count(entry.claimed, touch.id) == 0) continue;
    if (phase == TouchPhase::Moved) {
      entry.handler->onTouchMoved(touch);
      continue;
    }
    // Dropped before the call, as the handler may die in it and the id may come back for a new
    // touch.
    std::erase(entry.claimed, touch.id);
    if (phase == TouchPhase::Ended) {
      entry.handler->onTouchEnded(touch);
    } else {
      entry.handler->onTouchCancelled(touch);
    }
  }
}

void TouchDispatcher::tellAll(TouchPhase phase, const Touches& touches) {
  // Indexed by the phase's number, so the order must match `TouchPhase`.
  constexpr std::array kMethodOfPhase{&TouchHandler::onTouchesBegan, &TouchHandler::onTouchesMoved,
                                      &TouchHandler::onTouchesEnded, &TouchHandler::onTouchesCancelled};
  for (const Entry& entry : entries_) {
    if (entry.handler && !entry.targeted) (entry.handler->*kMethodOfPhase[static_cast<std::size_t>(phase)])(touches);
  }
}

}  // namespace engine
