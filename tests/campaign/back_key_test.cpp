#include "screens/campaign/arena/ranking_battle_container_layer.h"
#include "screens/campaign/arena/re_selected_my_hero_layer.h"
#include "screens/campaign/conquest/ask_tripod_container_layer.h"
#include "screens/campaign/conquest/ask_tripod_map_layer.h"
#include "screens/campaign/conquest/conquest_map_rules.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/king/king_layer.h"
#include "screens/campaign/rankings/famous_hero_layer.h"
#include "screens/campaign/rankings/ranking_list_layer.h"
#include "screens/campaign/road/battle_layer.h"
#include "screens/campaign/tower/add_challenge_chance_dialog.h"
#include "screens/campaign/tower/sky_level_layer.h"
#include "screens/city/function_layer.h"
#include "tests/support/journey.h"
#include "ui/dialogs/game_over_layer.h"

namespace tolvar::test {
namespace {

class BackKey : public Journey {
 protected:
  /// The back key closes `Window`, the newest window, and the city beneath does not ask to leave.
  template <class Window>
  void closes(const std::string& what) {
    pressBack();
    runFrames(2);
    EXPECT_FALSE(find<Window>()) << what;
    EXPECT_FALSE(find<GameOverLayer>()) << what;
  }
  template <class Window>
  void opensAndCloses(const std::string& button) {
    openFunction(button);
    waitFor<Window>();
    settle();
    closes<Window>(button);
  }
};

TEST_F(BackKey, ClosesTheNewestCampaignWindowAndOnlyTheCityAsksToLeave) {
  signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.level = 40; });
  enterCity();
  // The realm's menu folds away before it goes, and the city does not offer to leave meanwhile.
  tap("mitFunction");
  runFor(1);
  pressBack();
  runFor(0.5f);
  EXPECT_FALSE(find<FunctionLayer>() || find<GameOverLayer>());
  opensAndCloses<RankingListLayer>("mitRanking");
  opensAndCloses<FamousHeroLayer>("mitFamousHers");

  // A window over a window: the hero change goes first, then the arena.
  openFunction("mitRankingBattle");
  waitFor<RankingBattleContainerLayer>();
  settle();
  tap("misSelectedHeroMenuItem");
  waitFor<ReSelectedMyHeroLayer>();
  runFrames(2);
  EXPECT_FALSE(find("misbackMenuItem")) << "one close button shows, the newest window's";
  closes<ReSelectedMyHeroLayer>("the arena's hero change");
  EXPECT_TRUE(find<RankingBattleContainerLayer>());
  EXPECT_TRUE(find("misbackMenuItem"));
  closes<RankingBattleContainerLayer>("the arena");

  tap("mitPlayer");
  waitFor<KingLayer>();
  settle();
  closes<KingLayer>("the king's hall");

  // The hero selection for a floor of the tower, the tower's dialog, then the campaign's window that holds the tower.
  openFunction("mitBattle");
  tap("misShuZhuanMenuItem");
  waitFor<SkyLevelLayer>();
  settle();
  tap("itmStartLevel");
  waitFor<SelectHeroLayer>();
  closes<SelectHeroLayer>("the hero selection");
  EXPECT_TRUE(find<SkyLevelLayer>());
  closes<BattleLayer>("the campaign");
  editPlayer([](sandbox::Player& player) { player.daily.towerAttempts = 0; });
  openFunction("mitBattle");
  tap("misShuZhuanMenuItem");
  waitFor<SkyLevelLayer>();
  settle();
  tap("itmStartLevel");
  waitFor<AddChallengeChanceDialog>();
  closes<AddChallengeChanceDialog>("the offer of a challenge");
  EXPECT_TRUE(find<SkyLevelLayer>());
  closes<BattleLayer>("the campaign");

  // The conquest: the state's window closes, while its map, a scene of its own, leaves by its button only.
  openFunction("mitAskTripodMap");
  waitFor<AskTripodMapLayer>();
  runFor(0.3f);
  tapAt(conquest::siteOf(conquest::cityIndexOfState(1)).icon);
  waitFor<AskTripodContainerLayer>();
  EXPECT_FALSE(find("mis_back", 11)) << "the map's Back hides under the state's close button";
  closes<AskTripodContainerLayer>("a state's window");
  EXPECT_TRUE(find<AskTripodMapLayer>());
  runFrames(2);
  EXPECT_TRUE(find("mis_back", 11));
  pressBack();
  EXPECT_TRUE(find<AskTripodMapLayer>());
  EXPECT_FALSE(find<GameOverLayer>());
  tap("mis_back");
  waitUntil([this] { return find("mitPlayer") != nullptr; }, "the city");

  pressBack();
  EXPECT_TRUE(find<GameOverLayer>()) << "with no window open the city offers to leave";
}

}  // namespace
}  // namespace tolvar::test
