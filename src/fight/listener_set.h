#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tolvar {

/// Base of everything that reports to views. Listeners are not owned, are held once and hear in the
/// order they were added. During a report one may be removed (it hears no more) or added (it hears
/// from the next report on).
template <class Listener>
class ListenerSet {
 public:
  void addListener(Listener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
      listeners_.push_back(listener);
    }
  }

  void removeListener(Listener* listener) {
    std::replace(listeners_.begin(), listeners_.end(), listener, kRemoved);
    closeGaps();
  }

 protected:
  template <class... Parameters, class... Arguments>
  void report(void (Listener::*handler)(Parameters...), const Arguments&... arguments) {
    ++runningReports_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (Listener* listener = listeners_[i]) (listener->*handler)(arguments...);
    }
    --runningReports_;
    closeGaps();
  }

 private:
  static constexpr Listener* kRemoved = nullptr;

  void closeGaps() {
    if (runningReports_ == 0) std::erase(listeners_, kRemoved);
  }

  std::vector<Listener*> listeners_;
  int runningReports_ = 0;
};

}  // namespace tolvar
