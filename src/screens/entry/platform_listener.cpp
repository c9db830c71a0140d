/*
 * Turns the callbacks of a platform login into codes posted to a screen's reply slot.
 * loginAtPlatform remembers the slot and starts the login; the callbacks then post its beginning,
 * its failure or the arrival of a profile. The profile itself stays here under a mutex, for the
 * screen to copy once it handles the code.
 */
#include "screens/entry/platform_listener.h"

#include "data/language_mgr.h"
#include "platform/social/platform_ids.h"
#include "platform/social/platforms_jni.h"

namespace tolvar {

std::string PlatformListener::get_domain_type(int platform) { return std::string(platformById(platform).bindingKey); }

std::string PlatformListener::loginFailedText() { return languageText("LoginLayer", "MultipLoginFailed"); }

void PlatformListener::loginAtPlatform(int platform, ReplySlot& slot) {
  // Set before the login starts, since a callback may come while the call is still running. A
  // login that cannot start is reported through the same path as one that fails later.
  slot_ = &slot;
  if (!CPlatfromsJNI::loginPlatforms(platform, this)) kvoLoginError(platform);
}

void PlatformListener::post(PlatformUpdate code) {
  // Results that come before the first loginAtPlatform find no slot and are dropped. Only the code
  // for the beginning keeps the wait going.
  if (ReplySlot* slot = slot_) slot->post({.code = code, .endsWait = code != kPlatformLoginBegan});
}

void PlatformListener::kvoLogin(int) { post(kPlatformLoginBegan); }
void PlatformListener::kvoLoginError(int) { post(kPlatformLoginFailed); }

void PlatformListener::kvoGetMe(int platform, const Person& me) {
  const std::lock_guard lock(mutex_);
  // Stored before the code is posted, so whoever handles kProfileArrived already finds this
  // profile.
  profile_ = {get_domain_type(platform), me.uid, "", me.name};
  post(kProfileArrived);
}

Domain PlatformListener::profile() const {
  const std::lock_guard lock(mutex_);
  return profile_;
}

}  // namespace tolvar
