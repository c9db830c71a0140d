/*
 * Converts between bytes and base64 text by packing a group into one integer and cutting it apart
 * again, and copies C strings into owned buffers.
 */
#include "platform/base64.h"

#include <cstring>

namespace updater {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64Decode_E(std::string_view text) {
  std::string bytes;
  for (; text.size() >= 4; text.remove_prefix(4)) {
    std::size_t group = 0;
    for (const char character : text.substr(0, 4)) {
      const std::size_t value = kAlphabet.find(character);
      group = group << 6 | (value == kAlphabet.npos ? 0 : value);
    }
    // "TWFu" has the values 19, 22, 5 and 46, which join to 0x4D616E and come out as "Man".
    for (const int shift : {16, 8, 0}) bytes += static_cast<char>(group >> shift);
  }
  return bytes;
}

std::string base64Encode(std::string_view bytes) {
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view chunk = bytes.substr(start, 3);
    std::size_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      // Without the cast a byte above 127 could be sign-extended and overwrite the bytes already
      // in the group.
      group = group << 8 | (i < chunk.size() ? static_cast<unsigned char>(chunk[i]) : 0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // A chunk of n bytes fills n + 1 characters: "M" alone becomes "TQ==".
      text += i <= chunk.size() ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
    }
  }
  return text;
}

std::unique_ptr<char[]> strDup(const char* text) {
  std::unique_ptr<char[]> copy = strDupSize(text);
  if (copy) std::memcpy(copy.get(), text, std::strlen(text) + 1);
  return copy;
}

std::unique_ptr<char[]> strDupSize(const char* text) {
  return text ? std::make_unique<char[]>(std::strlen(text) + 1) : nullptr;
}

}  // namespace updater
