/*
 * Reads the number at the start of a text with std::from_chars and leaves whatever follows it
 * unread.
 */
#include "engine/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class Number>
Number parse(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  // from_chars accepts a leading minus but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // On overflow from_chars leaves the value at 0, so an integer gets its limit here: "99999999999"
  // as an int gives 2147483647.
  if (std::is_integral_v<Number> && result.ec == std::errc::result_out_of_range) {
    return text.starts_with('-') ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
  }
  return value;
}

}  // namespace

int parseInt(std::string_view text) { return parse<int>(text); }
std::int64_t parseInt64(std::string_view text) { return parse<std::int64_t>(text); }

double parseDouble(std::string_view text) {
  const double value = parse<double>(text);
  // from_chars also reads "inf" and "nan", which become 0 here.
  return std::isfinite(value) ? value : 0;
}

}  // namespace engine
