#pragma once

#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace tolvar {

enum class Gender { Male = 1, Female };

/// Makes up nicknames from the parts in a table. The draws come from the clock's microseconds.
class NicknameTable {
 public:
  explicit NicknameTable(const std::string& file = "ini/NickName.ini");

  /// Empty for a table without sections.
  std::string _radomNickName(Gender gender) const;

  static unsigned _randomUnsignedInt(unsigned low, unsigned high);
  /// `avoid` is drawn only when there is no other value; -1 avoids none.
  static unsigned _randNoRepeatUnsignedInt(unsigned low, unsigned high, int avoid);

 private:
  unsigned drawSection() const;
  std::string _getDifferentFrom(unsigned section, const char* key, const std::string& firstName) const;

  kvo::KVOIniFile table_;
  std::vector<std::string> sections_;
};

}  // namespace tolvar
