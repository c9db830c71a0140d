#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvo {

/// The texts between pairs of double quotes, in order. There is no escape, and an unpaired last
/// quote adds nothing.
std::vector<std::string> quotedTexts(std::string_view text);

/// The first of `quotedTexts`, or the empty text.
std::string firstQuotedText(std::string_view text);

/// The pieces between separators, untrimmed; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace kvo
