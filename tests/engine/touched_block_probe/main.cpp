// Whether the driver's next texture lands on the pages of a touched block: a property of the system's allocator with
// the game's host settings, which a program built with a sanitizer, whose allocator is its own, could not show. So this
// program keeps the system's allocator in every build, and the engine's tests run it. It exits with the number of
// textures that landed on fresh pages.

#include <malloc.h>

#include <cstdlib>

#include "engine/graphics/touched_block.h"
#include "tests/engine/resident_pages.h"

namespace {

using engine::PixelSize;
using engine::residentShare;
using engine::TouchedBlock;

// What the game's host settings give the allocator: large blocks from the heap, and its top kept up to 64 MB.
constexpr int kHeapBlocksUpTo = 32 << 20;
constexpr int kTopKeptUpTo = 64 << 20;

}  // namespace

// Also when the block was the top of the heap or sat between others.
int main() {
  mallopt(M_MMAP_THRESHOLD, kHeapBlocksUpTo);
  mallopt(M_TRIM_THRESHOLD, kTopKeptUpTo);
  int failures = 0;
  for (const bool betweenOthers : {false, true}) {
    for (const PixelSize size : {PixelSize{4096, 1295}, PixelSize{3072, 2308}}) {
      TouchedBlock block = TouchedBlock::forTexture(size);
      void* after = betweenOthers ? std::malloc(std::size_t{1} << 20) : nullptr;
      // The driver rounds the height up to its tiles, and a few small blocks come and go meanwhile.
      const std::size_t storage = std::size_t{4} * size.width * (size.height + 16);
      block.release();
      void* small = std::malloc(4096);
      void* texture = std::malloc(storage);
      failures += residentShare(texture, storage) < 0.99;
      std::free(texture);
      std::free(small);
      std::free(after);
    }
  }
  return failures;
}
