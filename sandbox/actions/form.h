#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "sandbox/state/player.h"

namespace sandbox {

/// A request's fields. Reading one that is missing or malformed refuses the request.
class Form {
 public:
  using Fields = std::map<std::string, std::string>;

  explicit Form(Fields fields);

  /// Every field but the checksum.
  const Fields& fields() const { return fields_; }
  bool has(const std::string& name) const { return fields_.contains(name); }

  const std::string& text(const std::string& name) const;
  /// Text that will be shown: well-formed UTF-8 of 1 to `maxLength` characters, none of them a control character.
  bool isShowable(const std::string& name, std::size_t maxLength) const;
  int integer(const std::string& name, int least = 0, int most = std::numeric_limits<int>::max()) const;
  Uuid id(const std::string& name) const { return parseId(text(name)); }
  /// Numbers joined by commas; the empty text gives none.
  std::vector<Uuid> ids(const std::string& name) const;
  /// One number for each cell of a formation.
  std::array<int, rules::kFormationCells> cells(const std::string& name) const;

  bool isSigned(const std::string& action, const std::string& token, const std::string& key) const;

  static Uuid parseId(std::string_view text);

 private:
  Fields fields_;
  std::string checksum_;
};

}  // namespace sandbox
