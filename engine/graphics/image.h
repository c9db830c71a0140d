#pragma once

#include <cstdint>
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

/// Pixels in memory: RGBA bytes with straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Image filled(PixelSize size, Color4 color);
  /// Decodes PNG or JPEG bytes whose sides are at most kLargestPictureSide.
  static std::optional<Image> decode(std::string_view bytes);

  bool empty() const { return pixels.empty(); }
  Color4 pixelAt(int x, int y) const;
  bool savePng(const std::string& path) const;
};

}  // namespace engine
