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

/// Why the text must not be parsed as XML ("is nested deeper than ..."), or nothing when it may. Counts the depth of
/// elements with one pass over the bytes, skipping comments, sections of characters, declarations and quoted values.
std::optional<std::string> xmlRefusal(std::string_view text);

}  // namespace engine
