#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "engine/widgets/sprite.h"
#include "platform/audio_manager.h"
#include "platform/background_node.h"
#include "platform/scene_manager.h"
#include "platform/ui_utilities.h"
#include "tests/paths.h"

namespace kvo {
namespace {

using engine::Director;
using engine::Point;

TEST(AudioManager, HonoursItsSwitchesAndKeepsThemForTheNextStart) {
  const tolvar::test::TempDir home;
  engine::files::setWritablePath(home.path());
  engine::files::setContentRoot(tolvar::test::contentDir());
  const engine::Sound& sound = engine::Sound::shared();
  AudioManager audio;
  audio.playBGM("music/fight_music");
  EXPECT_TRUE(audio.isBGMPlaying());
  audio.reverseIsOpenedBGM();
  audio.playBGM("music/background_music");
  EXPECT_FALSE(audio.isBGMPlaying());
  EXPECT_TRUE(AudioManager().isOpenedBGM());

  audio.setIsOpenedBGM(true);
  EXPECT_FALSE(audio.isBGMPlaying());
  audio.setDefaultBGM("music/background_music");
  audio.setIsOpenedBGM(true);
  EXPECT_TRUE(audio.isBGMPlaying());
  EXPECT_EQ(sound.getMusicFile(), "music/background_music.ogg");

  const int effects = sound.getEffectCount();
  audio.playSE("music/Button");
  audio.setIsOpenedSE(false);
  audio.playSE("music/Button");
  EXPECT_EQ(sound.getEffectCount(), effects + 1);
  const AudioManager nextStart;
  EXPECT_FALSE(nextStart.isOpenedSE());
  EXPECT_EQ(nextStart.getBGMVolume(), 50);
}

TEST(SceneManager, UsesTheFirstFactoryOfANameAndIgnoresUnknownNames) {
  SceneManager scenes;
  const auto tagged = [](int tag) {
    return [tag] {
      engine::Scene* scene = engine::Scene::create();
      scene->setTag(tag);
      return scene;
    };
  };
  const auto runningTag = [] {
    Director::shared().advance(0);
    return Director::shared().getRunningScene()->getTag();
  };
  scenes.registerLogoScene(tagged(1));
  scenes.registerTitleScene(tagged(2));
  scenes.registerTitleScene(tagged(3));
  scenes.pushScene("logo");
  scenes.pushScene("title");
  scenes.replaceScene("unknown");
  EXPECT_EQ(runningTag(), 2);
  scenes.popScene();
  EXPECT_EQ(runningTag(), 1);
}

TEST(BackgroundNode, LaysPicturesInARowAndScalesToTheFrame) {
  const tolvar::test::TempDir content;
  engine::files::setContentRoot(content.path());
  engine::Image::filled({30, 20}, {}).savePng(content.path() / "a.png");
  const auto frame = Director::shared().getFrameSize();
  Director::shared().setFrameSize({1280, 720});
  BackgroundNode* node = BackgroundNode::create(engine::kDesignSize, {"a.png", "missing.png", "a.png"});
  EXPECT_EQ(node->getContentNode()->getContentSize(), engine::Size(60, 20));
  EXPECT_EQ(node->getContentNode()->getChildren().back()->getPosition(), Point(45, 10));
  EXPECT_FLOAT_EQ(node->getViewportScaleOfNoBorder(), 1.6f);
  EXPECT_FLOAT_EQ(node->getViewportScaleOfShowAll(), 1.5f);
  // The window's size is the process's own; the tests after this one find it as it was.
  Director::shared().setFrameSize(frame);
}

TEST(UIGeometry, CornersPolygonsAndBoxes) {
  UIUtilities::initialize();
  EXPECT_EQ(UIUtilities::getPointBR(), Point(800, 0));
  EXPECT_EQ(UIUtilities::getPointTL(), Point(0, 480));

  const std::vector<Point> notched = {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};
  EXPECT_TRUE(UIUtilities::isPointInPolygon(notched, {1, 5}));
  EXPECT_FALSE(UIUtilities::isPointInPolygon(notched, {5, 5}));
  EXPECT_FALSE(UIUtilities::isPointInPolygon({}, {0, 0}));

  engine::Node* parent = engine::Node::create();
  engine::Sprite* sprite = UIUtilities::spriteWithNothing();
  parent->setPosition(100, 0);
  parent->addChild(sprite);
  sprite->setContentSize({20, 10});
  UIUtilities::setCenterAndScale(sprite);
  EXPECT_EQ(UIUtilities::getSpriteWorldRect(sprite), engine::Rect(490, 235, 20, 10));
}

}  // namespace
}  // namespace kvo
