/*
 * Opens two social frames directly, without walking through the city, and checks how their
 * controls respond to taps at fixed points or on child nodes found by tag.
 */
#include "engine/scene/director.h"
#include "screens/common/kit/layout.h"
#include "screens/social/friends/add_friend_by_platforms_layer.h"
#include "screens/social/mail/information_scene.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

// Two frames that no screen opens yet, each with its few controls.
class SocialFrames : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    loadGame();
  }
};

TEST_F(SocialFrames, ThePlatformPickerTicksItsCellsAndCloses) {
  engine::Layer* root = show(engine::Layer::create());
  // Retained keeps the picker alive after it closes, so its parent can still be asked for at the
  // end.
  const engine::Retained<AddFriendByPlatformsLayer> picker = addTo(root, AddFriendByPlatformsLayer::create());
  runFrames(2);
  snapshot("platform_friends");
  engine::Node* cell = nullptr;
  // Keeps the first child and passes over the rest.
  for (engine::Node* child : picker->getChildByTag(4)->getChildren()) cell = cell ? cell : child;
  ASSERT_TRUE(cell);
  engine::Node* check = cell->getChildByTag(5);
  tap(cell);
  EXPECT_TRUE(check->isVisible());
  tap(cell);
  EXPECT_FALSE(check->isVisible());
  tapAt({313, 53});
  EXPECT_TRUE(picker->getParent());
  tapAt({513, 53});
  EXPECT_FALSE(picker->getParent());
}

TEST_F(SocialFrames, TheHubShowsOnePaneAtATime) {
  show(engine::Layer::create());
  engine::Director::shared().pushScene(InformationScene::scene());
  runFrames(2);
  auto* hub = find<InformationLayer>();
  ASSERT_TRUE(hub);
  EXPECT_TRUE(hub->getChildByTag(1));
  snapshot("information_hub");
  // Counts which of the tags 1 to 3 are present, so 1 means that the pane chosen before has gone.
  const auto panes = [&] {
    int count = 0;
    for (const int tag : {1, 2, 3}) count += hub->getChildByTag(tag) != nullptr;
    return count;
  };
  tapAt({194, 410});
  // A second tap on the tab already chosen must leave its pane in place.
  tapAt({194, 410});
  EXPECT_TRUE(hub->getChildByTag(2));
  EXPECT_EQ(panes(), 1);
  tapAt({289, 410});
  EXPECT_TRUE(hub->getChildByTag(3));
  EXPECT_EQ(panes(), 1);
  tapAt({66, 66});
  runFrames(2);
  EXPECT_FALSE(find<InformationLayer>());
}

}  // namespace
}  // namespace tolvar::test
