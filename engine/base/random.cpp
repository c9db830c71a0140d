/*
 * Forwards to a process-wide source when one is set, else to `lrand48`; seeding affects only the
 * latter.
 */
#include "engine/base/random.h"

#include <cstdlib>

namespace engine {
namespace {

std::function<long()> randomSource;

}  // namespace

long nextRandom() { return randomSource ? randomSource() : lrand48(); }
void seedRandom(long seed) { srand48(seed); }
void setRandomSource(std::function<long()> source) { randomSource = std::move(source); }

}  // namespace engine
