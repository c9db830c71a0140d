#pragma once

#include <memory>

namespace tolvar {

/// The one instance of a stateless strategy, made on first use and again after a reset.
template <class T>
struct SharedInstance {
  static T* get() {
    if (!instance_) instance_ = std::make_unique<T>();
    return instance_.get();
  }
  static void reset() { instance_.reset(); }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace tolvar
