/*
 * Opens a range of windows the way a player would and checks that the back key asks to leave the
 * game over each. A table of doors pairs the steps that open a window with a test for its
 * presence, and one loop enters the city, opens the door and presses back twice. The same
 * signed-in player serves the whole table, so what one door changes in the sandbox is still there
 * for the next.
 */
#include <functional>

#include "data/ids.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/wealth.h"
#include "sandbox/state/world.h"
#include "screens/campaign/road/battle_layer.h"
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

namespace tolvar::test {
namespace {

using sandbox::Player;
using namespace building_id;

// Put into the player's bag so that the tavern's treasure button has something to use.
constexpr int kTavernCard = 434001;
/// Long enough for a window that the back key closed to be gone.
constexpr float kSecondsToClose = 0.5f;

/// A window opened through its real door.
struct Door {
  // Goes into the failure messages, to tell which row of the table failed.
  const char* name;
  // Runs from a freshly entered city with no window open.
  std::function<void(Journey&)> open;
  // Asked before the first press, to prove the door opened, and again around each press.
  std::function<bool(Journey&)> shows;
};

// A plain function for each window type, so that the table can name it without writing a lambda.
template <class Window>
bool isOpen(Journey& journey) {
  return journey.find<Window>() != nullptr;
}

// The id is captured by value, since the returned function outlives this call.
std::function<void(Journey&)> building(int id) {
  return [id](Journey& journey) { openBuilding(journey, id); };
}

class BackKey : public Journey {};

// Whatever window stands over the city, the back key asks whether to leave the game, and the window stays beneath the
// question; cancelling it gives the city its back key again.
TEST_F(BackKey, AsksToLeaveTheGameOverAnyWindowOfTheCity) {
  // The order matters: the dismissal row lowers the player to level 1 and the gate row adds an
  // army, and both last for the rows below them.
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
         // Done before the tavern opens, so that the card is in the sandbox's bag by then.
         journey.server->editWorld(
             [&](sandbox::World& world) { sandbox::stowAll(world, world.player(journey.playerId), kTavernCard, 1); });
         openBuilding(journey, kTavern);
         journey.tap("pTreasureMenuItem");
       },
       isOpen<UsingTreasureDialog>},
      {"hero promotion",
       [](Journey& journey) {
         journey.openFunction("mitHero");
         journey.tap("misImprove");
         journey.tap("pRightMenuItem");
         journey.tap("pTrainMenuItem");
       },
       isOpen<HeroUpgradeLayer>},
      {"skill study",
       [](Journey& journey) {
         journey.openFunction("mitHero");
         journey.tap("misStudyMenuItem");
       },
       isOpen<LearnOrReplaceSkillLayer>},
      {"pure spirit purchase",
       [](Journey& journey) {
         journey.openFunction("mitHero");
         journey.tap("misImprove");
         journey.tap("pAddMenuItem");
       },
       isOpen<BuyPureSpiritDialog>},
      {"tavern's dismissal",
       [](Journey& journey) {
         // A player of the first level has room for no more heroes than a veteran brings.
         journey.editPlayer([](Player& player) { player.level = 1; });
         // The sandbox was edited behind the client's back; signing in again makes it load the new
         // level before the city is entered.
         journey.signInAgain();
         journey.enterCity();
         openBuilding(journey, kTavern);
         journey.tap("pRecruitMenuItem");
         journey.tap("pComfirmMenuItem");
       },
       isOpen<CommonSelectHeroLayer>},
      {"army at the gate",
       [](Journey& journey) {
         journey.editPlayer([](Player& player) { player.army = 800001; });
         journey.signInAgain();
         journey.enterCity();
         journey.tap("pNpcMenuItemSprite");
       },
       isOpen<ChooseDialog>},
      {"campaign road's pre-fight window",
       [](Journey& journey) {
         journey.openFunction("mitBattle");
         journey.waitFor<BattleLayer>();
         // The name is shared by several nodes, so the tag 10001 picks the battle.
         journey.tap("FlagAndFrameSprite", 10001);
         journey.tap("city101");
         // The first tap on the city brings up its story; once that is tapped through, the second
         // tap opens the window.
         tapThroughStory(journey);
         journey.tap("city101");
       },
       isOpen<PreFightingLayer>},
  };
  signIn(sandbox::Stage::Veteran, [](Player& player) {
    player.coin = 1000000;
    player.cityGrades.clear();
    // The first battle is begun, so that its opening story, which has no close button, stays away.
    player.battlesFought = {10001};
  });
  for (const Door& door : doors) {
    // Entering again for each door starts it from a new city, whatever the last window left
    // behind.
    enterCity();
    door.open(*this);
    runFor(1);
    // Stops the whole test, as pressing back without the window would prove nothing.
    ASSERT_TRUE(door.shows(*this)) << door.name << " did not open";
    // The second press shows that cancelling the question gave the back key back.
    for (int press = 0; press < 2; ++press) {
      expectBackAsksToLeave(
          door.name, [&] { return door.shows(*this); }, kSecondsToClose);
    }
  }
}

}  // namespace
}  // namespace tolvar::test
