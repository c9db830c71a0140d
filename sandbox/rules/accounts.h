#pragma once

#include <string>

#include "sandbox/state/world.h"

namespace sandbox {

/// Makes an account with a player who still needs a character. The name is empty for an outside platform's account.
Player& createAccount(World& world, const std::string& name);
/// 0 when there is none.
Uuid accountNamed(World& world, const std::string& name);
Player& playerOfAccount(World& world, Uuid account);

void setPassword(World& world, Uuid account, const std::string& password);

/// A fresh token that stands for the account for a day.
std::string issueToken(World& world, Uuid account);
/// Refuses the request when the token is unknown or has run out.
Uuid accountOfToken(World& world, const std::string& token);

}  // namespace sandbox
