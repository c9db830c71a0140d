#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/text_style.h"

namespace engine {

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

struct TextLine {
  std::u32string text;
  float width = 0;
};

/// A text broken into lines.
struct TextLines {
  std::vector<TextLine> lines;
  float width = 0;
  bool splitsWord = false;  ///< a word was wider than the limit
};

/// Breaks at line feeds and, when `maxWidth` is above 0, at spaces and between CJK characters.
TextLines breakLines(std::string_view text, float maxWidth, const std::function<float(char32_t)>& advance);

/// The share of the spare width that goes to the left of a line.
float leftShare(HAlign align);

/// A text set in an outline font, in design points.
struct TextLayout : TextLines {
  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style);

  float lineHeight = 0;
  Size size;         ///< the box, or the lines' extent where the box leaves it open
  Rect extent;       ///< of the lines kept, within `size`, y up
  bool cut = false;  ///< lines that the box had no room for were dropped
};

}  // namespace engine
