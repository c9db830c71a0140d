#pragma once

#include <string>

namespace tolvar {

/// One outside platform that is bound to the account.
struct Domain {
  std::string key;     // the platform's short name
  std::string userId;  // the player's id there
  std::string extra;
  std::string name;  // the player's display name there

  bool operator==(const Domain&) const = default;
};

}  // namespace tolvar
