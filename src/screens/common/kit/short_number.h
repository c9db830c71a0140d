#pragma once

#include <string>

namespace tolvar {

/// A large number in the fewest digits: 9999, then "1.23" and the language's unit of ten thousand, then of a hundred
/// million. The digits after the point are cut, not rounded.
std::string shortNumberText(int value);

}  // namespace tolvar
