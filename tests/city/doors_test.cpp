/*
 * Plays the game against a sandbox server and checks where the city's buttons lead and what
 * happens on the way back. A test signs a player in at some stage, enters the city and taps nodes
 * by name. It then judges the result by the screens on show, the requests that the server received
 * or the sandbox's own record of the player. Loops enter the city anew for each button, so that
 * one case does not start from the window that the last one left open.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/scene/director.h"
#include "engine/widgets/nine_slice.h"
#include "fight/fight_state.h"
#include "net/game_state.h"
#include "sandbox/rules/wealth.h"
#include "screens/campaign/road/battle_layer.h"
#include "screens/campaign/world_map/map_layer.h"
#include "screens/city/building_construct_dialog.h"
#include "screens/city/function_layer.h"
#include "screens/common/models/achievement_model.h"
#include "screens/common/routes.h"
#include "screens/heroes/common_select_hero_layer.h"
#include "screens/heroes/hero_layer.h"
#include "screens/social/achievements/achievement_layer.h"
#include "tests/support/city_steps.h"
#include "tests/support/fight_steps.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Player;
using sandbox::Stage;

// The refusal that the drill yard case injects for a single request; the other cases drop the
// session at the server instead.
constexpr int kLostSession = 252;

/// The ways from the city into the other features' real screens, and back.
class CityDoors : public Journey {
 protected:
  template <class Opened>
  void expectOpens(const std::string& button) {
    enterCity();
    openFunction(button);
    runFor(1);
    EXPECT_TRUE(find<Opened>()) << button;
    // The panel must have given way to the screen, and nothing may still be waiting.
    EXPECT_FALSE(find<FunctionLayer>() || isBusy()) << button;
    // Only the map is popped off the director's scenes here; the other screens are left to
    // whatever the test does next.
    if constexpr (std::is_same_v<Opened, MapLayer>) engine::Director::shared().popScene();
    runFrames(2);
  }

  /// The back key asks whether to leave the game over the window that a button opened, which stays beneath.
  void expectBackAsksToLeaveOverIt(const std::string& button) {
    runFor(1);
    // Counts afresh at each call, so the same lambda serves before, during and after the back key.
    const auto windows = [&] { return std::ranges::count_if(visibleNodes(), isWindow); };
    const auto before = windows();
    // A lone screen means that the button opened nothing. The assertion leaves only this helper,
    // so a calling loop still goes on to its next button.
    ASSERT_GT(before, 1) << button << " opened no window";
    constexpr float kSecondsToClose = 0.5f;  // long enough for a window that the back key closed to be gone
    expectBackAsksToLeave(
        button, [&] { return windows() == before; }, kSecondsToClose);
    EXPECT_EQ(windows(), before) << button;
  }
  static bool isWindow(const engine::Node* node) { return dynamic_cast<const Screen*>(node) != nullptr; }
};

// The first five buttons must open a known screen. For the rest the routes decide: with no bag
// route, for example, "mitBag" must send no request and show the "notAvailableYet" text, and with
// one it must do the reverse.
TEST_F(CityDoors, EveryFunctionButtonOpensItsScreenOrSaysThatItCannot) {
  signIn();
  expectOpens<BuildingConstructDialog>("mitBuild");
  expectOpens<HeroLayer>("mitHero");
  expectOpens<BattleLayer>("mitBattle");
  expectOpens<AchievementLayer>("mitAchievement");
  expectOpens<MapLayer>("mitMap");

  const Routes& to = routes();
  const std::pair<const char*, bool> others[] = {{"mitRankingBattle", bool(to.arena)},
                                                 {"mitBag", bool(to.bag)},
                                                 {"mitInformation", bool(to.mail)},
                                                 {"mitFriend", bool(to.friends)},
                                                 {"mitRanking", bool(to.ranking)},
                                                 {"mitEquipment", bool(to.equipment)},
                                                 {"mitAskTripodMap", bool(to.conquestScene)},
                                                 {"mitFamousHers", bool(to.famousHeroes)}};
  for (const auto& [button, exists] : others) {
    enterCity();
    // Taken after entering the city, so that requests made on the way in are not credited to the
    // button.
    const std::size_t before = server->requests().size();
    openFunction(button);
    EXPECT_EQ(server->requests().size() > before, exists) << button;
    // Unequal means exactly one of the two: either the route exists or the tip is shown.
    EXPECT_NE(showsText("commonTips", "notAvailableYet"), exists) << button;
    EXPECT_FALSE(isBusy()) << button;
  }
}

TEST_F(CityDoors, TheBackKeyAsksToLeaveOverEachWindowOfThePanel) {
  signIn(Stage::Veteran);
  // The deeds first show a reminder of their rewards: the social journeys close the two in turn.
  for (const char* button : {"mitBuild", "mitHero", "mitRankingBattle", "mitBag", "mitInformation", "mitFriend",
                             "mitRanking", "mitEquipment", "mitFamousHers", "mitSetting"}) {
    enterCity();
    openFunction(button);
    expectBackAsksToLeaveOverIt(button);
  }
}

// These buttons are tapped directly, without opening the function panel first.
TEST_F(CityDoors, TheBackKeyAsksToLeaveOverEachWindowOfTheCitysOwnButtonsToo) {
  signIn(Stage::Veteran);
  for (const char* button :
       {"pPlayerStateMenuItemSprite", "mitRecharge", "pShopMenuItemSprite", "pDailyRewardMenuItem", "mitInvitation"}) {
    enterCity();
    tap(button);
    expectBackAsksToLeaveOverIt(button);
  }
}

// Follows the roster from full to full - 1 and back to full. The recruit button leads to the
// choice of a hero to dismiss only while the roster is at its limit, so the test first asserts
// that the edited player is exactly there.
TEST_F(CityDoors, AFullTavernDismissesAHeroAndThenRecruits) {
  signIn(Stage::Veteran, [](Player& player) {
    player.coin = 1000000;
    player.level = 1;
  });
  const std::size_t full = player().heroes.size();
  ASSERT_EQ(std::ssize(player().heroes), sandbox::heroLimit(player()));
  enterCity();
  openBuilding(*this, building_id::kTavern);
  tap("pRecruitMenuItem");
  tap("pComfirmMenuItem");
  ASSERT_TRUE(find<CommonSelectHeroLayer>());
  snapshot("tavern_dismissal");
  tap("pFunctionMenuItem");
  tapText("Confirm");
  EXPECT_EQ(player().heroes.size(), full - 1);
  tap("pCancelMenuItem");
  ASSERT_FALSE(find<CommonSelectHeroLayer>());
  // The label has to be redrawn from the new roster: the count drops by one while the limit after
  // the slash stays.
  EXPECT_EQ(textOf("pBMFontHeroCount"), std::to_string(full - 1) + "/" + std::to_string(full));

  tap("pRecruitMenuItem");
  EXPECT_EQ(player().heroes.size(), full);
  runFor(1);
  snapshot("tavern_recruited");
  // The tavern is full again, so this tap must bring back the question instead of recruiting.
  tap("pRecruitMenuItem");
  EXPECT_TRUE(showsText("confirmDialog", "tip_1_1"));
}

// Each case loses the session in its own way, and all must end in the same scene. The title route
// returns a scene that the test holds, so arrival is checked by comparing pointers.
TEST_F(CityDoors, ALostSessionLeadsFromEveryBuildingAndFunctionToTheTitle) {
  signIn();
  const engine::Retained<engine::Scene> title = engine::Scene::create();
  routes().titleScene = [&] { return title.get(); };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"drill yard",
       [&] {
         openBuilding(*this, building_id::kTrainingGround);
         // Injected once the building is open and before the taps, so that the training request is
         // the one refused.
         server->inject("training_soldier", sandbox::Fault::refuse(kLostSession));
         tap("pRightMenuItem");
         tap("pTrainningMenuItem");
       }},
      {"tavern",
       [&] {
         openBuilding(*this, building_id::kTavern);
         server->dropSession(playerId);
         tap("pTreasureMenuItem");
       }},
      {"bag",
       [&] {
         // Dropped before the panel is used, because the bag already asks the server when it
         // opens.
         server->dropSession(playerId);
         openFunction("mitBag");
       }},
      {"ranking",
       [&] {
         server->dropSession(playerId);
         openFunction("mitRanking");
       }},
  };
  for (const auto& [way, lose] : ways) {
    // The case before ended without a session, so every round needs a new one.
    signInAgain();
    enterCity();
    lose();
    runFrames(3);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), title.get()) << way;
    EXPECT_FALSE(find("mitFunction")) << way;
  }
}

TEST_F(CityDoors, TheArmyAtTheGateLeavesOnceItIsBeaten) {
  signIn(Stage::Veteran, [](Player& player) { player.army = 800001; });
  enterCity();
  tap("pNpcMenuItemSprite");
  tap("sprBattleMenuItemSprite");
  tap("menuItemStartBattle");
  EXPECT_EQ(runningFight(*this)->getFightType(), FightType::Npc);
  winFight(*this);
  leaveFight(*this);
  runFor(3);
  snapshot("city_army_beaten");
  EXPECT_FALSE(find("pNpcMenuItemSprite"));
  // The labels must match the sandbox's record after the fight, without the city being entered
  // again.
  EXPECT_EQ(textOf("pTtfCoin"), std::to_string(player().coin));
  EXPECT_EQ(textOf("pTtfProvisions"), std::to_string(player().food));
  // The city must still answer its buttons after the fight.
  tap("pCancelMenuItem2");
  openFunction("mitBuild");
  EXPECT_TRUE(find<BuildingConstructDialog>());
}

TEST_F(CityDoors, WaitingRewardsAreNamedOnceAndMarkTheirButton) {
  signIn();
  GameState* state = GameState::shareState();
  state->doGetAchievementCountList(state->getPlayerId(), nullptr, [](int, engine::Array* counters) {
    achievementModel().setArrayAchievementCountList(counters);
  });
  // Lets the reply fill the model before the reminder is switched on by hand and the city entered.
  settle();
  achievementModel().setIsNeedToShowTipDialog(true);
  enterCity();
  ASSERT_TRUE(find<CustomDialog>());
  snapshot("city_reminder");
  EXPECT_FALSE(find("sprTipRibbon")) << "the reminder's title is its label alone";
  const auto* frame = find<CustomDialog>()->findByName<engine::NineSlice>("scale9SpriteBg");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->getRibbon()) << "the frame carries a ribbon under the title";
  tap("misOkMenuItem");
  EXPECT_FALSE(find<CustomDialog>());
  tap("mitFunction");
  runFor(0.5f);
  EXPECT_TRUE(find("haveNotRewardAchievement"));
  snapshot("city_reminder_mark");
  // The flag is not set again, so a second reminder here would mean that the first one had not
  // used it up.
  enterCity();
  EXPECT_FALSE(find<CustomDialog>());
}

}  // namespace
}  // namespace tolvar::test
