/*
 * Reads the pixel size that a PNG or JPEG states near its start, without decoding any pixels. The
 * leading bytes pick the format: a PNG has its size at a fixed place, while a JPEG is walked
 * segment by segment up to its first frame header. Bytes that are too short or of another kind
 * give nothing.
 */
#include <algorithm>
#include <cstdint>

#include "engine/graphics/image.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngSizeAt = 16;
constexpr unsigned char kJpegMarker = 0xFF;
constexpr unsigned char kJpegStart = 0xD8;

unsigned bigEndian(std::string_view bytes, std::size_t at, int count) {
  unsigned value = 0;
  for (int index = 0; index < count; ++index) value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
  return value;
}

// Capped, because a stated 0x80000000 or more would turn negative in the cast.
int side(unsigned value) { return static_cast<int>(std::min<unsigned>(value, INT32_MAX)); }

// The frame headers SOF0 to SOF15, without the markers DHT (C4), JPG (C8) and DAC (CC) that share their range.
bool isFrameHeader(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PixelSize> jpegSize(std::string_view bytes) {
  std::size_t place = 2;
  while (place + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[place]) != kJpegMarker) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[place + 1]);
    if (marker == kJpegMarker) {
      ++place;  // fill byte
      continue;
    }
    // The length counts its own two bytes but not the marker's, so a length of 16 moves `place` on
    // by 18.
    const unsigned length = bigEndian(bytes, place + 2, 2);
    if (isFrameHeader(marker)) {
      if (place + 9 > bytes.size()) return std::nullopt;
      // The height comes before the width in a frame header, after one byte of sample precision.
      return PixelSize{side(bigEndian(bytes, place + 7, 2)), side(bigEndian(bytes, place + 5, 2))};
    }
    if (length < 2) return std::nullopt;
    place += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelSize> statedPictureSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) {
    if (bytes.size() < kPngSizeAt + 8) return std::nullopt;
    return PixelSize{side(bigEndian(bytes, kPngSizeAt, 4)), side(bigEndian(bytes, kPngSizeAt + 4, 4))};
  }
  if (bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == kJpegMarker &&
      static_cast<unsigned char>(bytes[1]) == kJpegStart) {
    return jpegSize(bytes);
  }
  return std::nullopt;
}

}  // namespace engine
