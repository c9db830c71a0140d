#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "platform/ini_file.h"

namespace tolvar::test {

/// Points the game's loaders at the baked content, and fails the test on any warning that they log.
class BakedContent : public testing::Test {
 protected:
  BakedContent();
  ~BakedContent() override;

  /// The names, as the game would ask for them, of the files under a folder that have the extension (any if empty).
  static std::vector<std::string> filesIn(const std::string& folder, const std::string& extension = "");
  static engine::Retained<kvo::KVOIniFile> openIni(const std::string& name);
  static void loadEverySheet();
  /// Whether a file, or a frame of a loaded sheet, has the name.
  static bool exists(const std::string& name);
};

}  // namespace tolvar::test
