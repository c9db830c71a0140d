#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The one font name besides the default font's that the engine knows.
inline constexpr const char* kBoldFont = "Caladea Bold";
/// The files of the default font, of the bold one, and of the one that the text draws from whatever those two lack.
inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/crosextra/Caladea-Regular.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf";
inline constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// How a text is set in an outline font.
struct TextStyle {
  std::string fontName;  ///< empty or unknown: the default font
  float fontSize = 20;
  Size box;  ///< a width of 0 never wraps; a height of 0 fits the lines
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
};

}  // namespace engine
