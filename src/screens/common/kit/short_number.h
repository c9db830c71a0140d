#pragma once

#include <string>

namespace tolvar {

/// A large number as a list of gains shows it: 9999, then "1.23" and the language's unit of ten thousand, then of a
/// hundred million.
std::string shortNumberText(int value);

}  // namespace tolvar
