#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The parser builds its tree by recursion and compares siblings in quadratic time, so a file beyond these limits
/// never reaches it. The largest shipped file is a fighter of about 150 KB and 10 levels.
inline constexpr std::size_t kLargestXmlBytes = std::size_t{4} << 20;
inline constexpr int kDeepestXml = 256;

/// How deeply the parser can nest elements when it reads the text, each counted from its '<': never less than it does,
/// whatever the text, as long as the text is UTF-8 without a byte-order mark after its start. One pass over the bytes.
std::size_t deepestXmlNesting(std::string_view text);

/// Why the text must not be parsed as XML ("is nested deeper than ..."), or nothing when it may: too large, not UTF-8
/// (the parser steps over a lead byte's whole length, whatever follows), a byte-order mark after the start (which the
/// parser reads as a blank in one encoding and as a letter in another), or nested deeper than the limit.
std::optional<std::string> xmlRefusal(std::string_view text);

}  // namespace engine
