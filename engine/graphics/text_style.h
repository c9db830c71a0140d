#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The one font name besides the default font's that the engine knows.
inline constexpr const char* kBoldFont = "Caladea Bold";

/// How a text is set in an outline font.
struct TextStyle {
  std::string fontName;  ///< empty or unknown: the default font
  float fontSize = 20;
  Size box;  ///< a width of 0 never wraps; a height of 0 fits the lines
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
};

}  // namespace engine
