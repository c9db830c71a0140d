/*
 * Hands out the stored user id and session number, reading them again only when the preferences'
 * revision has changed.
 */
#include "net/stored_login.h"

#include "platform/java/jni_helper.h"
#include "platform/user_preferences.h"

namespace tolvar {

StoredLogin::Values StoredLogin::current() {
  using kvo::UserPreferences;
  // Taken before the reads, so a write that comes between leads to another read next time.
  const unsigned revision = UserPreferences::revision();
  if (revision_ != revision) {
    const kvo::ScopedJniEnv attachedForBoth;
    const bool userRead = UserPreferences::getInt64("uuid", 0, values_.userId);
    const bool sessionRead = UserPreferences::getInt32("hash", 0, values_.sessionNumber);
    // After a failed read the old revision stays, so the next call tries again.
    if (userRead && sessionRead) revision_ = revision;
  }
  return values_;
}

}  // namespace tolvar
