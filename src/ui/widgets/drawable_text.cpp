/*
 * Finds the characters of a text that a font cannot draw, and turns such a list into words for a
 * message.
 */
#include "ui/widgets/drawable_text.h"

#include <cstdio>

#include "engine/graphics/fonts.h"
#include "engine/graphics/text_layout.h"

namespace tolvar {

std::u32string undrawableCharacters(std::string_view text, const std::string& fontName) {
  std::u32string missing;
  for (const char32_t character : engine::decodeUtf8(text)) {
    // Control characters are reported without asking the font, so a line break in the text is
    // listed too.
    const bool control = character < U' ' || character == U'\x7F';
    if ((control || !engine::fonts::canDraw(fontName, character)) && missing.find(character) == missing.npos)
      missing += character;
  }
  return missing;
}

std::string describeCharacters(std::u32string_view characters) {
  std::string names;
  for (const char32_t character : characters) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    const bool control = character < U' ' || character == U'\x7F';
    if (!names.empty()) names += ", ";
    // A control character is named by its code alone, as U+000A for a line feed, since printing it
    // could break up the message.
    names += control ? std::string(code) : "\u201C" + engine::encodeUtf8({&character, 1}) + "\u201D (" + code + ")";
  }
  return names;
}

}  // namespace tolvar
