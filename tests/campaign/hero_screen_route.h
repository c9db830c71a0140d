#pragma once

#include "engine/scene/layer.h"
#include "screens/common/routes.h"
#include "tests/support/driver.h"

namespace tolvar::test {

/// Takes the hero screen's route, so that a test can change the heroes and then report the screen's closing.
class HeroScreenRoute {
 public:
  explicit HeroScreenRoute(Driver& driver) : driver_(driver) {
    routes().heroScreen = [this](auto* heroes, auto* soldiers, auto* player, auto* formations, Routes::Handler exit) {
      if (heroes && soldiers && player && formations) exit_ = exit;
      return engine::Layer::create();
    };
  }

  void close() {
    if (!exit_) throw std::runtime_error("the hero screen was not opened with all its data");
    std::exchange(exit_, nullptr)(nullptr);
    driver_.runFrames();
    driver_.settle();
  }

 private:
  Driver& driver_;
  Routes::Handler exit_;
};

}  // namespace tolvar::test
