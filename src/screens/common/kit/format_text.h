#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace tolvar {

/// What `formatText` makes of a placeholder for which no argument is left.
enum class Surplus { Keep, Zero };

/// A number or a text to fill a placeholder with.
struct FormatArgument {
  template <class Number>
  requires std::is_integral_v<Number> FormatArgument(Number number) : text(std::to_string(number)) {}
  FormatArgument(std::string words) : text(std::move(words)) {}
  FormatArgument(const char* words) : text(words) {}

  std::string text;
};

/// Fills each %d and %s with the next argument, whatever its type, and turns %% into %. Everything else stays as it is.
/// Language texts can be replaced by the updater, so none may ever reach printf.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       Surplus surplus = Surplus::Keep);

/// "1:5:9": hours, minutes and seconds without leading zeros; a negative time counts as 0.
std::string countdownText(int seconds);

/// A table's text for a plain label: each backslash and "n" becomes a line break.
std::string withLineBreaks(std::string text);

/// "3/5".
std::string ratioText(long long part, long long whole);

}  // namespace tolvar
