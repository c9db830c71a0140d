#include "tests/support/screen_test.h"

#include "app/update/resource_manager.h"
#include "app/wiring.h"
#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/random.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "platform/ini_file_cache.h"
#include "platform/settings.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar::test {

using engine::Director;

void ScreenTest::SetUp() {
  kvo::Settings::load({{"home", home.path()}, {"content_root", contentDir()}}).install();
  forgetContent();
  loadGame();
}

void ScreenTest::forgetContent() {
  // An earlier test may have read damaged copies from its own home, or tables from a folder of its own.
  engine::Director::shared().purgeCaches();
  kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
  XmlConfigCache::purge();
  GameInfo::purgeSharedInfo();
  // The downloads of this test lie in its own home.
  ResourceManager::sharedManager()->setRootPath(kvo::Settings::current().downloadRoot);
}

void ScreenTest::loadGame() {
  wireLayers();
  engine::seedRandom(1);
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);
  GameInfo::sharedInfo();
  for (const auto& file : std::filesystem::directory_iterator(contentDir() / "plist")) {
    const std::filesystem::path& path = file.path();
    if (path.extension() != ".png") continue;
    engine::SpriteFrameCache::shared().addSheet("plist/" + path.stem().string() + ".plist");
  }
}

void ScreenTest::showAlone(engine::Node* node) {
  auto* scene = dynamic_cast<engine::Scene*>(node);
  if (!scene) {
    scene = engine::Scene::create();
    scene->addChild(node);
  }
  Director& director = Director::shared();
  director.getRunningScene() ? director.replaceScene(scene) : director.runWithScene(scene);
  runFrames();
}

void ScreenTest::TearDown() {
  Director::shared().end();
  runFrames();
  EXPECT_THAT(log.faults(), testing::IsEmpty());
}

}  // namespace tolvar::test
