/*
 * Keeps the observers in the order they were added, and calls those of the posted name one after
 * another before the post returns.
 */
#include "engine/base/notification_center.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
  static NotificationCenter* const instance = new NotificationCenter;
  return *instance;
}

void NotificationCenter::add(Callback<Object*> callback, const std::string& name) {
  for (const auto& observer : observers_) {
    // The method is not compared: a second one for the same target and name is dropped, and the
    // first stays.
    if (observer->callback.target() == callback.target() && observer->name == name) return;
  }
  observers_.push_back(std::make_shared<Observer>(Observer{name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const Object* target, const std::string& name) {
  std::erase_if(observers_,
                [&](const auto& observer) { return observer->callback.target() == target && observer->name == name; });
}

void NotificationCenter::removeAllObservers(const Object* target) {
  std::erase_if(observers_, [&](const auto& observer) { return observer->callback.target() == target; });
}

void NotificationCenter::post(const std::string& name, Object* payload) {
  // Weak, so that an observer that an earlier one removes is passed over.
  const std::vector<std::weak_ptr<Observer>> listening(observers_.begin(), observers_.end());
  for (const auto& weak : listening) {
    // The locked pointer keeps the observer alive while its callback runs, even if that callback
    // removes it. One added during the post is not in the copy, and hears only later posts.
    if (const auto observer = weak.lock(); observer && observer->name == name) observer->callback(payload);
  }
}

}  // namespace engine
