/*
 * Plain 8-bit colour values that start as opaque white and compare channel by channel. The named
 * colours are compile-time constants and carry no alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A tint or a text colour.
struct Color3 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color3&) const = default;
};

/// A colour with straight alpha.
struct Color4 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  // Straight alpha leaves r, g and b unscaled: half-transparent red is 255, 0, 0, 128.
  std::uint8_t a = 255;

  constexpr bool operator==(const Color4&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};

}  // namespace engine
