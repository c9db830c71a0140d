#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvar {

/// The formats of account names, passwords and e-mail addresses. Lengths are in bytes.
class AccountChecks {
 public:
  using Bytes = std::string_view;

  static bool checkIsContainChineseChar(Bytes text);
  static bool checkLengthIsAllow(Bytes text, std::size_t min, std::size_t max);
  static bool checkUserNameFirstCharacter(Bytes text);
  static bool checkUserNameOtherCharacter(Bytes text);
  static bool checkPasswordAllCharacter(Bytes text);
  static bool checkConfimPassword(Bytes text, Bytes repeat) { return !text.empty() && text == repeat; }

  // Each gives 0 for a good text, else the number of the first check that fails. 1 is "empty" and 2 "not ASCII".
  /// 3 first character, 4 other characters, 5 length.
  static int checkUserNameFormat(Bytes text, std::size_t min, std::size_t max);
  /// 3 characters, 4 length.
  static int checkPasswordFormat(Bytes text, std::size_t min, std::size_t max);
  /// 3 shape, 4 length.
  static int checkEmailFormat(Bytes text, std::size_t min, std::size_t max);

  /// The bounds are not applied.
  static int GetRandomNum(int low, int high);
  static std::string GetRandomName() { return "zq" + GetRandomPassword(); }
  static std::string GetRandomPassword();
};

}  // namespace tolvar
