/*
 * Follows a helm through the furnace, from choosing it to collecting the next piece, once for a
 * visitor and once for the state's owner. The sandbox server's clock decides when the work is
 * done, while the open screen counts down by itself between answers. Tests therefore move the
 * clock and open the screen again, or tap, to make it take the server's time. The last test only
 * compares the two sets of state names.
 */
#include "data/language_mgr.h"
#include "engine/scene/director.h"
#include "sandbox/rules/bag.h"
#include "screens/campaign/conquest/conquest_map_rules.h"
#include "screens/common/routes.h"
#include "screens/heroes/equipment/forging_layer.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using sandbox::Piece;
using sandbox::Player;
using sandbox::Stack;
using sandbox::Stage;

constexpr int kState = 2;
constexpr int kVisorHelm = 422003;  // rank 3: two hours a rank for a player who does not own the state
constexpr int kCrestedHelm = 422004;
constexpr sandbox::Seconds kStart = 1800000000;
// Three ranks at two hours each make 21600 seconds; the owner below needs half of that.
constexpr int kRefiningSeconds = 3 * 2 * 3600;

using Refinement = Journey;

/// Whether `over` is drawn after `under`, and so can be read on it.
bool drawnOver(const Driver& driver, const std::string& over, const std::string& under) {
  const std::vector<engine::Node*> nodes = driver.visibleNodes();
  const auto at = [&](const std::string& name) {
    return std::ranges::find_if(nodes, [&](engine::Node* node) { return node->getName() == name; });
  };
  // Both names must be found first: a missing `over` would stand at end() and so count as later
  // than `under`.
  return at(under) != nodes.end() && at(over) != nodes.end() && at(over) > at(under);
}

TEST_F(Refinement, CountsDownFromTheServersClockAndGivesThePieceBackWhenDone) {
  signIn(Stage::Veteran, [](Player& player) {
    player.pieces = {Piece{900001, kVisorHelm, 2}, Piece{900002, 421002, 0}, Piece{900003, 421001, 0}};
    player.stacks = {Stack{900004, 430001, 20}};
    player.cash = 100;
    // Without a garrison the player does not own the state, so the full time applies.
    player.garrisons.clear();
  });
  server->setClock(kStart);
  // Each call shows a new furnace and waits for the server's answer, so `forge` must be taken anew
  // from it.
  const auto open = [&] {
    auto* forge = show(routes().refinement(kState, false));
    settle();
    return static_cast<ForgingLayer*>(forge);
  };
  ForgingLayer* forge = open();
  ASSERT_TRUE(forge);
  EXPECT_EQ(forge->listSize(), 2);  // the rank-1 sword cannot be refined
  EXPECT_EQ(textOf("lbForgingButton"), languageText("ForgingLayer", "start_forging_button"));
  EXPECT_TRUE(drawnOver(*this, "lbForgingButton", "itmForgingButton"));
  EXPECT_TRUE(drawnOver(*this, "lbAccelerationButton", "itmAcceleration"));
  tap("forgeCell", 0);
  runFrames(2);
  // The chosen helm leaves the list, and one of the two pieces remains.
  EXPECT_EQ(forge->listSize(), 1);
  EXPECT_EQ(textOf("lbEquipBeforeName"), "Visor Helm+2");
  // One steel for each hour left: six here, and three for the owner in the next test.
  EXPECT_EQ(textOf("lbAccelerationSteel"), "6 steel");
  snapshot("refinement_chosen");
  tap("itmForgingButton");
  EXPECT_EQ(lastField("refine_equipment", "state_id"), std::to_string(kState));
  EXPECT_EQ(forge->state(), ForgingLayer::kRefining);
  EXPECT_EQ(forge->secondsLeft(), kRefiningSeconds);
  // The server's clock stands still here; these two seconds are the screen's own count.
  runFor(2);
  EXPECT_EQ(forge->secondsLeft(), kRefiningSeconds - 2);

  // Closed and opened again later, it takes the time from the server.
  server->advanceClock(3661);
  forge = open();
  EXPECT_EQ(forge->state(), ForgingLayer::kRefining);
  EXPECT_EQ(forge->secondsLeft(), kRefiningSeconds - 3661);
  // 21600 - 3661 = 17939 seconds, which is 4 * 3600 + 58 * 60 + 59.
  EXPECT_EQ(textOf("lbForgingTime"), "4h:58m:59s");
  snapshot("refinement_running");

  // Done by the server's clock, then collected too early after the clock went back: the refusal brings the time.
  server->advanceClock(kRefiningSeconds);
  forge = open();
  EXPECT_EQ(forge->state(), ForgingLayer::kDone);
  EXPECT_EQ(textOf("lbForgingButton"), languageText("ForgingLayer", "finish_forging_button"));
  server->setClock(kStart + kRefiningSeconds - 100);
  tap("itmForgingButton");
  EXPECT_TRUE(showsErrorTip(91));
  EXPECT_EQ(forge->state(), ForgingLayer::kRefining);
  EXPECT_EQ(forge->secondsLeft(), 100);

  // This brings the clock to exactly the finishing second, which already counts as done.
  server->advanceClock(100);
  forge = open();
  tap("itmForgingButton");
  EXPECT_EQ(forge->state(), ForgingLayer::kIdle);
  // Four openings ask once each and the collection asks once more; the refused one did not ask.
  EXPECT_EQ(sent("get_refinement_info"), 5u) << "the list is asked for again once the piece is collected";
  EXPECT_EQ(forge->listSize(), 2) << "the refined helm is offered beside the piece that waited";
  // One copy serves both searches, so begin and end belong to the same vector.
  const auto pieces = player().pieces;
  EXPECT_TRUE(std::ranges::any_of(pieces, [](const Piece& piece) { return piece.type == kCrestedHelm; }));
  EXPECT_FALSE(std::ranges::any_of(pieces, [](const Piece& piece) { return piece.type == kVisorHelm; }));
}

TEST_F(Refinement, TheOwnerHurriesItForSteelAloneAndCollectsAtTheNextTick) {
  signIn(Stage::Veteran, [](Player& player) {
    player.pieces = {Piece{900001, kVisorHelm, 0}};
    player.stacks = {Stack{900004, 430001, 20}};
    player.cash = 100;
    player.garrisons = {sandbox::Holding{.state = kState}};
  });
  auto* forge = static_cast<ForgingLayer*>(show(routes().refinement(kState, true)));
  settle();
  EXPECT_FALSE(find("lbAccelerationMoney"));
  tap("forgeCell", 0);
  runFrames(2);
  EXPECT_EQ(textOf("lbAccelerationSteel"), "3 steel");
  tap("itmForgingButton");
  EXPECT_EQ(forge->secondsLeft(), kRefiningSeconds / 2);
  tap("itmAcceleration");
  EXPECT_EQ(sent("refinement_accelerate"), 1u);
  EXPECT_EQ(player().cash, 100);
  EXPECT_EQ(forge->secondsLeft(), 0);
  // Hurrying sets the time to 0 but leaves the state alone; it turns to done when the screen's
  // countdown next ticks.
  runFor(1.5);
  EXPECT_EQ(forge->state(), ForgingLayer::kDone);
  tap("itmForgingButton");
  EXPECT_EQ(forge->state(), ForgingLayer::kIdle);
  EXPECT_EQ(sandbox::countInBag(player(), kCrestedHelm), 1);
  // Three of the 20 steel were spent on hurrying, and the cash was not touched.
  EXPECT_EQ(sandbox::countInBag(player(), 430001), 17);
}

// The furnace's list is headed by the state that the conquest's window is open on.
TEST_F(Refinement, NamesTheStateThatTheConquestShows) {
  signIn(Stage::Veteran);
  for (int state = 1; state <= conquest::kStateCount; ++state) {
    // These keys count from 0 and the furnace's from 1, so state 1 is paired with City0.
    const std::string place = languageText("AskTripodLayer", "City" + std::to_string(state - 1));
    // An empty name would be found in every string, and the check below would then pass for
    // nothing.
    ASSERT_FALSE(place.empty());
    EXPECT_NE(languageText("ForgingLayer", "state" + std::to_string(state)).find(place), std::string::npos)
        << "state " << state << " is " << place;
  }
}

}  // namespace
}  // namespace tolvar::test
