#include "engine/base/boxed.h"
#include "net/parsers/collections.h"
#include "screens/common/kit/layout.h"
#include "screens/heroes/bag/get_rewards_layer.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using Rewards = ScreenTest;

constexpr int kUnknownPiece = 429999;

TEST_F(Rewards, CountsOnlyGainsAboveZeroThatTheTablesKnowAndCentresAShortRow) {
  const auto ids = boxed({422001, kUnknownPiece});
  const auto counts = boxed({2, 5});
  auto* lone =
      show(GetRewardsLayer::create(0, 0, 0, -300, 0, 0, nullptr, ids, nullptr, nullptr, counts, nullptr, nullptr, {}));
  ASSERT_TRUE(lone);
  EXPECT_EQ(lone->rewardCount(), 1);
  engine::Node* cell = find("reward8");
  ASSERT_TRUE(cell);
  EXPECT_FALSE(find("reward4"));  // food below zero
  EXPECT_FALSE(find("sprRight"));
  // x0 + gap + 6, and 129 further for a row of one.
  EXPECT_FLOAT_EQ(cell->getPositionX(), 221 + 14 + 6 + 129);

  auto* full = show(
      GetRewardsLayer::create(10, 20, 30, 40, 50, 60, nullptr, ids, nullptr, nullptr, counts, nullptr, nullptr, {}));
  EXPECT_EQ(full->rewardCount(), 7);
  EXPECT_TRUE(find("sprRight"));
  EXPECT_FALSE(find("sprLeft"));
  // A currency's name keeps the layout's colour, and the menu and the row, added after it, stand at depth 0.
  const engine::Label* layoutName =
      Layout("GetRewardsLayerUIConfig.xml", "GetItemsLayer").label(nullptr, "labelName", "");
  const auto* coinName = find("reward6")->findByName<engine::Label>("labelName");
  ASSERT_TRUE(coinName);
  EXPECT_EQ(coinName->getColor(), layoutName->getColor());
  for (const int tag : {1, 2}) EXPECT_EQ(full->getChildByTag(tag)->getZOrder(), 0) << tag;
  snapshot("bag_rewards_many");
  tap("misOkMenuItem");
  runFrames(2);
  EXPECT_FALSE(find<GetRewardsLayer>());
}

}  // namespace
}  // namespace tolvar::test
