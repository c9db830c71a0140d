#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Each reads the number that the text begins with, after any blanks, whatever the locale; 0 when there is none.
// An integer too large for its type gives that type's limit.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
double parseDouble(std::string_view text);
inline float parseFloat(std::string_view text) { return static_cast<float>(parseDouble(text)); }

}  // namespace engine
