#include <functional>

#include "data/ids.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/world.h"
#include "screens/campaign/road/battle_layer.h"
#include "screens/campaign/road/cross_level_layer.h"
#include "screens/campaign/road/pre_fighting_layer.h"
#include "screens/city/choose_dialog.h"
#include "screens/city/dialogs/academy_dialog.h"
#include "screens/city/dialogs/army_flag_dialog.h"
#include "screens/city/dialogs/garrison_dialog.h"
#include "screens/city/dialogs/hospital_dialog.h"
#include "screens/city/dialogs/soldier_dialog.h"
#include "screens/city/dialogs/tavern_dialog.h"
#include "screens/city/dialogs/trainning_ground_dialog.h"
#include "screens/city/dialogs/using_treasure_dialog.h"
#include "screens/heroes/buy_pure_spirit_dialog.h"
#include "screens/heroes/common_select_hero_layer.h"
#include "screens/heroes/hero_upgrade_layer.h"
#include "screens/heroes/learn_or_replace_skill_layer.h"
#include "tests/support/campaign_steps.h"
#include "tests/support/city_steps.h"
#include "ui/dialogs/game_over_layer.h"

namespace tolvar::test {
namespace {

using sandbox::Player;
using namespace building_id;

constexpr int kTavernCard = 434001;

/// A window opened through its real door, and how many windows stand over the city once it shows, itself among them.
struct Door {
  const char* name;
  std::function<void(Journey&)> open;
  std::function<bool(Journey&)> shows;
  int windows = 1;
};

template <class Window>
bool isOpen(Journey& journey) {
  return journey.find<Window>() != nullptr;
}

std::function<void(Journey&)> building(int id) {
  return [id](Journey& journey) { openBuilding(journey, id); };
}

class BackKey : public Journey {};

// Each press closes the newest window as its close button would, and the city asks to leave only once none is left.
TEST_F(BackKey, ClosesTheNewestWindowBeforeTheCityOffersToLeave) {
  const Door doors[] = {
      {"tavern", building(kTavern), isOpen<TavernDialog>},
      {"academy", building(kAcademy), isOpen<AcademyDialog>},
      {"garrison", building(kWall), isOpen<GarrisonDialog>},
      {"soldiers", building(kInfantryBarracks), isOpen<SoldierDialog>},
      {"training ground", building(kTrainingGround), isOpen<TrainningGroundDialog>},
      {"hospital", building(kHospital), isOpen<HospitalDialog>},
      {"army flag", building(kArmyFlag), isOpen<ArmyFlagDialog>},
      {"treasure use",
       [](Journey& journey) {
         journey.server->editWorld(
             [&](sandbox::World& world) { sandbox::stowAll(world, world.player(journey.playerId), kTavernCard, 1); });
         openBuilding(journey, kTavern);
         journey.tap("pTreasureMenuItem");
       },
       isOpen<UsingTreasureDialog>, 2},
      {"hero promotion",
       [](Journey& journey) {
         journey.openFunction("mitHero");
         journey.tap("misImprove");
         journey.tap("pRightMenuItem");
         journey.tap("pTrainMenuItem");
       },
       isOpen<HeroUpgradeLayer>, 2},
      {"skill study",
       [](Journey& journey) {
         journey.openFunction("mitHero");
         journey.tap("misStudyMenuItem");
       },
       isOpen<LearnOrReplaceSkillLayer>, 2},
      {"pure spirit purchase",
       [](Journey& journey) {
         journey.openFunction("mitHero");
         journey.tap("misImprove");
         journey.tap("pAddMenuItem");
       },
       isOpen<BuyPureSpiritDialog>, 3},
      {"tavern's dismissal",
       [](Journey& journey) {
         // A player of the first level has room for no more heroes than a veteran brings.
         journey.editPlayer([](Player& player) { player.level = 1; });
         journey.signInAgain();
         journey.enterCity();
         openBuilding(journey, kTavern);
         journey.tap("pRecruitMenuItem");
         journey.tap("pComfirmMenuItem");
       },
       isOpen<CommonSelectHeroLayer>, 2},
      {"army at the gate",
       [](Journey& journey) {
         journey.editPlayer([](Player& player) { player.army = 800001; });
         journey.signInAgain();
         journey.enterCity();
         journey.tap("pNpcMenuItemSprite");
       },
       isOpen<ChooseDialog>},
  };
  signIn(sandbox::Stage::Veteran, [](Player& player) {
    player.coin = 1000000;
    player.cityGrades.clear();
    // The first battle is begun, so that its opening story, which has no close button, stays away.
    player.battlesFought = {10001};
  });
  for (const Door& door : doors) {
    enterCity();
    door.open(*this);
    runFor(1);
    ASSERT_TRUE(door.shows(*this)) << door.name << " did not open";
    pressBack();
    runFor(0.5f);
    EXPECT_FALSE(door.shows(*this)) << door.name << " stays open";
    for (int left = door.windows - 1; left > 0; --left) {
      EXPECT_FALSE(find<GameOverLayer>()) << door.name << ": the question comes over a window";
      pressBack();
      runFor(0.5f);
    }
    EXPECT_FALSE(find<GameOverLayer>()) << door.name << ": the question comes over a window";
    pressBack();
    EXPECT_TRUE(find<GameOverLayer>()) << door.name << ": a window is still open";
    if (find<GameOverLayer>()) tapText("Stay");
  }
}

// The road's back button brings the chapters over the road, which stays beneath until another road replaces it.
TEST_F(BackKey, OnTheCampaignRoadClosesThePickerAndThenGoesBackToTheChapters) {
  signIn(sandbox::Stage::Veteran, [](Player& player) {
    player.cityGrades.clear();
    player.battlesFought = {10001};
  });
  enterCity();
  openFunction("mitBattle");
  waitFor<BattleLayer>();
  tap("FlagAndFrameSprite", 10001);
  ASSERT_FALSE(find<BattleLayer>());
  tap("city101");
  tapThroughStory(*this);
  tap("city101");
  waitFor<PreFightingLayer>();

  pressBack();
  runFor(0.5f);
  EXPECT_FALSE(find<PreFightingLayer>());
  EXPECT_TRUE(find<CrossLevelLayer>());
  pressBack();
  runFor(0.5f);
  EXPECT_TRUE(find<BattleLayer>());
  pressBack();
  runFor(0.5f);
  EXPECT_FALSE(find<BattleLayer>());
  EXPECT_FALSE(find<GameOverLayer>()) << "the question comes over the road";
}

}  // namespace
}  // namespace tolvar::test
