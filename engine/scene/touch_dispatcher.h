#pragma once

#include <map>
#include <vector>

#include "engine/scene/touch.h"

namespace engine {

/// Hands touches to targeted handlers, then what is left to all-touches handlers. The lower
/// priority number comes first, and among equals the later registration. Changes made during a
/// dispatch take effect after it.
class TouchDispatcher {
 public:
  static TouchDispatcher& shared();

  /// Adding a handler that is already in does nothing.
  void addTargeted(TouchHandler* handler, int priority, bool swallows);
  void addAllTouches(TouchHandler* handler, int priority);
  void remove(TouchHandler* handler);
  /// Re-inserts the handler as the newest of that priority.
  void setPriority(TouchHandler* handler, int priority);

  /// Of each touch only `id` and `location` are read. A finger that is not down cannot move or end.
  void dispatch(TouchPhase phase, Touches touches);
  /// A turn that no handler uses or covers reaches the all-touches handlers as a pinch. Whether a
  /// handler covers the place is found with a touch that begins there and is cancelled at once.
  void dispatchWheel(Point location, float notches);

 private:
  friend class TouchHandler;
  struct Entry {
    TouchHandler* handler = nullptr;
    int priority = 0;
    bool targeted = false;
    bool swallows = false;
    std::vector<int> claimed;
  };
  enum class Edit { Add, Remove, Reprioritize };
  struct Finger {
    Touch touch;
    bool swallowed = false;
  };
  class Pass;

  void edit(Edit edit, Entry entry);
  void forget(TouchHandler* handler);
  bool offer(const Touch& touch);
  void tellClaimers(TouchPhase phase, const Touch& touch);
  void tellAll(TouchPhase phase, const Touches& touches);

  std::vector<Entry> entries_;
  std::vector<std::pair<Edit, Entry>> pending_;
  std::map<int, Finger> fingers_;
  int passes_ = 0;
};

}  // namespace engine
