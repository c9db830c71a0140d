/*
 * Walks UTF-8 text in two ways. Counting and cutting look at one byte's class at a time, while
 * checks, lengths and substrings take sequences off the front of a shrinking view. The conversions
 * to and from UTF-16 go through code points and put U+FFFD in place of what can't be decoded, so
 * they report no failure.
 */
#include "platform/utf8.h"

#include <algorithm>
#include <bit>

namespace kvo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// Takes the next sequence off the text; empty, and nothing taken, when it is broken.
std::string_view takeSequence(std::string_view& text) {
  // The text must not be empty. A continuation byte in front gives length 0, hence an empty view
  // with nothing removed; the bytes after the lead are left for isWhole to check.
  const std::size_t length = utf8_sequence_length(text.front());
  if (length > text.size()) return {};
  const std::string_view sequence = text.substr(0, length);
  text.remove_prefix(length);
  return sequence;
}

bool isWhole(std::string_view sequence) {
  return !sequence.empty() && std::all_of(sequence.begin() + 1, sequence.end(), is_utf8_continuation);
}

bool isSurrogate(char32_t code) { return code >= kHighSurrogate && code < kSurrogateEnd; }

char32_t takeCharacter(std::string_view& text) {
  std::string_view rest = text;
  const std::string_view sequence = takeSequence(rest);
  if (!isWhole(sequence) || sequence.size() > 4) {
    // One byte is dropped, not the announced length, so that the walk picks up again at the next
    // good character.
    text.remove_prefix(1);
    return kReplacement;
  }
  text = rest;
  if (sequence.size() == 1) return sequence[0];
  // The shift leaves the lead byte's payload bits: for E2 82 AC the mask is 0x0F, which gives 2,
  // then 0x82, then 0x20AC.
  char32_t code = sequence[0] & (0x7F >> sequence.size());
  for (const char byte : sequence.substr(1)) code = code << 6 | (byte & 0x3F);
  return code > kLastCharacter || isSurrogate(code) ? kReplacement : code;
}

void appendCharacter(std::string& text, char32_t code) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the continuation bytes: 0x20AC reaches two of the three bounds, so two follow its lead
  // byte E2.
  int following = (code >= 0x80) + (code >= 0x800) + (code >= kSupplementary);
  text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

int startsCharacter(char byte) { return is_utf8_continuation(byte) ? 0 : 1; }

std::string_view cutAt(std::string_view text, int limit, int (*unitsOf)(char)) {
  int units = 0;
  // Continuation bytes add 0, so a limit of 0 or more is passed at a lead byte and the cut falls
  // between characters.
  for (std::size_t index = 0; index < text.size(); ++index) {
    units += unitsOf(text[index]);
    if (units > limit) return text.substr(0, index);
  }
  return text;
}

}  // namespace

int utf8_character_count(std::string_view text) {
  int count = 0;
  for (const char byte : text) count += startsCharacter(byte);
  return count;
}

std::string_view utf8_cut_to_width(std::string_view text, int units) { return cutAt(text, units, utf8_byte_width); }

std::string_view utf8_cut_to_characters(std::string_view text, int count) {
  return cutAt(text, count, startsCharacter);
}

std::size_t utf8_sequence_length(char lead) {
  // The leading one bits give the length: E2 has three, 0x41 none, and a continuation byte exactly
  // one.
  const int ones = std::countl_one(static_cast<unsigned char>(lead));
  return ones == 0 ? 1 : ones == 1 ? 0 : ones;
}

bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    if (!isWhole(takeSequence(text))) return false;
  }
  return true;
}

std::size_t utf8_length(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) {
    if (takeSequence(text).empty()) return 0;
  }
  return count;
}

std::string utf8_substr(std::string_view text, std::size_t start, std::size_t count) {
  std::string result;
  // Written as a difference because start + count could overflow when count is the largest size_t.
  for (std::size_t i = 0; !text.empty() && (i < start || i - start < count); ++i) {
    const std::string_view sequence = takeSequence(text);
    if (sequence.empty()) return {};
    if (i >= start) result += sequence;
  }
  return result;
}

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string result;
  while (!text.empty()) {
    const char32_t code = takeCharacter(text);
    if (code < kSupplementary) {
      result += static_cast<char16_t>(code);
    } else {
      // U+1F600 becomes D83D DE00. The low half needs no subtraction, since the low ten bits of
      // 0x10000 are zero.
      result += static_cast<char16_t>(kHighSurrogate + ((code - kSupplementary) >> 10));
      result += static_cast<char16_t>(kLowSurrogate + (code & 0x3FF));
    }
  }
  return result;
}

std::string utf16_to_utf8(std::u16string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // Past the end 0 stands in, which is no surrogate, so a high half in last place becomes
    // U+FFFD.
    const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
    if (isSurrogate(code) && code < kLowSurrogate && isSurrogate(next) && next >= kLowSurrogate) {
      code = kSupplementary + ((code - kHighSurrogate) << 10) + (next - kLowSurrogate);
      ++i;
    }
    appendCharacter(result, isSurrogate(code) ? kReplacement : code);
  }
  return result;
}

}  // namespace kvo
