#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

/// The longest side of a texture that every renderer takes. A picture beyond it is refused before it is decoded, so
/// that a small file cannot take gigabytes.
inline constexpr int kLargestPictureSide = 8192;

/// The size that the header of PNG or JPEG bytes states, or nothing when there is no such header.
std::optional<PixelSize> statedPictureSize(std::string_view bytes);

/// Leaves the bytes of a grown vector unset, for buffers that a decoder or a fill writes whole: setting megabytes to
/// zero first costs a third of a decode.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  using std::allocator<T>::allocator;
  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};
using PixelBytes = std::vector<std::uint8_t, UnsetAllocator<std::uint8_t>>;

/// Pixels in memory: RGBA bytes with straight alpha, top row first.
struct Image {
  static constexpr int kPixelBytes = 4;

  int width = 0;
  int height = 0;
  PixelBytes pixels;

  static Image filled(PixelSize size, Color4 color);
  /// Pixels whose bytes are all to be written by the caller, in a buffer that a picture uploaded earlier may have
  /// given back.
  static Image unset(PixelSize size);
  /// Decodes PNG or JPEG bytes whose sides are at most kLargestPictureSide.
  static std::optional<Image> decode(std::string_view bytes);

  bool empty() const { return pixels.empty(); }
  Color4 pixelAt(int x, int y) const;
  bool savePng(const std::string& path) const;
};

/// Gives a buffer of pixels whose texture is on the device, for `Image::unset` to use again: a backdrop's buffer is
/// several megabytes, which the allocator would otherwise map and fault in anew for every picture. For any thread.
void reusePixels(Image image);

}  // namespace engine
