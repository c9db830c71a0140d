#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/ini_file_cache.h"
#include "tests/paths.h"

namespace tolvar::test {

/// Gives the shared registry and the language table a content folder that holds only what the test writes.
class TableFixture : public testing::Test {
 protected:
  TableFixture() {
    engine::setLogThreshold(engine::LogPriority::Error);  // most tables are missing on purpose
    engine::files::setContentRoot(folder_.path());
    // The files of an earlier test's folder are no longer there.
    kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
    LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
    GameInfo::purgeSharedInfo();
  }

  /// Writes "ini/<name>.ini" in the strict form. Lines end at "|", and ' stands for a double quote.
  void write(const std::string& name, std::string_view lines) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const char c : lines) bytes += c == '|' ? "\r\n" : std::string(1, c == '\'' ? '"' : c);
    ASSERT_TRUE(engine::files::writeAtomically(folder_.path() / "ini" / (name + ".ini"), bytes));
  }

  static GameInfo& tables() { return *GameInfo::sharedInfo(); }

 private:
  TempDir folder_;
};

}  // namespace tolvar::test
