#pragma once

#include <string_view>

namespace sandbox {

/// Whether the game's fonts can draw every character of a well-formed UTF-8 text: the game shows a character that none
/// of them has as an empty box. True when none of the font files can be read, since nothing can be told then.
bool gameFontsDraw(std::string_view text);

}  // namespace sandbox
