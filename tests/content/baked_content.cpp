/*
 * Sets the game's loaders up on the baked content for each test and takes the log over for as long
 * as the test lives. The helpers list, open and look up content by names relative to the content
 * root, and report failures as test failures themselves.
 */
#include "tests/content/baked_content.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "platform/ini_file_cache.h"
#include "tests/paths.h"

namespace tolvar::test {

BakedContent::BakedContent() {
  engine::files::setContentRoot(contentDir());
  // Whatever an earlier test loaded came from a folder of its own.
  engine::Director::shared().purgeCaches();
  kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
  engine::setLogSink([](engine::LogPriority priority, std::string_view, std::string_view message) {
    if (priority >= engine::LogPriority::Warning) ADD_FAILURE() << message;
  });
}

// Without this the sink would go on failing later tests over their own warnings.
BakedContent::~BakedContent() { engine::setLogSink({}); }

std::vector<std::string> BakedContent::filesIn(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir() / folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      // Relative to the content root and not to the folder asked for, so a name can go straight to
      // the loaders.
      names.push_back(entry.path().lexically_relative(contentDir()));
    }
  }
  // A loop over an empty list would pass without checking anything.
  EXPECT_FALSE(names.empty()) << "no " << extension << " file in " << folder;
  return names;
}

engine::Retained<kvo::KVOIniFile> BakedContent::openIni(const std::string& name) {
  auto file = engine::makeRetained<kvo::KVOIniFile>();
  // A failed load is reported, but the file object is returned all the same.
  EXPECT_TRUE(file->initWithFileName(name)) << name;
  return file;
}

void BakedContent::loadEverySheet() {
  for (const auto& name : filesIn("plist", ".png")) {
    EXPECT_TRUE(engine::SpriteFrameCache::shared().addSheet(std::filesystem::path(name).replace_extension(".plist")));
  }
}

bool BakedContent::exists(const std::string& name) {
  // Frames are found only once their sheet is loaded, so loadEverySheet comes first where frame
  // names matter.
  return engine::SpriteFrameCache::shared().find(name) != nullptr || engine::files::exists(name);
}

}  // namespace tolvar::test
