#pragma once

#include "engine/base/callback.h"
#include "platform/social/platforms_listener.h"

namespace tolvar {

/// Starts an outside login with itself as the listener, and passes no result on.
class MultiPlatformModel3 : public engine::Object, public IIPlatformsCallback {
 public:
  static MultiPlatformModel3* sharedPlatformModel3();
  static void purgeSharedPlatformModel3();

  ~MultiPlatformModel3() override { stopListening(); }

  /// Neither callback is ever called.
  void loginPlatform(int platform, const engine::Callback<engine::Object*>& success, const engine::Callback<>& failure);
};

}  // namespace tolvar
