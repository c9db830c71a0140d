#include "screens/common/models/account_checks.h"

#include <sodium.h>

#include <algorithm>

#include "engine/base/random.h"

namespace tolvar {
namespace {

bool isMadeOf(std::string_view text, std::string_view signs) {
  return std::ranges::all_of(text, [signs](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || signs.find(c) != signs.npos;
  });
}

// The domain's dot is the first one after the '@': dots in the local part, as in first.last@example.org, are fine.
bool hasEmailShape(std::string_view text) {
  const std::size_t at = text.find('@');
  if (text.size() <= 5 || at == text.npos || at == 0) return false;
  const std::size_t dot = text.find('.', at);
  return dot != text.npos && dot > at + 1 && dot < text.size() - 1;
}

int firstFailure(std::string_view text, std::initializer_list<bool> furtherChecks) {
  if (text.empty()) return 1;
  if (AccountChecks::checkIsContainChineseChar(text)) return 2;
  const auto failed = std::ranges::find(furtherChecks, false);
  return failed == furtherChecks.end() ? 0 : 3 + static_cast<int>(failed - furtherChecks.begin());
}

}  // namespace

bool AccountChecks::checkIsContainChineseChar(Bytes text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c >= 0xC0; });
}

bool AccountChecks::checkLengthIsAllow(Bytes text, std::size_t min, std::size_t max) {
  return text.size() >= min && text.size() <= max;
}

bool AccountChecks::checkUserNameFirstCharacter(Bytes text) {
  return !text.empty() && isMadeOf(text.substr(0, 1), "_");
}
bool AccountChecks::checkUserNameOtherCharacter(Bytes text) { return text.empty() || isMadeOf(text.substr(1), "_@."); }
bool AccountChecks::checkPasswordAllCharacter(Bytes text) { return isMadeOf(text, "_!#$%&*.~"); }

int AccountChecks::checkUserNameFormat(Bytes text, std::size_t min, std::size_t max) {
  return firstFailure(
      text, {checkUserNameFirstCharacter(text), checkUserNameOtherCharacter(text), checkLengthIsAllow(text, min, max)});
}

int AccountChecks::checkPasswordFormat(Bytes text, std::size_t min, std::size_t max) {
  return firstFailure(text, {checkPasswordAllCharacter(text), checkLengthIsAllow(text, min, max)});
}

int AccountChecks::checkEmailFormat(Bytes text, std::size_t min, std::size_t max) {
  return firstFailure(text, {hasEmailShape(text), checkLengthIsAllow(text, min, max)});
}

int AccountChecks::GetRandomNum(int, int) { return static_cast<int>(engine::nextRandom()); }

// A password must not follow from the game's dice, which a launch's second seeds, so each digit comes from the
// system's source of secrets.
std::string AccountChecks::GetRandomPassword() {
  std::string digits(6, '0');
  [[maybe_unused]] const int ready = sodium_init();  // the source works, only more slowly, without it
  for (char& digit : digits) digit = static_cast<char>('0' + randombytes_uniform(10));
  return digits;
}

}  // namespace tolvar
