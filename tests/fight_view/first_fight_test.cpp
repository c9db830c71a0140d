#include "engine/base/random.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "engine/system/window.h"
#include "engine/widgets/tile_map.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"
#include "fight_view/field/fight_layer.h"
#include "fight_view/scenes/fight_loading_layer.h"
#include "fight_view/scenes/fight_scene.h"
#include "fight_view/tips/fight_tutorial_layer.h"
#include "screens/common/routes.h"
#include "tests/support/fight_steps.h"
#include "tests/support/screen_test.h"
#include "ui/layout/xml_config_cache.h"
#include "ui/widgets/common_bar_node.h"

namespace tolvar::test {
namespace {

constexpr int kMostLoadingFrames = 1000;

class FirstFightOnScreen : public ScreenTest {
 protected:
  void begin() {
    script.setScene(city);
    script.reset();
    show(routes().demoFightScene());
  }

  FightTutorialStateManager& script = *FightTutorialStateManager::sharedManager();
  const engine::Retained<engine::Scene> city = engine::Scene::create();
};

// Four steps, one a frame: the bar at 10, 60 and 100, and the fourth gives way to the fight, whatever the fight had to
// read or upload first.
TEST_F(FirstFightOnScreen, LoadsAStepAFrameAndIgnoresDragsUntilItAsksForOne) {
  ASSERT_TRUE(engine::window::open({.size = {1200, 720}, .headless = true}));
  begin();
  for (const unsigned percent : {10, 60, 100}) {
    snapshot("fight_loading");
    ASSERT_TRUE(find<CommonBarNode>());
    EXPECT_EQ(find<CommonBarNode>()->getPercentage(), percent);
  }
  runFrames();
  const engine::Retained<engine::Scene> fightScene = engine::Director::shared().getRunningScene();
  ASSERT_TRUE(dynamic_cast<DemoFightScene*>(fightScene.get())) << "the fight in the fourth frame";
  runFrames(2);
  EXPECT_EQ(engine::Director::shared().getRunningScene(), fightScene) << "and only once";

  startedFight(*this);
  const auto* field = find<FightLayer>();
  drag({700, 238}, {400, 238});
  EXPECT_EQ(field->getPosition(), FightLayer::kHome);

  waitFor("swipeHint");
  drag({700, 238}, {400, 238});
  EXPECT_LT(field->getPositionX(), -250);
  EXPECT_FALSE(find("swipeHint"));
  // The drag ends the tip: the guide, her ring and her arrow go while the fronts clash.
  EXPECT_FALSE(find(FightTutorialLayer::kWordsName) || find(FightTutorialLayer::kRingName) ||
               find(FightTutorialLayer::kArrowName));
  engine::window::close();
}

// The skeletons of both sides, the soldiers' too, are read while the loading screen shows, so that the fight reads
// none.
TEST_F(FirstFightOnScreen, ReadsEverySkeletonBeforeTheFightShows) {
  const XmlConfigCache& documents = *XmlConfigCache::sharedXmlConfigCache();
  const std::size_t before = documents.getFilesRead();
  begin();
  const auto isFightOnScreen = [] {
    return dynamic_cast<BaseFightScene*>(engine::Director::shared().getRunningScene()) != nullptr;
  };
  std::size_t beforeTheFight = 0;
  for (int frame = 0; frame < kMostLoadingFrames && !isFightOnScreen(); ++frame) {
    beforeTheFight = documents.getFilesRead();
    runFrames();
  }
  ASSERT_TRUE(isFightOnScreen());
  EXPECT_EQ(documents.getFilesRead(), beforeTheFight);
  EXPECT_GT(beforeTheFight, before + 2) << "the soldiers' skeletons too";
}

// The first frame of the fight shows its field, whose picture went to the device while the loading screen showed.
TEST_F(FirstFightOnScreen, ReadiesTheFieldsPictureWhileItLoads) {
  ASSERT_TRUE(engine::window::open({.size = {1200, 720}, .headless = true}));
  begin();
  runningFight(*this);
  const auto* map = find<engine::TileMap>();
  ASSERT_TRUE(map);
  for (const engine::TileSet& tiles : map->getGrid().tileSets) {
    ASSERT_TRUE(tiles.texture);
    EXPECT_TRUE(tiles.texture->isOnDevice()) << tiles.texture->getRecord().fileName;
  }
  // The loading screen of a fight that follows lets go of what it does not draw as it enters, but not of the sheets
  // that its own fight will, which the fight before left on the device.
  std::vector<engine::Texture*> onDevice;
  for (const char* sheet : {"plist/shibing_00.png", "plist/hero_01.png", "plist/effects_00.png"}) {
    onDevice.push_back(engine::TextureCache::shared().find(sheet));
    ASSERT_TRUE(onDevice.back() && onDevice.back()->isOnDevice()) << sheet;
  }
  engine::Director::shared().pushScene(routes().demoFightScene());
  runFrames();
  ASSERT_TRUE(dynamic_cast<FightLoadingLayer*>(engine::Director::shared().getRunningScene()->getChildren().front()));
  for (const engine::Texture* sheet : onDevice)
    EXPECT_TRUE(sheet->isOnDevice()) << const_cast<engine::Texture*>(sheet)->getRecord().fileName;
  engine::window::close();
}

TEST_F(FirstFightOnScreen, EndsInTheStoredSceneWhenItsTipsAreFollowed) {
  for (const int seed : {1, 2}) {
    engine::seedRandom(seed);
    begin();
    const engine::Retained<FightState> fight = runningFight(*this);
    int moves = 0;
    playFirstFight(*this, [&] {
      ++moves;
      if (seed == 1) snapshot("first_fight_" + std::to_string(100 + moves).substr(1));
    });
    EXPECT_EQ(moves, 21);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), city);
    EXPECT_THAT(engine::Sound::shared().getMusicFile(), testing::HasSubstr("background_music"));
    EXPECT_FALSE(fight->isDecided());
    EXPECT_FALSE(fight->fightParams()->getIsFinished());
  }
}

}  // namespace
}  // namespace tolvar::test
