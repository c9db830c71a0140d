// The arena's ladder, its rest and bought fights, and the weekly award.
#include "sandbox/rules/heroes.h"
#include "sandbox/state/world.h"
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

// Seconds{7} comes first so that the whole product, 604,800, is computed in that type.
constexpr Seconds kWeek = Seconds{7} * 24 * 60 * 60;

class ArenaLadder : public SandboxTest {
 protected:
  // Takes a rival as get_rank_battle lists it and gives the fields that rank_battle_start expects.
  kvo::Fields challenge(const Json::Value& rival) {
    return {{"other_id", text(rival["player_id"])}, {"other_general_id", text(rival["general_id"])}, {"left", "1"}};
  }
};

TEST_F(ArenaLadder, ShowsFiveRivalsAroundThePlayerAndMoreOnOneSideAtAnEnd) {
  signIn();
  const Json::Value bottom = ok("get_rank_battle");
  EXPECT_EQ(bottom["left"].size() + bottom["right"].size(), 5u);
  EXPECT_EQ(bottom["right"].size(), 0u) << "a newcomer joins at the bottom";
  const Uuid self = id;
  // Moves everyone above the player down by one before the player takes the first place, so that
  // no place is held twice: from place 40, the places 1 to 39 become 2 to 40. Players whose place
  // is not above zero are left as they are.
  server->editWorld([self](World& world) {
    const int place = world.player(self).arenaPlace;
    for (Player* player : world.everyone()) {
      if (player->arenaPlace > 0 && player->arenaPlace < place) ++player->arenaPlace;
    }
    world.player(self).arenaPlace = 1;
  });
  const Json::Value top = ok("get_rank_battle");
  EXPECT_EQ(top["left"].size(), 0u);
  ASSERT_EQ(top["right"].size(), 5u);
  // The nearest rival below comes first on the right.
  EXPECT_EQ(top["right"][0]["rank"], 2);
}

// The cash is compared with one starting value throughout: 6 for a fight begun in the rest, then
// 10 and 15 for two bought fights, 31 in all.
TEST_F(ArenaLadder, AFightInTheRestIsChargedAndBoughtFightsCostFiveMoreEachTime) {
  signIn();
  const Json::Value rival = ok("get_rank_battle")["left"][0];
  const int cash = me().cash;
  const Json::Value duel = ok("rank_battle_start", challenge(rival));
  ok("rank_battle_finished", {{"fight_token", text(duel["fight_token"])}, {"win", "0"}});
  EXPECT_EQ(me().cash, cash) << "the first fight is free";
  EXPECT_GT(ok("get_rank_battle")["cd_remain"].asInt(), 0);
  // This fight is never finished, yet it counts as one of the two used below: a fight is counted
  // when it starts.
  ok("rank_battle_start", challenge(rival));
  EXPECT_EQ(me().cash, cash - 6);

  ok("rank_battle_add_battle_count");
  ok("rank_battle_add_battle_count");
  EXPECT_EQ(me().cash, cash - 6 - 10 - 15);
  const Json::Value standing = ok("get_rank_battle");
  EXPECT_EQ(standing["add_count_today"], 2);
  // Ten a day, less the two started, plus the two bought.
  EXPECT_EQ(standing["battle_count_remain"], 10 - 2 + 2);
  // Uses up all of the ten and the two bought, so the next start is refused for the count, though
  // the rival is still the same one.
  edit([](Player& player) { player.daily.arenaFights = 12; });
  expectRefused(Code::NoAttemptsLeft, "rank_battle_start", challenge(rival));
}

// A rival off the five shown, the leader above all, is refused, and so is ending a rest that does not run.
TEST_F(ArenaLadder, OnlyTheRivalsShownMayBeChallengedAndOnlyARunningRestIsBoughtOff) {
  signIn();
  const Json::Value shown = ok("get_rank_battle");
  Uuid leader = 0;
  server->editWorld([&leader](World& world) {
    for (Player* player : world.everyone()) {
      if (player->arenaPlace == 1) leader = player->id;
    }
  });
  ASSERT_NE(leader, 0);
  // If the leader were among the rivals shown, the refusal below would prove nothing.
  for (const Json::Value& rival : shown["left"]) ASSERT_NE(rival["player_id"].asInt64(), leader);
  const Player top = server->player(leader);
  // The leader's real hero is named, so that a wrong hero id cannot be the reason for the refusal.
  expectRefused(Code::NotFound, "rank_battle_start",
                {{"other_id", text(leader)}, {"other_general_id", text(top.heroes.at(0).id)}, {"left", "1"}});
  // Asked twice before any fight: a refused request must not leave a rest behind that the second
  // could end.
  expectRefused(Code::NotFound, "rank_battle_clear_cd_time");
  expectRefused(Code::NotFound, "rank_battle_clear_cd_time");

  const Json::Value duel = ok("rank_battle_start", challenge(shown["left"][0]));
  ok("rank_battle_finished", {{"fight_token", text(duel["fight_token"])}, {"win", "0"}});
  const int cash = me().cash;
  ok("rank_battle_clear_cd_time");
  // Ending the rest costs the same 6 as starting a fight during it.
  EXPECT_EQ(me().cash, cash - 6);
  expectRefused(Code::NotFound, "rank_battle_clear_cd_time");
}

// The defender freed and every hero dismissed: the arena has no hero of the player's to show, and says so.
TEST_F(ArenaLadder, APlayerWithoutHeroesIsRefusedItsPages) {
  signIn();
  // Fetched while the player still has heroes, since the page that lists rivals is itself refused
  // later.
  const Json::Value rival = ok("get_rank_battle")["left"][0];
  edit([](Player& player) {
    // Heroes on duty are freed first, so that del_general accepts every one of them.
    for (Hero& hero : player.heroes) hero.duty = rules::kHeroFree;
    player.bagSize += 100;
  });
  for (const Hero& hero : me().heroes) ok("del_general", {{"general_id", text(hero.id)}});
  ASSERT_TRUE(me().heroes.empty());
  expectRefused(Code::NotFound, "get_rank_battle");
  expectRefused(Code::NotFound, "get_week_rank_battle_info");
  expectRefused(Code::NotFound, "rank_battle_start", challenge(rival));
}

// In the replies is_get_reward is 0 while an award waits and 1 when there is none to take, whether
// it was taken or never earned.
TEST_F(ArenaLadder, LastWeeksPlacePaysItsTierOnce) {
  signIn();
  ok("get_week_rank_battle_info");
  EXPECT_EQ(ok("get_week_rank_battle_info")["is_get_reward"], 1) << "nothing is earned in the first week";
  expectRefused(Code::NotEarned, "get_week_rank_battle_award");
  // Set before the clock moves, so that 15 is the place held when the week ends and comes back as
  // last_rank.
  edit([](Player& player) { player.arenaPlace = 15; });
  server->advanceClock(kWeek);
  const Json::Value week = ok("get_week_rank_battle_info");
  EXPECT_EQ(week["last_rank"], 15);
  EXPECT_EQ(week["is_get_reward"], 0);
  // Read after the week has turned, so that the differences below, 150 spirit and 30 cash, come
  // from the award alone. The reply calls them soul and money.
  const Player before = me();
  const Json::Value paid = ok("get_week_rank_battle_award");
  EXPECT_EQ(paid["soul"], before.spirit + 150);
  EXPECT_EQ(paid["money"], before.cash + 30);
  expectRefused(Code::AlreadyTaken, "get_week_rank_battle_award");
  EXPECT_EQ(ok("get_week_rank_battle_info")["top_five_list"].size(), 5u);
}

// The game reads a reply into a buffer of 40,960 bytes.
TEST_F(ArenaLadder, TheLongestListsFitIntoOneReply) {
  signIn();
  constexpr std::size_t kLargestReply = 40960;
  const std::pair<const char*, kvo::Fields> lists[] = {
      {"get_general_rank", {{"page", "1"}, {"num", "10"}}},
      {"get_rank_info", {{"type", "1"}, {"page", "0"}, {"num", "10"}}},
      {"get_rank_battle", {}},
      {"get_week_rank_battle_info", {}},
  };
  // Measures the reply as text. The comparison is strict, so a reply of exactly 40,960 bytes fails
  // too.
  for (const auto& [action, fields] : lists) EXPECT_LT(toText(ok(action, fields)).size(), kLargestReply) << action;
}

}  // namespace
}  // namespace sandbox::test
