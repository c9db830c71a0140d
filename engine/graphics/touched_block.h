#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/geometry.h"

namespace engine {

/// Whether making a texture of this size takes much of a frame on a software driver.
inline bool isLargePicture(PixelSize size) {
  constexpr long kLargePixels = 1'000'000;
  return static_cast<long>(size.width) * size.height >= kLargePixels;
}

/// Whether the driver makes its textures in the process's own heap, as a software driver does. Only there does a
/// touched block spare a frame anything, or giving the heap's freed pages back keep the memory down: a graphics card
/// holds its textures in its own memory. The window tells it as it opens; until then it is taken to be so. On a
/// graphics card the allocator maps large blocks on their own again, so that freed pictures go back to the system at
/// once.
void setTexturesInHeap(bool inHeap);
bool texturesInHeap();

/// Gives the heap's freed pages back to the system when textures come from the heap, and nothing otherwise. Every
/// thread that allocates waits meanwhile, for there is one heap; call it off the drawing thread.
void giveBackFreedPages();
/// The longest that one giving back has held the heap so far, in milliseconds, and how many there were.
double longestGiveBackMilliseconds();
int givingsBack();

/// Memory whose pages a worker has touched, for the device's next large texture to land on. A software driver writes
/// the whole of a new texture at once, and on fresh memory nearly all of that time is page faults: some 14 ms of the
/// frame for 20 MB, against 2 ms on touched memory. Freed right before the texture is made, the block is what the
/// allocator gives the driver, provided large blocks come from the one heap that every thread shares and stay in it
/// once freed (host/memory_settings sets this up for the game's process). Only where `texturesInHeap()`.
class TouchedBlock {
 public:
  TouchedBlock() = default;
  TouchedBlock(TouchedBlock&& other) noexcept : bytes_(std::exchange(other.bytes_, nullptr)), size_(other.size_) {}
  TouchedBlock& operator=(TouchedBlock&& other) noexcept;
  ~TouchedBlock() { release(); }

  /// Whether a texture of this size is large enough to gain from a block and small enough for the heap to hold one.
  static bool suits(PixelSize size);
  /// Room for the driver's storage of such a texture, with each page touched by the calling thread. Empty for a size
  /// that does not suit.
  static TouchedBlock forTexture(PixelSize size);
  /// How many blocks are held on any thread: each is as large as a texture, so the worker makes one at a time.
  static int held();

  bool empty() const { return !bytes_; }
  std::size_t size() const { return size_; }
  const std::byte* data() const { return bytes_; }
  /// Gives the block back to the allocator, just before the texture is made.
  void release();

 private:
  std::byte* bytes_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
