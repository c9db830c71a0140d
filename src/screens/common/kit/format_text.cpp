/*
 * Fills text patterns at run time; the countdown and ratio texts are built on the same formatter.
 */
#include "screens/common/kit/format_text.h"

#include <algorithm>

namespace tolvar {

std::string formatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments, Surplus surplus) {
  std::string result;
  const FormatArgument* next = arguments.begin();
  while (!pattern.empty()) {
    const std::string_view head = pattern.substr(0, 2);
    const bool placeholder = head == "%d" || head == "%s";
    // Both placeholders take the next argument, whatever its type.
    if (placeholder && next != arguments.end()) {
      result += next++->text;
    } else if (placeholder) {
      // With the one argument 5, "%d/%d" gives "5/0" under Surplus::Zero and "5/%d" otherwise.
      result += surplus == Surplus::Zero ? "0" : head;
    } else {
      result += head.front();
    }
    // "%%" has added one percent sign and is skipped whole.
    pattern.remove_prefix(placeholder || head == "%%" ? 2 : 1);
  }
  return result;
}

std::string countdownText(int seconds) {
  seconds = std::max(seconds, 0);
  // 3725 s give 1:2:5.
  return formatText("%d:%d:%d", {seconds / 3600, seconds / 60 % 60, seconds % 60});
}

std::string ratioText(long long part, long long whole) { return formatText("%d/%d", {part, whole}); }

std::string withLineBreaks(std::string text) {
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace tolvar
