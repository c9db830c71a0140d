#pragma once

#include "sandbox/state/world.h"

/// What players start with, and who lives in a fresh world.
namespace sandbox {

/// Gives a new player exactly what the tutorial needs.
void foundCity(World& world, Player& player);

/// Gives a new player what the tutorial would have left them with.
void finishTutorial(World& world, Player& player);

/// Takes a new player past the tutorial to a middle level, with something to see on every screen.
void makeVeteran(World& world, Player& player);

/// Fills a fresh database with the computer players, the first messages and an account that has no password yet.
void populate(World& world, const std::string& demoAccount);

}  // namespace sandbox
