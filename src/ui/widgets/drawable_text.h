#pragma once

#include <string>
#include <string_view>

namespace tolvar {

/// The characters of `text` that the font cannot draw, each once, in the order they first appear.
std::u32string undrawableCharacters(std::string_view text, const std::string& fontName = {});

/// Names each character so that a player can find it even where it shows as a box: "“😀” (U+1F600)", joined by ", ".
std::string describeCharacters(std::u32string_view characters);

}  // namespace tolvar
