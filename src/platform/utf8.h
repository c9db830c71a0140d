#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kvo {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool is_utf8_continuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Display units: an ASCII character counts 1, any other 2 at its lead byte.
constexpr int utf8_byte_width(char byte) { return (byte & 0x80) == 0 ? 1 : is_utf8_continuation(byte) ? 0 : 2; }
constexpr int utf8_display_width(std::string_view text) {
  int width = 0;
  for (const char byte : text) width += utf8_byte_width(byte);
  return width;
}

/// Counting and cutting by byte class alone, which is safe on broken text. A cut keeps the longest beginning, in whole
/// characters, that is within the limit.
int utf8_character_count(std::string_view text);
std::string_view utf8_cut_to_width(std::string_view text, int units);
std::string_view utf8_cut_to_characters(std::string_view text, int count);

/// The length, 1 to 8, that a lead byte announces; 0 for a continuation byte.
std::size_t utf8_sequence_length(char lead);

/// Whether the text is made of whole sequences. Overlong forms and surrogates are not examined.
bool is_utf8(std::string_view text);
inline bool is_utf8(const char* text, std::size_t length) { return is_utf8({text, length}); }

/// The number of sequences; 0 when a lead byte is missing or the last sequence is cut off.
std::size_t utf8_length(std::string_view text);
inline std::size_t utf8_length(const char* text, std::size_t length) { return utf8_length({text, length}); }

/// Up to `count` sequences after the first `start`; empty when the walk meets a broken one.
std::string utf8_substr(std::string_view text, std::size_t start, std::size_t count);
inline std::string utf8_substr(const char* text, std::size_t length, std::size_t start, std::size_t count) {
  return utf8_substr({text, length}, start, count);
}

/// Conversions for Java's strings. Whatever is not a character becomes U+FFFD.
std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);

}  // namespace kvo
