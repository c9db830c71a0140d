#include "data/game_info.h"
#include "data/ids.h"
#include "data/item_info.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using TowerTable = ScreenTest;

// The tab has room for three rewards and three extras, and ids 1 and 2 are gems and spirit, which no item table holds.
TEST_F(TowerTable, EveryLevelHasADefenderAndFitsTheTab) {
  const GameInfo& tables = *GameInfo::sharedInfo();
  for (int level = 1; level <= kSkyLevelCount; ++level) {
    const SkyLevelInfo* info = tables.getSkyLevelInfo(level);
    ASSERT_TRUE(info) << level;
    EXPECT_TRUE(tables.getHeroInfo(info->getHeroId())) << level;
    const int rewards = (info->getRewardMoney() > 0) + (info->getRewardFood() > 0) + (info->getRewardPlayerExp() > 0) +
                        (info->getRewardHeroExp() > 0) + (info->getRewardPrestige() > 0);
    EXPECT_LE(rewards, 3) << level;
    EXPECT_LE(info->getVecExReward().size(), 3u) << level;
    for (const int extra : info->getVecExReward()) {
      EXPECT_TRUE(extra <= 2 || tables.getBaseItemInfo(extra)) << level << ": " << extra;
    }
  }
  EXPECT_TRUE(tables.getSkyLevelInfo(kSkyLevelCount)->hasExReward());
}

}  // namespace
}  // namespace tolvar::test
