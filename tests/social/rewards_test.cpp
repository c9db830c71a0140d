/*
 * Plays the claiming of achievements and of the daily salary through the windows, against a
 * sandbox server. The tests tap named nodes, then compare labels with the player's record on the
 * server. For a failure they inject a fault, tap, look for the error tip and repeat the same tap,
 * which must now succeed. Amounts are read just before the successful tap, so that the difference
 * belongs to it alone.
 */
#include "screens/common/models/achievement_model.h"
#include "screens/common/routes.h"
#include "screens/social/achievements/achievement_layer.h"
#include "screens/social/daily_reward_layer.h"
#include "tests/support/journey.h"
#include "tests/support/shade.h"
#include "ui/dialogs/custom_dialog.h"
#include "ui/dialogs/lite_loading_bar.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;
using Rewards = Journey;

// The fault refuses with this code, and the error tip must show the text of the same code.
constexpr int kRefused = 44;
// Levels of one deed have consecutive ids, and the rows are tagged with them: after 110101 is
// claimed, its row is gone and 110102 stands in the list.
constexpr int kFirstLevelDeed = 110101;
constexpr int kFellowship = 110201;
constexpr int kChampion = 220701;

TEST_F(Rewards, AClaimedAchievementMovesToItsNextLevel) {
  signIn(sandbox::Stage::Graduate);
  enterCity();
  openFunction("mitAchievement");
  snapshot("achievements_reminder");
  tap("misOkMenuItem");
  // The number on the tab counts rewards that wait to be claimed. It disappears once the single
  // one has been taken, as checked further down.
  EXPECT_EQ(textOf("roadRewardNum"), "1");
  EXPECT_FALSE(find("misGetRewardMenuItem"));
  EXPECT_FALSE(find("LeftBGSprite", kFirstLevelDeed)) << "claimed already";

  tap("LeftBGSprite", kFirstLevelDeed + 1);
  // The goal of 5 is not reached yet, so the row shows its progress but offers no claim.
  EXPECT_EQ(textOf("AlredyProgressLabel"), std::to_string(player().level) + "/5");
  EXPECT_FALSE(find("misGetRewardMenuItem"));
  tap("LeftBGSprite", kFellowship);
  snapshot("achievements");

  server->inject("get_achievement_complete_award", Fault::refuse(kRefused));
  tap("misGetRewardMenuItem");
  EXPECT_TRUE(showsErrorTip(kRefused));
  const int coin = player().coin;
  tap("misGetRewardMenuItem");
  EXPECT_EQ(player().coin, coin + 1500);
  EXPECT_TRUE(shows(std::to_string(coin + 1500))) << "on the city's panel";
  // The claimed level gives way to the next one, 110202, which is not complete and so brings
  // neither a number nor a claim button.
  EXPECT_TRUE(find("LeftBGSprite", kFellowship + 1));
  EXPECT_FALSE(find("roadRewardNum"));
  EXPECT_FALSE(find("misGetRewardMenuItem"));

  tap("misCloseMenuItem");
  EXPECT_FALSE(find<AchievementLayer>());
}

TEST_F(Rewards, LettingGoOfARowKeepsItsDetailsButTakesAwayTheClaim) {
  signIn(sandbox::Stage::Graduate);
  enterCity();
  openFunction("mitAchievement");
  tap("misOkMenuItem");
  // The same node is tapped again at the end, so letting go of it must not rebuild the list.
  engine::Node* row = waitFor("LeftBGSprite", kFellowship);
  tap(row);
  ASSERT_TRUE(find("misGetRewardMenuItem"));
  ASSERT_TRUE(find("dynRectBorderTest"));
  // The details are noted while the row is selected, to be compared after the selection is gone.
  const std::string description = textOf("DescriptionLabel");
  const std::string progress = textOf("AlredyProgressLabel");
  const std::string reward = textOf("AchievementDescriptionLabel");

  // A tap that slides off the row's left end, still inside the list.
  const engine::Point leftEnd = middleOf(row) - engine::Point{row->getContentSize().width / 2, 0};
  // The drag begins 3 units inside the row's left end and finishes 4 units outside it, a path of 7
  // units that leaves the row but not the list.
  drag(leftEnd + engine::Point{3, 0}, leftEnd - engine::Point{4, 0}, 2);
  EXPECT_FALSE(find("dynRectBorderTest"));
  EXPECT_FALSE(find("misGetRewardMenuItem"));
  EXPECT_FALSE(find("GetRewardLabel"));
  // An id of 0 means that no row is selected.
  EXPECT_EQ(achievementModel().getCurSelectAchievementRoadId(), 0);
  EXPECT_EQ(textOf("DescriptionLabel"), description);
  EXPECT_EQ(textOf("AlredyProgressLabel"), progress);
  EXPECT_EQ(textOf("AchievementDescriptionLabel"), reward);

  tap(row);
  EXPECT_EQ(achievementModel().getCurSelectAchievementRoadId(), kFellowship);
  // Selecting again must give exactly one border, not add a second to an old one.
  EXPECT_EQ(findAll("dynRectBorderTest").size(), 1u);
}

TEST_F(Rewards, TheTabsKeepTheirPlaceAndRemindOnlyOnce) {
  // Three levels are claimed in advance, so that the row of the fourth, 220704, is the one on
  // offer.
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) {
    player.arenaPlace = 1;
    player.claimedAchievements = {kChampion, kChampion + 1, kChampion + 2};
  });
  enterCity();
  openFunction("mitAchievement");
  tap("misOkMenuItem");
  const auto* busy = find<AchievementLayer>()->getChildByTag<LiteLoadingBar>(100);
  ASSERT_TRUE(busy) << "the screen's own busy indicator, for the switch of its tabs";
  EXPECT_EQ(busy->getZOrder(), 30000);
  // Taken before the claim, which must lower it by exactly one.
  const int waiting = std::stoi(textOf("fightRewardNum"));
  tap("misAchievementFightMenuItem");
  drag({240, 80}, {240, 380});
  runFor(0.5f);
  tap("misAchievementRoadMenuItem");
  // The reminder was dismissed when the window opened, and changing tabs must not bring it back.
  EXPECT_FALSE(find<CustomDialog>());
  tap("misAchievementFightMenuItem");
  // The list comes back where it was left; its hints show as at every opening until the list reports a move.
  EXPECT_TRUE(find("sprLeft"));
  EXPECT_TRUE(find("sprRight"));

  tap("LeftBGSprite", kChampion + 3);
  EXPECT_EQ(textOf("AlredyProgressLabel"), "1/1");
  // The row's place is measured after scrolling. A claim that put the list back to its start would
  // move it.
  const engine::Point place = middleOf(find("LeftBGSprite", kChampion + 3));
  tap("misGetRewardMenuItem");
  EXPECT_EQ(middleOf(find("LeftBGSprite", kChampion + 3)), place);
  // The number vanishes at zero, so a missing label counts as 0: with one reward waiting before, 1
  // - 1 = 0 matches the absent label.
  EXPECT_EQ(find("fightRewardNum") ? std::stoi(textOf("fightRewardNum")) : 0, waiting - 1);
  tap("LeftBGSprite", kChampion + 3);
  // Here the claimed row stays in the list and carries a mark in place of the button, while the
  // fellowship row above was replaced by its next level.
  EXPECT_TRUE(find("AlreadyGetRewardSprite"));
  EXPECT_FALSE(find("misGetRewardMenuItem"));
  snapshot("achievements_battles");
}

TEST_F(Rewards, TheSalaryIsPaidOnce) {
  signIn();
  enterCity();
  tap("pDailyRewardMenuItem");
  EXPECT_FALSE(hasShade(waitFor<DailyRewardLayer>())) << "the salary leaves the city undarkened";
  snapshot("salary");
  // Nothing usable comes back from the server, so the tip shows the client's general failure. The
  // panel must stay open for the second tap.
  server->inject("gain_daily_reward", Fault::httpError());
  tap("pReceiveMenuItem");
  EXPECT_TRUE(showsErrorTip(result::kFailed));

  const int gold = player().gold;
  tap("pReceiveMenuItem");
  EXPECT_FALSE(find<DailyRewardLayer>());
  EXPECT_TRUE(showsText("DailyRewardLayer", "tip_8"));
  EXPECT_GT(player().gold, gold);
  EXPECT_EQ(textOf("pTtfGold"), std::to_string(player().gold));
  // With the button gone from the city, the panel cannot be opened for a second payment.
  EXPECT_FALSE(find("pDailyRewardMenuItem"));
}

TEST_F(Rewards, TheSalaryPanelMarksTheDayAndTheVipLevel) {
  struct Case {
    int days, vip;
    std::size_t marks;
    const char *dayGift, *vipGift;
  };
  signIn();
  // One border marks the day and another the VIP level, and a zero marks nothing: 0 and 0 give no
  // border, 2 and 0 give one, 8 and 3 give two. Days above 5 share the last gift, so 8 and 12 both
  // read 50 gold.
  for (const Case& each : {Case{0, 0, 0, "Day 0", "Yours from VIP 1."}, Case{2, 0, 1, "20 gold", "Yours from VIP 1."},
                           Case{8, 3, 2, "50 gold", "Inn cards: 3"}, Case{12, 6, 2, "50 gold", "Inn cards: 6"}}) {
    show(routes().salary(each.days, each.vip, 120, "Squire"));
    EXPECT_EQ(findAll("pBorder").size(), each.marks) << each.days;
    EXPECT_TRUE(shows(each.dayGift) && shows(each.vipGift)) << each.days;
    EXPECT_EQ(shows("Day 5+"), each.days > 5);
  }
}

}  // namespace
}  // namespace tolvar::test
