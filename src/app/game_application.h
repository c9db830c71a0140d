#pragma once

#include "engine/scene/application.h"

namespace tolvar {

/// The game's one application object. The host's exports call it on the main thread with the gate held.
class GameApplication : public engine::Application {
 public:
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  /// The drawing context is new, and every texture is gone.
  void onContextRecreated();
};

}  // namespace tolvar
