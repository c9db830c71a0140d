#include <algorithm>
#include <mutex>

#include "engine/graphics/image.h"

namespace engine {
namespace {

// Enough for the next backdrop in the largest window it is baked for: each buffer kept added about 4 MB to the peak
// resident memory of the tutorial. Larger pictures are rare, and keeping their buffers would only raise it more.
constexpr std::size_t kMostKept = 1;
constexpr std::size_t kLargestKeptBytes = std::size_t{1600} * 960 * Image::kPixelBytes;
// Smaller buffers come from the allocator's heaps, where they cost nothing to make.
constexpr std::size_t kSmallestKeptBytes = std::size_t{256} << 10;

struct Pool {
  std::mutex mutex;
  std::vector<PixelBytes> kept;
};

Pool& pool() {
  static auto* const instance = new Pool;
  return *instance;
}

}  // namespace

Image Image::unset(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) return {};
  const std::size_t bytes = std::size_t{kPixelBytes} * size.width * size.height;
  Image image{.width = size.width, .height = size.height};
  if (bytes >= kSmallestKeptBytes && bytes <= kLargestKeptBytes) {
    const std::lock_guard lock(pool().mutex);
    auto& kept = pool().kept;
    // The smallest that is large enough, so that a large one stays for a large picture.
    const auto best = std::ranges::min_element(
        kept, {}, [&](const PixelBytes& buffer) { return buffer.capacity() >= bytes ? buffer.capacity() : SIZE_MAX; });
    if (best != kept.end() && best->capacity() >= bytes) {
      image.pixels = std::move(*best);
      kept.erase(best);
    }
  }
  image.pixels.resize(bytes);
  return image;
}

void reusePixels(Image image) {
  PixelBytes& buffer = image.pixels;
  if (buffer.capacity() < kSmallestKeptBytes || buffer.capacity() > kLargestKeptBytes) return;
  buffer.clear();
  const std::lock_guard lock(pool().mutex);
  auto& kept = pool().kept;
  kept.push_back(std::move(buffer));
  // The oldest goes first.
  if (kept.size() > kMostKept) kept.erase(kept.begin());
}

}  // namespace engine
