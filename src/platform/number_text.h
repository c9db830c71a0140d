#pragma once

#include <concepts>
#include <string>
#include <string_view>

// Conversions between numbers and text. None of them follows the process locale, which the Java
// VM sets.
namespace kvo {

template <std::integral T>
std::string to_string(T value) {
  return std::to_string(value);
}

/// Up to six significant digits, as a default text stream writes them.
std::string to_string(double value);

inline std::string to_string(std::string text) { return text; }

/// The number that the text begins with after white space: 0 when there is none, the nearest limit
/// when it is out of range. Defined for int, unsigned, long, long long, float and double.
template <typename T>
T from_string(std::string_view text);

template <typename T>
T from_cstring(const char* text) {
  return text ? from_string<T>(text) : T{};
}

}  // namespace kvo
