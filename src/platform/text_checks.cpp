/*
 * Checks the shape of an address in one pass, remembering only the previous character and what the
 * domain has shown so far.
 */
#include "platform/text_checks.h"

namespace kvo {

bool is_valid_email(std::string_view text) {
  constexpr std::string_view kJoiners = "-._@";
  bool inDomain = false;
  bool domainHasDot = false;
  char previous = '\0';
  for (const char character : text) {
    if (!is_ascii_alphanumeric(character)) {
      if (kJoiners.find(character) == kJoiners.npos) return false;
      // The initial '\0' is not alphanumeric, so a leading joiner fails here, as does the second
      // dot of "a..b".
      if (!is_ascii_alphanumeric(previous)) return false;
      if (inDomain && (character == '@' || character == '_')) return false;
      domainHasDot |= inDomain && character == '.';
      inDomain |= character == '@';
    }
    previous = character;
  }
  return domainHasDot && is_ascii_alpha(previous);
}

}  // namespace kvo
