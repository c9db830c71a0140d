#pragma once

#include "tests/support/journey.h"

namespace tolvar::test {

/// Where the middle of a tile of the home city is on the screen.
engine::Point cityTilePoint(Journey& journey, int column, int row);

/// Taps the player's first building of a kind; for the wall, the gate.
void selectBuilding(Journey& journey, int id);
/// Selects it and taps its function button.
void openBuilding(Journey& journey, int id);

/// Lets time pass at once, for the sandbox and for the game's copy of its clock.
void skipTime(sandbox::Sandbox& server, int seconds);

/// How many pixels of a round button's normal picture are drawn in the strip along its bottom edge, under the round
/// face, where its words stand: none in a bare button.
int letteringUnderFace(const engine::Node* button);
/// The round buttons of the city and their picture, which shows their words.
void expectButtonWords(Journey& journey, std::initializer_list<const char*> buttons);

}  // namespace tolvar::test
