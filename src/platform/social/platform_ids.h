#pragma once

#include <string_view>

namespace tolvar {

/// The outside social platforms, by the numbers that the host uses.
enum PlatformId : int {
  kNoPlatform = -1,
  kPlatformFacebook = 0,
  kPlatformWeibo = 1,
  kPlatformRenren = 2,
  kPlatformGree = 3,
  kPlatformMe2day = 4,
  kPlatformKaixin = 5,
  kPlatformMixi = 6,
  kPlatformTencent = 7,
  kPlatformPlayPhone = 8,
  kPlatformDownjoy = 11,
  kPlatformSuojoy = 12,
  kPlatformUc = 13,
};

/// The texts by which one platform is known.
struct PlatformNames {
  int id = kNoPlatform;
  std::string_view name;
  /// Sent with a friend resolution.
  std::string_view resolutionKey;
  /// Sent with a login or binding, and the key of the bound-platform model.
  std::string_view bindingKey;
  std::string_view faceFolder;
};

/// For an unknown platform all texts are empty and the id is `kNoPlatform`.
PlatformNames platformById(int id);
PlatformNames platformByName(std::string_view name);

}  // namespace tolvar
