#pragma once

#include "net/game_state.h"

namespace tolvar {

/// How the player last logged in at the account service.
enum class LoginType { None, Password, Platform, Channel };

LoginType lastLoginType();
void rememberLoginType(LoginType type);

/// True after a password or platform login, whose credentials the device keeps. Ask before showing a busy indicator.
bool canRelogin();
/// Fetches a fresh account token with the kept credentials. It answers like any starter, and with 0 when there are
/// none.
int relogin(engine::Object* target, GameState::TokenCallback callback);

}  // namespace tolvar
