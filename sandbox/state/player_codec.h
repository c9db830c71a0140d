#pragma once

#include <string>

#include "sandbox/state/player.h"

namespace sandbox {

/// A player as the JSON text that the database keeps.
std::string encodePlayer(const Player& player);

/// Members that the text lacks keep their defaults, so older databases stay readable. Throws on a damaged text.
Player decodePlayer(const std::string& text);

}  // namespace sandbox
