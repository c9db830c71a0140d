#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

/// Named, synchronous notifications. Observers are not retained, and may come and go during a post.
class NotificationCenter {
 public:
  static NotificationCenter& shared();

  /// The method takes the payload (`Object*`) or nothing. A target observes a name at most once.
  template <class Target, class Method>
  void addObserver(Target* target, Method method, const std::string& name) {
    add({target, method}, name);
  }
  void removeObserver(const Object* target, const std::string& name);
  void removeAllObservers(const Object* target);

  void post(const std::string& name, Object* payload = nullptr);

 private:
  struct Observer {
    std::string name;
    Callback<Object*> callback;
  };

  void add(Callback<Object*> callback, const std::string& name);

  std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
