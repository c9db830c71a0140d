#pragma once

#include <functional>

namespace engine {

/// The next `lrand48`, 0 to 2^31 - 1: the source of every random choice of the game.
long nextRandom();
void seedRandom(long seed);
/// For tests. An empty function brings the system's generator back.
void setRandomSource(std::function<long()> source);

}  // namespace engine
