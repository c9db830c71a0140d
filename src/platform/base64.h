#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace updater {

/// Three bytes for every complete group of four characters. Padding and foreign characters count as
/// zero, so a padded text ends in zero bytes.
std::string base64Decode_E(std::string_view text);

std::string base64Encode(std::string_view bytes);

/// A copy of the text; null for null.
std::unique_ptr<char[]> strDup(const char* text);

/// A buffer that could hold the text and its terminator; null for null.
std::unique_ptr<char[]> strDupSize(const char* text);

}  // namespace updater
