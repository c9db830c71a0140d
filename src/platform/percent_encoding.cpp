#include "platform/percent_encoding.h"

#include "platform/text_checks.h"

namespace kvo {

std::string char2hex(char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[byte >> 4 & 0xF], kDigits[byte & 0xF]};
}

std::string percentEncode(std::string_view text, bool (*mustEncode)(char)) {
  std::string result;
  for (const char byte : text) {
    result += mustEncode(byte) ? '%' : byte;
    if (mustEncode(byte)) result += char2hex(byte);
  }
  return result;
}

std::string urlencode(std::string_view text) {
  return percentEncode(text, [](char byte) {
    constexpr std::string_view kKept = "!'()*~";
    return !is_ascii_alphanumeric(byte) && kKept.find(byte) == kKept.npos;
  });
}

}  // namespace kvo
