/*
 * Turns texts such as "{x,y}" and "{{x,y},{w,h}}" into points, sizes and rectangles: one scanner
 * walks text and pattern together, and its numbers are taken in the order it met them.
 */
#include "engine/base/geometry.h"

#include <array>

#include "engine/base/numbers.h"

namespace engine {
namespace {

// Matches the text against a pattern of braces and commas in which '#' stands for a number.
std::array<float, 4> scan(std::string_view text, std::string_view pattern) {
  std::array<float, 4> numbers{};
  std::size_t count = 0;
  for (const char expected : pattern) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (expected == '#') {
      const std::size_t end = text.find_first_of("{,}");
      // An empty number, as in "{,5}", or one with no brace or comma after it fails the whole
      // text. Numbers read before it are dropped too, so the result is never half filled.
      if (end == 0 || end == std::string_view::npos) return {};
      numbers[count++] = parseFloat(text.substr(0, end));
      text.remove_prefix(end);
    } else {
      if (!text.starts_with(expected)) return {};
      text.remove_prefix(1);
    }
  }
  return numbers;
}

}  // namespace

Point pointFromString(std::string_view text) {
  const auto numbers = scan(text, "{#,#}");
  return {numbers[0], numbers[1]};
}

Size sizeFromString(std::string_view text) {
  const Point point = pointFromString(text);
  return {point.x, point.y};
}

Rect rectFromString(std::string_view text) {
  const auto numbers = scan(text, "{{#,#},{#,#}}");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace engine
