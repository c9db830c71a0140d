#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory: RGBA bytes with straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Image filled(PixelSize size, Color4 color);
  /// Decodes PNG or JPEG bytes.
  static std::optional<Image> decode(std::string_view bytes);

  bool empty() const { return pixels.empty(); }
  Color4 pixelAt(int x, int y) const;
  bool savePng(const std::string& path) const;
};

}  // namespace engine
