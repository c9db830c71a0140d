/*
 * Turns UTF-8 text into measured lines and places them in a box. The `TextLayout` constructor has
 * `breakLines` decode the text, clean it and pass each paragraph to `breakParagraph`, which
 * appends to one shared `TextLines`. Widths come from the caller's `advance`, so breaking itself
 * needs no font. The constructor then drops lines that overflow the box's height and aligns the
 * rest.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/fonts.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstCjk = 0x2E80;
// Keeps a text that was measured on its own from wrapping in a box of exactly that width.
constexpr float kWidthTolerance = 0.01F;

// Refusing a break before a space keeps a run of spaces at the end of the upper line, where
// `breakParagraph` trims it.
bool canBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。！），：；？";
  if (after == ' ' || kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before == '-' || before >= kFirstCjk || after >= kFirstCjk;
}

// Appends at least one line, so an empty paragraph still takes up a line. With advances of 10 and
// a `maxWidth` of 30, "ab cd" overflows at "c", goes back to the break at 3 and gives "ab" and
// "cd".
void breakParagraph(std::u32string_view rest, float maxWidth, const std::function<float(char32_t)>& advance,
                    TextLines& result) {
  do {
    std::size_t length = 0;
    std::size_t lastBreak = 0;
    for (float width = 0; length < rest.size(); ++length) {
      if (length > 0 && canBreakBetween(rest[length - 1], rest[length])) lastBreak = length;
      width += advance(rest[length]);
      // A space may overhang the limit, and the first character is taken however wide it is, or
      // the outer loop would never advance.
      if (maxWidth > 0 && width > maxWidth + kWidthTolerance && length > 0 && rest[length] != ' ') {
        result.splitsWord |= lastBreak == 0;
        if (lastBreak > 0) length = lastBreak;
        break;
      }
    }
    TextLine line{std::u32string(rest.substr(0, length))};
    rest.remove_prefix(length);
    while (!rest.empty() && line.text.ends_with(U' ')) line.text.pop_back();
    for (const char32_t character : line.text) line.width += advance(character);
    result.width = std::max(result.width, line.width);
    result.lines.push_back(std::move(line));
  } while (!rest.empty());
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string result;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The count of leading ones is 0 for ASCII, 1 for a stray continuation byte and otherwise the
    // sequence's length: E4 B8 AD has 3 and gives 0x4E2D.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int missing = length - 1;
    for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
      character = character << 6 | (text[at++] & 0x3F);
    }
    result += length == 1 || length > 4 || missing > 0 || character > 0x10FFFF ? kReplacement : character;
  }
  return result;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) {
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte: for two followers 0xFF80 becomes 0x3FE0, thus the lead mark
    // 0xE0.
    result += static_cast<char>((followers > 0 ? 0xFF80 >> followers : 0) | character >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) result += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return result;
}

TextLines breakLines(std::string_view text, float maxWidth, const std::function<float(char32_t)>& advance) {
  TextLines result;
  std::u32string characters = decodeUtf8(text);
  // Must precede the erasing, which would otherwise remove tabs and join the words around them.
  std::replace(characters.begin(), characters.end(), U'\t', U' ');
  std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    breakParagraph(rest.substr(0, end), maxWidth, advance, result);
    // Steps over the line feed if there is one. A final feed adds no line, while "a\n\nb" gives
    // three.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return result;
}

float leftShare(HAlign align) { return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5F : 1; }

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : TextLines(
          breakLines(text, style.box.width,
                     [&](char32_t character) { return fonts::advance(style.fontName, character) * style.fontSize; })),
      lineHeight(fonts::lineHeight(style.fontName) * style.fontSize) {
  const auto height = [this] { return lineHeight * static_cast<float>(lines.size()); };
  if (style.box.height > 0) {
    // The space above and below the letters may stick out of the box.
    const float room = style.box.height + lineHeight - style.fontSize;
    // Compared before the loop shrinks `lines`, and with it `height()`. For a box of 44, a font
    // size of 20 and a line height of 24, the room is 48, so two lines stay.
    cut = height() > room + kWidthTolerance;
    while (lines.size() > 1 && height() > room + kWidthTolerance) lines.pop_back();
  }
  size = {style.box.width > 0 ? style.box.width : width, style.box.height > 0 ? style.box.height : height()};
  const float belowShare = style.vAlign == VAlign::Top ? 1 : style.vAlign == VAlign::Center ? 0.5F : 0;
  extent = {(size.width - width) * leftShare(style.hAlign), (size.height - height()) * belowShare, width, height()};
}

}  // namespace engine
