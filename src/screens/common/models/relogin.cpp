/*
 * Stores the kind of the last login as text and repeats that login from the credentials kept in
 * the preferences and the password store. The stored kind decides which credentials are read and
 * which request is sent.
 */
#include "screens/common/models/relogin.h"

#include "platform/stored_password.h"
#include "platform/user_preferences.h"

namespace tolvar {
namespace {

using kvo::UserPreferences;

constexpr char kPreference[] = "LoginType";
// Indexed by LoginType, so both must keep the same order. These strings are what is stored:
// changing one makes an earlier stored login read as None.
constexpr const char* kTypeNames[] = {"", "NormalLogin", "MultiLogin", "ThirdPartLogin"};

}  // namespace

LoginType lastLoginType() {
  const std::string stored = UserPreferences::getString(kPreference);
  for (std::size_t type = 0; type < std::size(kTypeNames); ++type) {
    if (stored == kTypeNames[type]) return static_cast<LoginType>(type);
  }
  return LoginType::None;
}

void rememberLoginType(LoginType type) { UserPreferences::putString(kPreference, kTypeNames[static_cast<int>(type)]); }

bool canRelogin() {
  const LoginType type = lastLoginType();
  // Must name the same types as the cases in relogin(); Channel is remembered but gives 0 there.
  return type == LoginType::Password || type == LoginType::Platform;
}

int relogin(engine::Object* target, GameState::TokenCallback callback) {
  GameState* gateway = GameState::shareState();
  switch (lastLoginType()) {
    case LoginType::Password:
      return gateway->doLogin(UserPreferences::getString("name"), kvo::loadPassword(), target, std::move(callback));
    case LoginType::Platform:
      return gateway->doDomainLogin(UserPreferences::getString("domain_user_id"),
                                    UserPreferences::getString("domain_type"),
                                    UserPreferences::getString("domain_user_name"), target, std::move(callback));
    default:
      return 0;
  }
}

}  // namespace tolvar
