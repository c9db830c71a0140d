// Scouting another player's city, breaking its defence, and the VIP steps.
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

using Scouting = SandboxTest;

// The same city is read three times, before the scout, after it and after the breach, so the order
// of the calls matters. Its price goes from 0 to twice the defence and back to 0, and the breach
// is accepted only in the middle state.
TEST_F(Scouting, AScoutRevealsTheDefenderAndPricesTheBreach) {
  signIn();
  const kvo::Fields city{{"other_id", text(server->findPlayer("Maddoc"))}};
  const Json::Value unseen = ok("visit_player", city);
  EXPECT_TRUE(unseen["general"].isObject() && unseen["general"].empty());
  EXPECT_EQ(unseen["destroy_coin"], 0);
  EXPECT_GT(unseen["city_defence"].asInt(), 0);
  expectRefused(Code::BadRequest, "destroy_city_defence", city);

  const int coin = me().coin;
  const Json::Value scouted = ok("detect", city);
  // The scout costs 100 coins for each level of the defender, not of the scout: a defender at
  // level 7 would cost 700.
  EXPECT_EQ(me().coin, coin - server->player(server->findPlayer("Maddoc")).level * 100);
  EXPECT_EQ(scouted["coin"], me().coin);
  EXPECT_TRUE(scouted.isMember("general_id"));
  EXPECT_EQ(scouted["destroy_coin"], 2 * scouted["city_defence"].asInt());
  const Json::Value seen = ok("visit_player", city);
  EXPECT_EQ(seen["general"]["general_id"], scouted["general_id"]);
  EXPECT_EQ(seen["destroy_coin"], scouted["destroy_coin"]);

  const Json::Value broken = ok("destroy_city_defence", city);
  EXPECT_EQ(broken["city_defence"], 0);
  EXPECT_EQ(broken["coin"], me().coin);
  EXPECT_EQ(ok("visit_player", city)["destroy_coin"], 0);
  expectRefused(Code::BadRequest, "destroy_city_defence", city);

  edit([](Player& player) { player.coin = 0; });
  expectRefused(Code::NotEnoughCoin, "detect", city);
}

TEST_F(Scouting, TheVipLevelFollowsTheCashBought) {
  signIn();
  // Each pair is the cash bought and the level it gives. A threshold counts as reached at its
  // exact sum: 49 stays at level 0, 50 gives 1.
  const std::pair<int, int> steps[] = {{49, 0}, {50, 1}, {149, 1}, {150, 2}, {600, 4}, {2999, 5}, {3000, 6}, {9000, 6}};
  for (const auto& [bought, level] : steps) {
    // The total is replaced, not added to, so no row depends on the one before.
    edit([bought = bought](Player& player) { player.cashBought = bought; });
    EXPECT_EQ(ok("get_player_info")["player"]["vip"], level) << bought;
  }
}

}  // namespace
}  // namespace sandbox::test
