/*
 * Checks the arena's model with no window open: the tier of last week's rank, the weekly
 * countdown, the hero's cool-down, and the standing and hero choice read from dictionaries. The
 * tests reach the model through `arenaModel()`, and each sets the values that it then reads.
 */
#include <gtest/gtest.h>

#include "data/hero_state.h"
#include "engine/base/boxed.h"
#include "screens/campaign/arena/ranking_battle_layer.h"
#include "screens/campaign/arena/ranking_battle_model.h"

namespace tolvar::test {
namespace {

// Builds a weekly record with its numbers boxed, since the dictionary holds objects.
engine::Retained<engine::Dictionary> week(int lastRank, int day, int hour, int minute, int second) {
  auto dictionary = engine::makeRetained<engine::Dictionary>();
  const std::pair<const char*, int> values[] = {
      {"last_rank", lastRank}, {"day", day}, {"hour", hour}, {"minute", minute}, {"second", second}};
  for (const auto& [key, value] : values) dictionary->set(key, engine::Integer::create(value));
  return dictionary;
}

TEST(ArenaModel, LastWeeksRankGivesItsTier) {
  RankingBattleModele3Object& model = arenaModel();
  // The pairs stand at the edges of the bands: 6 and 10 both give tier 6, and 11 begins tier 7.
  // Ranks below 1 and from 201 on give 0.
  const std::pair<int, int> tiers[] = {{-1, 0}, {0, 0},  {1, 1},  {5, 5},   {6, 6},    {10, 6},   {11, 7}, {20, 7},
                                       {21, 8}, {50, 8}, {51, 9}, {100, 9}, {101, 10}, {200, 10}, {201, 0}};
  for (const auto& [rank, tier] : tiers) {
    model.SetRankBattleInfoBaseDict(week(rank, 0, 0, 0, 0));
    EXPECT_EQ(model.GetWhitchAward(), tier) << rank;
  }
}

TEST(ArenaModel, TheWeeksCountdownRunsTenSecondsLateInSixtyFourBits) {
  RankingBattleModele3Object& model = arenaModel();
  model.SetRankBattleInfoBaseDict(week(1, 0, 0, 0, 0));
  EXPECT_EQ(model.GetCountDownTime(), "0h:0m:10s");
  // 30000 days are 2,592,000,000 seconds, beyond the 2,147,483,647 of a signed 32-bit integer, so
  // the product must be taken in 64 bits.
  model.SetRankBattleInfoBaseDict(week(1, 30000, 0, 0, 0));
  EXPECT_EQ(model.countDownTime(), 30000LL * 86400 + 10);
  model.SetRankBattleInfoBaseDict(week(1, 0, 2, 3, 0));
  EXPECT_EQ(model.GetCountDownTime(), "2h:3m:10s");
  EXPECT_EQ(model.GetTimeFormat(59), "0h:0m:59s");
  EXPECT_EQ(model.GetTimeFormat(3600), "1h:0m:0s");

  // -9 and the ten added seconds leave 1, so the first decrease reaches 0 and the second tests the
  // floor.
  model.SetRankBattleInfoBaseDict(week(1, 0, 0, 0, -9));
  model.DecreaseCountDownTime();
  EXPECT_TRUE(model.GetIsCountDownEqualToZero());
  model.DecreaseCountDownTime();
  EXPECT_TRUE(model.GetIsCountDownEqualToZero()) << "it stops at 0";
}

TEST(ArenaModel, TheCoolDownStopsAtZeroAndAClearingShowsOnTheNextTick) {
  RankingBattleModele3Object& model = arenaModel();
  model.setCd_remain(0);
  model.decrease_cd_remain();
  EXPECT_EQ(model.getCd_remain(), 0);
  // A clearing leaves one second, so that the screen's next tick redraws the wait as over.
  model.setCd_remain(300);
  model.clear_cd_remain();
  EXPECT_EQ(model.getCd_remain(), 1);
  model.decrease_cd_remain();
  EXPECT_EQ(model.getCd_remain(), 0);
  // 3725 is 1 * 3600 + 2 * 60 + 5. This format pads to two digits, unlike the weekly countdown's.
  EXPECT_EQ(RankingBattleLayer::getTimeFormat(3725), "01:02:05");
  EXPECT_EQ(RankingBattleLayer::getTimeFormat(0), "00:00:00");
}

TEST(ArenaModel, AStandingIsReadOnceGivenAndANullOneChangesNothing) {
  RankingBattleModele3Object& model = arenaModel();
  auto standing = engine::makeRetained<engine::Dictionary>();
  standing->set("rank", engine::Integer::create(8));
  standing->set("add_count_today", engine::Integer::create(2));
  model.setBaseMsgDictionary(standing);
  model.setBaseMsgDictionary(nullptr);
  EXPECT_EQ(model.getRank(), 8);
  EXPECT_EQ(model.getAdd_count_today(), 2);
  standing->set("rank", engine::Integer::create(3));
  model.setBaseMsgDictionary(standing);
  EXPECT_EQ(model.getRank(), 3) << "the same dictionary is read again";

  // A hero that the list lacks, or an empty list, replaces the one chosen before with none.
  auto heroes = engine::makeRetained<engine::Dictionary>();
  auto* hero = engine::make<HeroState>();
  heroes->set(41, hero);
  model.setMapPlayerHeroList(heroes);
  model.setMyHeroState(41);
  EXPECT_EQ(model.getMyHeroState(), hero);
  model.setMyHeroState(42);
  EXPECT_EQ(model.getMyHeroState(), nullptr);
  // Hero 41 is chosen again first, so that the null at the end comes from the empty list and not
  // from the failed choice of 42.
  model.setMyHeroState(41);
  model.setMapPlayerHeroList(engine::makeRetained<engine::Dictionary>());
  model.setMyHeroState(41);
  EXPECT_EQ(model.getMyHeroState(), nullptr);
}

}  // namespace
}  // namespace tolvar::test
