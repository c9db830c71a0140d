#pragma once

#include "engine/base/object.h"

namespace tolvar {

/// Keeps a listener registered on one object of the fight, which it retains, for as long as it points to it.
template <class Subject, class Listener>
class Subscription {
 public:
  explicit Subscription(Listener* listener, Subject* subject = nullptr) : listener_(listener) { follow(subject); }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { follow(nullptr); }

  /// Leaves the present subject for this one, which may be null.
  void follow(Subject* subject) {
    if (subject_) subject_->removeListener(listener_);
    subject_ = subject;
    if (subject_) subject_->addListener(listener_);
  }

  Subject* get() const { return subject_.get(); }
  Subject* operator->() const { return get(); }
  operator Subject*() const { return get(); }

 private:
  Listener* listener_;
  engine::Retained<Subject> subject_;
};

}  // namespace tolvar
