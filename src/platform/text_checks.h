#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kvo {

/// A class of ASCII characters, callable on one character or on every byte of a text.
struct AsciiClass {
  bool (*contains)(unsigned char);

  constexpr bool operator()(char character) const { return contains(character); }
  constexpr bool operator()(std::string_view text) const { return std::all_of(text.begin(), text.end(), contains); }
  constexpr bool operator()(const char* text, std::size_t length) const {
    return (*this)(std::string_view(text, length));
  }
};

inline constexpr AsciiClass is_ascii{[](unsigned char c) { return c < 128; }};
inline constexpr AsciiClass is_ascii_printable{[](unsigned char c) { return c >= 32 && c < 127; }};
inline constexpr AsciiClass is_ascii_control{[](unsigned char c) { return c < 32 || c == 127; }};
inline constexpr AsciiClass is_ascii_alpha_upper{[](unsigned char c) { return c >= 'A' && c <= 'Z'; }};
inline constexpr AsciiClass is_ascii_alpha_lower{[](unsigned char c) { return c >= 'a' && c <= 'z'; }};
inline constexpr AsciiClass is_ascii_numeric{[](unsigned char c) { return c >= '0' && c <= '9'; }};
inline constexpr AsciiClass is_ascii_alpha{
    [](unsigned char c) { return is_ascii_alpha_upper(c) || is_ascii_alpha_lower(c); }};
inline constexpr AsciiClass is_ascii_alphanumeric{
    [](unsigned char c) { return is_ascii_alpha(c) || is_ascii_numeric(c); }};

/// Letters and digits joined by single "-", ".", "_" and one "@", with a dot and no "_" in the
/// domain and a letter at the end.
bool is_valid_email(std::string_view text);
inline bool is_valid_email(const char* text, std::size_t length) { return is_valid_email({text, length}); }

}  // namespace kvo
