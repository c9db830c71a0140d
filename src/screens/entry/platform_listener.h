#pragma once

#include <atomic>
#include <mutex>

#include "data/domain.h"
#include "platform/social/platforms_listener.h"
#include "screens/common/kit/reply_slot.h"

namespace tolvar {

/// Logs in at an outside platform, and carries the results from the Java thread to a screen's next frame.
class PlatformListener : public IIPlatformsCallback {
 public:
  ~PlatformListener() override { stopListening(); }

  void kvoLogin(int platform) override;
  void kvoLoginError(int platform) override;
  void kvoGetMe(int platform, const Person& me) override;
  void kvoGetMeError(int platform, bool) override { kvoLoginError(platform); }

  /// The account service's name for a platform; empty for one that it does not know.
  static std::string get_domain_type(int platform);

 protected:
  /// The last two end the wait that the screen begins on the first.
  enum PlatformUpdate { kPlatformLoginBegan = 200, kProfileArrived, kPlatformLoginFailed };

  /// The results go to the screen's own slot, which outlives this listener.
  void loginAtPlatform(int platform, ReplySlot& slot);
  /// Who the player is at the platform that last sent a profile.
  Domain profile() const;
  static std::string loginFailedText();

 private:
  void post(PlatformUpdate code);

  std::atomic<ReplySlot*> slot_ = nullptr;
  mutable std::mutex mutex_;
  Domain profile_;
};

/// A screen that is such a listener. It stops listening when it is removed: by the time its destructor could, a Java
/// thread might be calling into a half-destroyed object.
template <class Base>
class ListeningScreen : public Base, public PlatformListener {
 public:
  using Base::Base;

  void cleanup() override {
    stopListening();
    Base::cleanup();
  }
};

}  // namespace tolvar
