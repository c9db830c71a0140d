#pragma once

namespace tolvar {

class Screen;

/// Celebrates each feature that has opened at this level and was not announced before, and tells the server.
void announceNewFunctions(Screen& city, int playerLevel);

}  // namespace tolvar
