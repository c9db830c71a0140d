#include "sandbox/state/world.h"
#include "screens/campaign/arena/ranking_battle_container_layer.h"
#include "screens/campaign/arena/re_selected_my_hero_layer.h"
#include "screens/campaign/conquest/ask_tripod_container_layer.h"
#include "screens/campaign/conquest/ask_tripod_map_layer.h"
#include "screens/campaign/conquest/conquest_map_rules.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/king/king_layer.h"
#include "screens/campaign/rankings/famous_hero_layer.h"
#include "screens/campaign/rankings/ranking_list_layer.h"
#include "screens/campaign/tower/add_challenge_chance_dialog.h"
#include "screens/campaign/tower/sky_level_layer.h"
#include "screens/campaign/visit/player_map_layer.h"
#include "screens/campaign/world_map/map_layer.h"
#include "screens/city/function_layer.h"
#include "screens/social/player_info_dialog.h"
#include "tests/support/journey.h"
#include "ui/dialogs/game_over_layer.h"

namespace tolvar::test {
namespace {

class BackKey : public Journey {
 protected:
  /// Over `Window` the back key is the city's, which asks whether to leave; the window stays beneath the question.
  template <class Window>
  void asksToLeaveOver(const std::string& what) {
    expectBackAsksToLeave(what, [this] { return find<Window>() != nullptr; });
  }
  template <class Window>
  void opensAndAsks(const std::string& button) {
    enterCity();
    openFunction(button);
    waitFor<Window>();
    settle();
    asksToLeaveOver<Window>(button);
  }
};

TEST_F(BackKey, AsksToLeaveOverEveryCampaignWindowOfTheCity) {
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.level = 40; });
  // The hero selection for a floor of the tower, and the offer of a challenge, over the tower and the campaign.
  enterCity();
  openFunction("mitBattle");
  tap("misShuZhuanMenuItem");
  waitFor<SkyLevelLayer>();
  settle();
  tap("itmStartLevel");
  waitFor<SelectHeroLayer>();
  asksToLeaveOver<SelectHeroLayer>("the hero selection");
  editPlayer([](sandbox::Player& player) { player.daily.towerAttempts = 0; });
  signInAgain();
  enterCity();
  openFunction("mitBattle");
  tap("misShuZhuanMenuItem");
  waitFor<SkyLevelLayer>();
  settle();
  tap("itmStartLevel");
  waitFor<AddChallengeChanceDialog>();
  asksToLeaveOver<AddChallengeChanceDialog>("the offer of a challenge");

  enterCity();
  tap("mitFunction");
  runFor(1);
  asksToLeaveOver<FunctionLayer>("the realm's menu");
  opensAndAsks<RankingListLayer>("mitRanking");
  opensAndAsks<FamousHeroLayer>("mitFamousHers");

  // A window over a window, each with its close button.
  opensAndAsks<RankingBattleContainerLayer>("mitRankingBattle");
  tap("misSelectedHeroMenuItem");
  waitFor<ReSelectedMyHeroLayer>();
  runFrames(2);
  EXPECT_TRUE(find("misbackMenuItem")) << "the arena keeps its close button under the hero change";
  asksToLeaveOver<ReSelectedMyHeroLayer>("the arena's hero change");

  enterCity();
  tap("mitPlayer");
  waitFor<KingLayer>();
  settle();
  asksToLeaveOver<KingLayer>("the king's hall");
}

// The world map and a visited city ask as the city does, whatever window stands over them: the question lies on the
// screen itself, above its own windows.
TEST_F(BackKey, AsksToLeaveOverAWindowOfTheWorldMapAndOfAVisitedCity) {
  constexpr int kExitZ = 90000;
  constexpr int kMapExitTag = 14;
  constexpr int kVisitExitTag = 28;
  const auto onScreen = [&](engine::Node* screen, int tag, const std::string& what) {
    return [=](const GameOverLayer& question) {
      EXPECT_EQ(question.getParent(), screen) << what;
      EXPECT_EQ(question.getZOrder(), kExitZ) << what;
      EXPECT_EQ(question.getTag(), tag) << what;
    };
  };
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.friends.clear(); });
  server->editWorld([](sandbox::World& world) {
    for (const sandbox::Uuid id : world.computerIds()) world.player(id).truceEnd = 0;
  });
  enterCity();
  openFunction("mitMap");
  auto* map = waitFor<MapLayer>();
  settle();
  tap(find("pCityMenu")->getChildByTag(0));
  waitFor<PlayerInfoDialog>();
  const std::string card = "the player card over the map";
  expectBackAsksToLeave(
      card, [this] { return find<PlayerInfoDialog>() != nullptr; }, kBackKeyWaitSeconds,
      onScreen(map, kMapExitTag, card));

  tap("menuItemVisit");
  auto* city = waitFor<PlayerMapLayer>();
  settle();
  tap("menuItemAttack");
  waitFor<SelectHeroLayer>();
  const std::string selection = "the hero selection over the visited city";
  expectBackAsksToLeave(
      selection, [this] { return find<SelectHeroLayer>() != nullptr; }, kBackKeyWaitSeconds,
      onScreen(city, kVisitExitTag, selection));
}

// The conquest's map is a scene of its own, over which the city is not running: no window there answers the key.
TEST_F(BackKey, DoesNothingOnTheConquestMap) {
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.level = 40; });
  enterCity();
  openFunction("mitAskTripodMap");
  waitFor<AskTripodMapLayer>();
  runFor(0.3f);
  tapAt(conquest::siteOf(conquest::cityIndexOfState(1)).icon);
  waitFor<AskTripodContainerLayer>();
  pressBack();
  runFrames(2);
  EXPECT_TRUE(find<AskTripodContainerLayer>());
  EXPECT_FALSE(find<GameOverLayer>());
}

}  // namespace
}  // namespace tolvar::test
