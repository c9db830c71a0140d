#include "tests/support/screen_test.h"

#include "app/wiring.h"
#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/random.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/director.h"
#include "net/game_state.h"
#include "net/gate.h"
#include "net/player_scope.h"
#include "platform/ini_file_cache.h"
#include "platform/settings.h"
#include "screens/common/models/before_game_model.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar::test {

using engine::Director;

void ScreenTest::SetUp() {
  kvo::Settings::load({{"home", home.path()}, {"content_root", contentDir()}}).install();
  forgetContent();
  forgetPlayer();
  loadGame();
}

void ScreenTest::forgetPlayer() {
  // Each test is a new process, with a gateway of its own and nobody logged in yet; a log-in forgets the same.
  const Gate::Hold hold;
  GameState::purgeSharedState();
  PlayerScope::startAfresh();
  // Nor played a video or lost a drawing context, whose flags outlive a log-in.
  BeforeGameModel3Object& model = beforeGameModel();
  model.setIsPlayIndexVideo(0);
  model.setPlayVideoFinish(false);
  model.setPlayVieo_1_Finish(false);
  model.setPlayVieo_2_Finish(false);
  model.setFightOK(false);
  model.setIsReloadTextureOK(false);
}

void ScreenTest::forgetContent() {
  // An earlier test may have read damaged copies from its own home, or tables from a folder of its own.
  engine::Director::shared().purgeCaches();
  kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
  XmlConfigCache::purge();
  GameInfo::purgeSharedInfo();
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
