#include "engine/graphics/touched_block.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/graphics/image.h"

namespace engine {
namespace {

// The driver rounds a texture's height up to whole tiles of rows.
constexpr std::size_t kTileRows = 64;
// Room for the heap's own alignment and for the small blocks that other threads may take from it meanwhile.
constexpr std::size_t kSlackBytes = std::size_t{1} << 20;
// The allocator maps blocks of this size and more on their own and unmaps them when freed (its largest threshold,
// which host/memory_settings sets): such a block would leave nothing touched behind.
constexpr std::size_t kLargestBlockBytes = (std::size_t{32} << 20) - (std::size_t{64} << 10);

std::atomic<int> blocksHeld{0};
std::atomic<bool> inTheHeap{true};
std::atomic<std::int64_t> longestGiveBackMicroseconds{0};
std::atomic<int> givenBack{0};

#ifdef __GLIBC__
// The allocator's own thresholds, which a process that the host did not set up keeps: blocks from 128 KiB on are
// mapped on their own and unmapped when freed, and the heap's top is given back beyond as much.
constexpr int kOwnThresholdBytes = 128 << 10;

int thresholdFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value) return kOwnThresholdBytes;
  char* end = nullptr;
  const long bytes = std::strtol(value, &end, 10);
  return end != value && *end == '\0' && bytes > 0 && bytes <= INT32_MAX ? static_cast<int>(bytes) : kOwnThresholdBytes;
}

/// With textures in the heap, the thresholds that the process started with (host/memory_settings gives them); with a
/// graphics card the allocator's own, for no texture lands on what the heap keeps and no worker gives it back.
void setHeapThresholds(bool inHeap) {
  mallopt(M_MMAP_THRESHOLD, inHeap ? thresholdFrom("MALLOC_MMAP_THRESHOLD_") : kOwnThresholdBytes);
  mallopt(M_TRIM_THRESHOLD, inHeap ? thresholdFrom("MALLOC_TRIM_THRESHOLD_") : kOwnThresholdBytes);
}
#endif

std::size_t blockBytes(PixelSize size) {
  const std::size_t rowBytes = std::size_t{Image::kPixelBytes} * static_cast<std::size_t>(size.width);
  return rowBytes * (static_cast<std::size_t>(size.height) + kTileRows) + kSlackBytes;
}

}  // namespace

void setTexturesInHeap(bool inHeap) {
  if (inTheHeap.exchange(inHeap) == inHeap) return;
#ifdef __GLIBC__
  setHeapThresholds(inHeap);
#endif
}

bool texturesInHeap() { return inTheHeap.load(); }

void giveBackFreedPages() {
#ifdef __GLIBC__
  if (!texturesInHeap()) return;
  const auto start = std::chrono::steady_clock::now();
  malloc_trim(0);
  givenBack.fetch_add(1);
  const auto held = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::int64_t longest = longestGiveBackMicroseconds.load();
  while (held.count() > longest && !longestGiveBackMicroseconds.compare_exchange_weak(longest, held.count())) {
  }
#endif
}

double longestGiveBackMilliseconds() { return static_cast<double>(longestGiveBackMicroseconds.load()) / 1e3; }

int givingsBack() { return givenBack.load(); }

TouchedBlock& TouchedBlock::operator=(TouchedBlock&& other) noexcept {
  if (this != &other) {
    release();
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void TouchedBlock::release() {
  if (!bytes_) return;
  std::free(std::exchange(bytes_, nullptr));
  size_ = 0;
  blocksHeld.fetch_sub(1, std::memory_order_relaxed);
}

int TouchedBlock::held() { return blocksHeld.load(std::memory_order_relaxed); }

bool TouchedBlock::suits(PixelSize size) {
  return size.width > 0 && size.height > 0 && isLargePicture(size) && blockBytes(size) < kLargestBlockBytes;
}

TouchedBlock TouchedBlock::forTexture(PixelSize size) {
  TouchedBlock block;
  if (!suits(size)) return block;
  const std::size_t bytes = blockBytes(size);
  block.bytes_ = static_cast<std::byte*>(std::malloc(bytes));
  if (!block.bytes_) return block;
  block.size_ = bytes;
  blocksHeld.fetch_add(1, std::memory_order_relaxed);
  // A volatile write to each page, which the compiler may not drop for a block that is only freed afterwards.
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* const bytesToTouch = reinterpret_cast<volatile unsigned char*>(block.bytes_);
  for (std::size_t at = 0; at < bytes; at += page) bytesToTouch[at] = 0;
  return block;
}

}  // namespace engine
