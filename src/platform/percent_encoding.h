#pragma once

#include <string>
#include <string_view>

namespace kvo {

/// The two lower-case hexadecimal digits of a byte.
std::string char2hex(char byte);

/// The text with every byte for which `mustEncode` holds written as "%" and `char2hex`.
std::string percentEncode(std::string_view text, bool (*mustEncode)(char));

/// The game services' encoding: only letters, digits and ! ' ( ) * ~ stay as they are.
std::string urlencode(std::string_view text);

}  // namespace kvo
