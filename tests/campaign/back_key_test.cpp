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
#include "screens/heroes/hero_layer.h"
#include "screens/social/mail/send_email_dialog.h"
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

// The world map and a visited city ask as the city does, whatever window stands over them, on the layer or on the
// scene: the question is drawn over every window, and each window answers again once the player stays.
TEST_F(BackKey, AsksToLeaveOverEveryWindowOfTheWorldMapAndOfAVisitedCity) {
  static constexpr int kExitZ = 90000;
  constexpr int kMapExitTag = 14;
  constexpr int kVisitExitTag = 28;
  const auto placed = [](int tag, const std::string& what) {
    return [=](const GameOverLayer& question) {
      EXPECT_EQ(question.getZOrder(), kExitZ) << what;
      EXPECT_EQ(question.getTag(), tag) << what;
    };
  };
  // Asks over the window that `close` then closes.
  const auto asksOver = [&]<class Window>(int tag, const std::string& what, const std::string& close) {
    waitFor<Window>();
    settle();
    expectBackAsksToLeave(
        what, [this] { return find<Window>() != nullptr; }, kBackKeyWaitSeconds, placed(tag, what));
    tap(close);
    settle();
    EXPECT_FALSE(find<Window>()) << what << ": its close button does not answer";
  };
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.friends.clear(); });
  server->editWorld([](sandbox::World& world) {
    for (const sandbox::Uuid id : world.computerIds()) world.player(id).truceEnd = 0;
  });
  enterCity();
  openFunction("mitMap");
  waitFor<MapLayer>();
  settle();
  const auto openCard = [this] {
    if (!find<PlayerInfoDialog>()) tap(find("pCityMenu")->getChildByTag(0));
    waitFor<PlayerInfoDialog>();
  };
  openCard();
  tap("menuItemMessage");
  asksOver.operator()<SendEmailDialog>(kMapExitTag, "the mail composer over the map", "pCancelMenuItem");
  tap("menuItemAttack");
  waitFor<SelectHeroLayer>();
  settle();
  // The hero screen stands on the scene, over the map itself.
  tap("menuItemEdit");
  asksOver.operator()<HeroLayer>(kMapExitTag, "the hero screen over the map", "misCloseMenuItem");
  asksOver.operator()<SelectHeroLayer>(kMapExitTag, "the hero selection over the map", "menuItemCancel");
  openCard();
  asksOver.operator()<PlayerInfoDialog>(kMapExitTag, "the player card over the map", "menuItemCancel");

  openCard();
  tap("menuItemVisit");
  waitFor<PlayerMapLayer>();
  settle();
  // Both stand on the scene, beside the visited city.
  tap("menuItemMessage");
  asksOver.operator()<SendEmailDialog>(kVisitExitTag, "the mail composer over the visited city", "pCancelMenuItem");
  tap("menuItemAttack");
  asksOver.operator()<SelectHeroLayer>(kVisitExitTag, "the hero selection over the visited city", "menuItemCancel");
  // Here the hero screen takes the selection's place.
  tap("menuItemAttack");
  tap("menuItemEdit");
  asksOver.operator()<HeroLayer>(kVisitExitTag, "the hero screen over the visited city", "misCloseMenuItem");
  expectBackAsksToLeave(
      "the visited city", [this] { return find<PlayerMapLayer>() != nullptr; }, kBackKeyWaitSeconds,
      placed(kVisitExitTag, "the visited city"));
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
