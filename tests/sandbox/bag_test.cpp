// Using, selling and taking apart what lies in the bag; strengthening; refinement.
#include "tests/sandbox/fixture.h"

namespace sandbox::test {
namespace {

constexpr int kWarCrown = 422006;  // rank 6: never sold
constexpr int kShortSword = 421001;
constexpr int kVisorHelm = 422003;
constexpr int kCrestedHelm = 422004;
constexpr int kIronCap = 422001;
constexpr int kHorn = 410001;
constexpr int kHelmChest = 412006;
// The fixture numbers its pieces and stacks upwards from here, so a test names one as kFirst plus
// its position: 0 to 2 are pieces, 3 and 4 stacks.
constexpr Uuid kFirst = 990001;

class Bag : public SandboxTest {
 protected:
  // Replaces whatever signing in gave the player, so that the counts and coin in the tests start
  // from known contents: three pieces and two stacks.
  Bag() {
    signIn();
    edit([](Player& player) {
      player.pieces = {{kFirst, kWarCrown, 40}, {kFirst + 1, kShortSword, 0}, {kFirst + 2, kVisorHelm, 0}};
      player.stacks = {{kFirst + 3, kHorn, 2}, {kFirst + 4, kHelmChest, 2}};
      player.coin = 10'000'000;
      player.garrisons.clear();
    });
  }
};

TEST_F(Bag, UsesWholeStacksAndRefusesWhatCannotGo) {
  // The four refused requests must leave the bag untouched, for the counts further down rely on
  // all five entries still being there.
  expectRefused(Code::CannotDiscard, "sell_equipment", {{"equip_id", text(kFirst)}});
  expectRefused(Code::CannotTakeApart, "disintegrate_equipment", {{"prop_id", text(kFirst + 1)}});
  expectRefused(Code::CannotUse, "use_item", {{"id", text(kFirst + 3)}, {"count", "1"}});
  expectRefused(Code::BadRequest, "put_equipment",
                {{"general_id", text(me().heroes[0].id)}, {"type", "1"}, {"equipment_id", text(kFirst + 2)}});

  const int coin = me().coin;
  // Asks for one chest but opens both of the stack: 2 * 4,115 = 8,230 coin and two caps.
  const Json::Value used = ok("use_item", {{"id", text(kFirst + 4)}, {"count", "1"}});
  EXPECT_EQ(used["add_coin"], 2 * 4115);
  EXPECT_EQ(used["add_equip"], jsonArray({jsonArray({kIronCap, 2})}));
  EXPECT_EQ(used["coin"], coin + 2 * 4115);
  EXPECT_EQ(used["lattice_num"], me().bagSize);
  EXPECT_EQ(used["equips"].size(), 5u);  // the whole bag
  // The three pieces, the two caps and the horns' stack take six places; the chests' place is free
  // again.
  EXPECT_EQ(used["backpack_lattice"], me().bagSize - 6);

  // The sale adds 450 to the 8,230 from the chests.
  EXPECT_EQ(ok("sell_equipment", {{"equip_id", text(kFirst + 2)}})["coin"], coin + 2 * 4115 + 15 * 3 * 10);
  // The crown that could not be sold can still be taken apart.
  const Json::Value apart = ok("disintegrate_equipment", {{"prop_id", text(kFirst)}});
  EXPECT_EQ(apart["add_equip"], jsonArray({jsonArray({430001, 12})}));
  EXPECT_EQ(apart["treasures"].size(), 1u);
}

// Buying by an item's own id costs what the shop's cash tab asks and answers with the whole bag.
TEST_F(Bag, BuysByItemIdAtTheShopsPrice) {
  const Json::Value good = ok("get_shop_list", {{"classify", "2"}})["shop_info"][0];
  const int type = good["id"].asInt();
  const int price = good["money_price"].asInt();
  ASSERT_GT(price, 0);
  edit([](Player& player) { player.cash = 100'000; });
  // Adds up all stacks of the type, so the count holds even if the purchase goes into a new stack.
  const auto held = [this, type] {
    int count = 0;
    for (const Stack& stack : me().stacks) count += stack.type == type ? stack.count : 0;
    return count;
  };
  const int before = held();
  const Json::Value bought = ok("buy_item", {{"item_id", text(type)}, {"count", "2"}});
  EXPECT_EQ(held(), before + 2);
  EXPECT_EQ(me().cash, 100'000 - 2 * price);
  // The reply splits the stacks between items and treasures, so only their sum can match the bag.
  EXPECT_EQ(bought["items"].size() + bought["treasures"].size(), me().stacks.size());
  EXPECT_EQ(bought["equips"].size(), me().pieces.size());
  // Both requests are refused while there is cash enough, so the price cannot be the reason; the
  // cash is taken away only for the last one.
  expectRefused(Code::NotOnOffer, "buy_item", {{"item_id", "999999"}, {"count", "1"}});
  expectRefused(Code::BadRequest, "buy_item", {{"item_id", text(type)}, {"count", "0"}});
  edit([](Player& player) { player.cash = 0; });
  expectRefused(Code::NotEnoughCash, "buy_item", {{"item_id", text(type)}, {"count", "1"}});
}

TEST_F(Bag, AFailedRollIsPaidForAndTheLevelStays) {
  int failures = 0;
  // Stops at the first failure, so failures ends as 1, or as 0 if ten rolls in a row succeed,
  // which fails the test.
  for (int attempt = 0; attempt < 10 && failures == 0; ++attempt) {
    const int coin = me().coin;
    const int level = me().pieces[0].level;
    // Uses send because a failed roll answers with an error code, and that reply must still carry
    // the coin left.
    const Json::Value reply = send("strengthen_equipment", {{"item_id", text(kFirst)}});
    EXPECT_LT(me().coin, coin);
    EXPECT_EQ(reply["coin"], me().coin);
    if (reply["errorcode"] == static_cast<int>(Code::StrengthenFailed)) {
      ++failures;
      EXPECT_EQ(me().pieces[0].level, level);
    } else {
      EXPECT_EQ(reply["strengthen_level"], level + 1);
    }
  }
  EXPECT_EQ(failures, 1);
}

// Follows one helm through the forge of state 3: it leaves the bag at the start, takes six hours
// and comes back as the next type.
TEST_F(Bag, ARefinementRunsOnTheServersClock) {
  const kvo::Fields atState{{"state_id", "3"}};
  const kvo::Fields visor{{"state_id", "3"}, {"prop_id", text(kFirst + 2)}};
  expectRefused(Code::NotRefinable, "refine_equipment", {{"state_id", "3"}, {"prop_id", text(kFirst + 1)}});
  // Only the nine states have a forge: any other number would be one more refinement at once.
  for (const char* state : {"0", "10", "1000", "2147483647"}) {
    expectRefused(Code::BadRequest, "refine_equipment", {{"state_id", state}, {"prop_id", text(kFirst + 2)}});
  }
  ok("refine_equipment", visor);
  // Another piece in the same state is refused while the first is being refined.
  expectRefused(Code::RefinementBusy, "refine_equipment", {{"state_id", "3"}, {"prop_id", text(kFirst)}});
  EXPECT_FALSE(std::ranges::any_of(me().pieces, [](const Piece& piece) { return piece.type == kVisorHelm; }));

  server->advanceClock(3600);
  Json::Value info = ok("get_refinement_info", atState);
  EXPECT_EQ(info["prop_id"].asInt64(), kFirst + 2);
  EXPECT_EQ(info["time_remain"], 6 * 3600 - 3600);
  // 3,600 of 21,600 seconds is 16.7 per cent, rounded down.
  EXPECT_EQ(info["progress"], 16);
  for (const Json::Value& offer : info["can_refine_equip_list"]) EXPECT_NE(offer["prop_id"].asInt64(), kFirst + 2);

  const Json::Value early = send("complete_refinement", atState);
  EXPECT_EQ(early["errorcode"], static_cast<int>(Code::NotRefined));
  // Asking too early does not disturb the refinement: 18,000 seconds are still to run.
  EXPECT_EQ(early["time_remain"], 5 * 3600);

  // Brings the clock to exactly six hours, the first moment at which completing is accepted.
  server->advanceClock(Seconds{5} * 3600);
  EXPECT_EQ(ok("get_refinement_info", atState)["progress"], 100);
  ok("complete_refinement", atState);
  EXPECT_TRUE(std::ranges::any_of(me().pieces, [](const Piece& piece) { return piece.type == kCrestedHelm; }));
  // Once the piece is collected the forge is empty, which the reply shows by leaving prop_id out.
  EXPECT_FALSE(ok("get_refinement_info", atState).isMember("prop_id"));
}

}  // namespace
}  // namespace sandbox::test
