/*
 * Follows the tutorial from a prepared point in its middle to its end, through the shop, the world
 * map and a drill fight. The player's record is changed on the server first, and a second sign-in
 * brings it to the client. From there the listed steps are followed in order, with pictures of
 * some and checks of the shown and stored state between them.
 */
#include "screens/common/tutorial/tutorial.h"
#include "fight/fight_state.h"
#include "net/game_state.h"
#include "sandbox/rules/shop.h"
#include "sandbox/state/world.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using Tutorial = Journey;

TEST_F(Tutorial, LeadsFromTheShopOverTheWorldMapToTheFarewell) {
  signIn(sandbox::Stage::Graduate);
  server->editWorld([&](sandbox::World& world) {
    sandbox::Player& player = world.player(playerId);
    player.tutorial = step::kBackToCity;
    // The gold equals the price of the first good on the gold tab, so the purchase that the
    // tutorial asks for leaves exactly 0.
    player.gold = sandbox::goodsOf(world.tables, sandbox::kGoldTab).front().price;
    player.battlesFought = {10001};
    player.claimedAchievements.clear();
    std::erase_if(player.buildings, [](const auto& built) { return built.type == building_id::kHospital; });
  });
  signInAgain();
  enterCity();
  // The picture has to be taken before the step is followed, because following it moves the
  // tutorial on.
  const auto followPictured = [&](std::initializer_list<int> steps) {
    for (const int step : steps) {
      waitUntil([&] { return tutorialStep() == step; }, "step " + std::to_string(step));
      runFor(0.4f);
      snapshot("tutorial_" + std::to_string(step));
      followTutorial(step);
    }
  };

  followTutorial({160, 161});
  followPictured({162, 163, 164, 165});
  EXPECT_EQ(player().gold, 0);
  EXPECT_EQ(lastField("shop_purchase", "pay_type"), "2");

  // Step 172 stands twice because it is followed twice before 174 comes.
  followTutorial({170, 171, 172, 172, 174, 175, 180, 181, 182});
  followPictured({183});
  // The tutorial's rival is a placeholder record of a friend: his card offers to end the friendship.
  EXPECT_TRUE(find("menuItemDeleteFriend"));
  EXPECT_FALSE(find("menuItemAddFriend"));
  followPictured({184});
  followTutorial(186);
  EXPECT_EQ(sent("get_detect_general"), 0u);
  // The drill's enemy is a hero of his own, and the card before it counted the sentries that it fields.
  const FightState& drill = *runningFight(*this);
  const HeroState& sergeant = *drill.fightParams()->getEnemyHeroState();
  EXPECT_EQ(sergeant.getSoldierCount(), drill.getDeffenceCurrentSoldierCount());
  for (const HeroState* mine : GameState::shareState()->getMapPlayerHeroList()->all<HeroState>()) {
    EXPECT_NE(sergeant.getInfo()->getName(), mine->getInfo()->getName());
    EXPECT_NE(sergeant.getInfo()->getPicture(), mine->getInfo()->getPicture());
  }
  EXPECT_TRUE(commandFight(*this));
  leaveFight(*this);
  followPictured({188});

  followTutorial({200, 201, 202});
  followPictured({203, 204, 206, 207});
  // The last step is stored and the tutorial no longer counts as running, yet its number returns
  // to 0 only after the window is closed.
  EXPECT_EQ(player().tutorial, step::kFarewell);
  EXPECT_FALSE(tutorial::isRunning());
  tap("misCloseMenuItem");
  EXPECT_EQ(tutorialStep(), 0);
}

}  // namespace
}  // namespace tolvar::test
