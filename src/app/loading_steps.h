// The work of the loading screen that needs no server.
#pragma once

#include <cstddef>

namespace tolvar {

// Each does one frame's share of its stage. It answers true for the one step that follows the last share.
bool loadCitySheet(std::size_t step);
bool preloadFightContent(std::size_t step);

/// Whether the three tables that decide fights are, byte for byte, the ones that the settings expect.
bool areFightTablesUnchanged();

}  // namespace tolvar
