/*
 * Drives the hero screen against a test server, from sign-in to closing, and compares labels, sent
 * requests and the server's own player record. The formation tests edit cells through the soldier
 * dialog and watch when the edit is saved: on switching to another hero or on closing, not on
 * confirming the dialog. The roster tests dismiss, recall and remove heroes, some with the answer
 * held back to see what the screen does meanwhile. Two tests pin the drawing order of pictures,
 * and the last follows the tutorial through the screen. Each test signs in with its own starting
 * player, so none builds on another's result.
 */
#include "screens/common/kit/format_text.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/heroes/hero_info_layer.h"
#include "screens/heroes/selected_soldier_layer.h"
#include "tests/heroes/hero_journey.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;
using sandbox::Player;
using sandbox::Stage;
using Formation = HeroJourney;
using Roster = HeroJourney;

// Clears both the formation and the plan of each hero and replaces the whole reserve with 500
// soldiers of type 11. Whatever a formation holds afterwards was therefore put there by the test's
// own steps.
void emptyFormations(Player& player) {
  for (sandbox::Hero& hero : player.heroes) hero.formation = hero.plan = {};
  player.soldiers = {{11, 500}};
}

// Sets the duty of each hero, not just the first, so that the tests can rely on the others being
// free. The first hero has to exist.
void firstHeroGuards(Player& player) {
  for (sandbox::Hero& hero : player.heroes) hero.duty = rules::kHeroFree;
  player.heroes[0].duty = rules::kHeroDefending;
}

TEST_F(Formation, IsEditedLocallyAndSavedOnClosing) {
  signIn(Stage::Graduate, emptyFormations);
  openHeroes();
  // Read from the hero rather than written as a number, so the expected texts follow the game
  // data. The reserve of 500 has to cover it, or the maximum button could not fill the hero.
  const int capacity = heroModel().hero().getSoldierCountMax();
  const std::string count = std::to_string(capacity);
  tap("misSoldierPhalanx11MenuItem");
  tap("misMaxMenuItem");
  tap("misbianruMenuItem");
  EXPECT_EQ(textOf("SoldierPhalanx11Label"), count);
  EXPECT_EQ(textOf("soldierNumLabel"), count + " / " + count);
  EXPECT_EQ(textOf("PhalanxNumLabel"), "1/");
  // Confirming the dialog has changed the labels only; the server hears nothing until the screen
  // closes.
  EXPECT_EQ(sent("add_battlearray"), 0u);

  tap("misCloseMenuItem");
  EXPECT_EQ(sent("add_battlearray"), 1u);
  // Nine entries, row by row: cell 11 is entry 0, cell 12 entry 1, cell 23 entry 5 and cell 33
  // entry 8. The counts in the other field use the same order, and an empty cell is 0 in both.
  EXPECT_EQ(lastField("add_battlearray", "type"), "11,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lastField("add_battlearray", "array"), count + ",0,0,0,0,0,0,0,0");
  EXPECT_EQ(takeCityCode(), city_code::kReloadPlayer);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(find<HeroLayer>());

  openHeroes();
  EXPECT_EQ(textOf("SoldierPhalanx11Label"), count);
  // Soldiers standing in a formation no longer count as reserve, and this still holds after the
  // screen is built anew from the saved state.
  EXPECT_EQ(heroModel().getSoldierNum(11), 500 - capacity);
  tap("misCloseMenuItem");
  // Nothing was edited this time, so the total stays at one: closing without a change sends no
  // save.
  EXPECT_EQ(sent("add_battlearray"), 1u);
}

// Pictures of equal depth draw in the order they were added; the layout keeps the cells' backgrounds, added after the
// menu, beneath it.
TEST_F(Formation, IsBuiltInItsOrder) {
  signIn(Stage::Graduate);
  openHeroes();
  std::vector<std::string> added{"scale9SpriteBg",        "scale9SpriteSkillBg",   "scale9SpritePhalanxBg",
                                 "sprHeroTitle",          "CurHeroIndexTextLabel", "CurHeroIndexLabel",
                                 "CouldEditPhalanxLabel", "PhalanxNumLabel",       "PhalanxMaxNumLabel"};
  // The centre cell 22 is missing here and appears only among the nine backgrounds below, so
  // captions, names and shades are checked for eight cells.
  const std::vector<std::string> soldierCells{"11", "12", "13", "21", "23", "31", "32", "33"};
  for (const char* stem : {"SoldierPhalanx", "SoldierPhalanxName"}) {
    for (const std::string& cell : soldierCells) added.push_back(stem + cell + "Label");
  }
  // An entry with a number sign names a child by its tag instead of its name; 65 is the menu,
  // which is compared by depth below.
  for (const char* name : {"HeroSprite", "sprShade", "StudyLabel", "PreOneLabel", "NextOneLabel", "FireLabel", "#65"}) {
    added.emplace_back(name);
  }
  for (const std::string& cell : soldierCells) added.push_back("SoldierPhalanx" + cell + "Shade");
  for (const char* slot : {"1", "2", "3", "4"}) added.push_back("Skill" + std::string(slot) + "Shade");
  for (const char* slot : {"1", "2", "3", "4"}) added.push_back("SkillBookIconFrameSprite" + std::string(slot));
  for (const char* cell : {"11", "12", "13", "21", "22", "23", "31", "32", "33"}) {
    added.push_back("SoldierPhalanx" + std::string(cell) + "Sprite");
  }
  auto* screen = find<HeroLayer>();
  EXPECT_EQ(drawingOrder(screen, added), orderOfAdding(screen, added));
  // The backgrounds are added after the menu, so at equal depth they would cover the buttons. Only
  // a lower depth keeps them beneath.
  EXPECT_LT(find("SoldierPhalanx11Sprite")->getZOrder(), screen->getChildByTag(65)->getZOrder());

  // The attribute panel; of its figures only the level and the experience stand at depth 1.
  std::vector<std::string> panelAdded{"scale9SpriteBg", "sprStateProtected", "sprStateInBattle", "sprStateAskTripod",
                                      "NameBGSprite",   "headPicSprite",     "sprShade",         "NameLabel",
                                      "HPLabel",        "HPNumLabel",        "soldierLabel",     "soldierNumLabel",
                                      "nameNumLabel"};
  for (const char* stem : {"CON", "LEAD", "Level", "STR", "INT", "EXP", "SP"}) {
    panelAdded.push_back(stem + std::string("Label"));
    panelAdded.push_back(stem + std::string("NumLabel"));
  }
  for (const char* name : {"CallBackLabel", "#31", "commonBarNodeExpBg", "commonBarNodeExp"}) {
    panelAdded.emplace_back(name);
  }
  auto* panel = find<HeroInfoLayer>();
  EXPECT_EQ(drawingOrder(panel, panelAdded), orderOfAdding(panel, panelAdded));
  // By tag: the hit points' value and the strength's caption, the level's and the experience's values, the recall's
  // caption.
  for (const auto& [tag, z] : {std::pair{7, 0}, {18, 0}, {17, 1}, {23, 1}, {28, 1}}) {
    EXPECT_EQ(panel->getChildByTag(tag)->getZOrder(), z) << tag;
  }
}

TEST_F(Formation, SoldierAssignmentIsBuiltInItsOrder) {
  signIn(Stage::Graduate, emptyFormations);
  openHeroes();
  tap("misSoldierPhalanx11MenuItem");
  auto* dialog = waitFor<SelectedSoldierLayer>();
  const std::vector<std::string> added{"scale9SpriteBg",
                                       "scale9SpriteLeft",
                                       "scale9SpriteRight",
                                       "scale9SpriteRightInside",
                                       "sprLeft",
                                       "sprRight",
                                       "#22",
                                       "InputBackgroudSprite",
                                       "NameLabel",
                                       "NoEnoughEditSoldierLabel",
                                       "HPNameLabel",
                                       "ATKNameLabel",
                                       "DEFNameLabel",
                                       "SoldierNumNameLabel",
                                       "SelectedNameLabel",
                                       "HPNumLabel",
                                       "ATKNumLabel",
                                       "DEFNumLabel",
                                       "SoldierNumNumLabel",
                                       "SelectedNumLabel",
                                       "#20",
                                       "sprLeftBG",
                                       "sprRightBG",
                                       "#21"};
  EXPECT_EQ(drawingOrder(dialog, added), orderOfAdding(dialog, added));
  // The same rule as on the hero screen: this background is added after node 20 and needs the
  // lower depth to be drawn under it.
  EXPECT_LT(find("sprLeftBG")->getZOrder(), dialog->getChildByTag(20)->getZOrder());
}

TEST_F(Formation, ExchangesSoldiersKeepsToTheLimitAndSurvivesAFailedSave) {
  signIn(Stage::Veteran, [](Player& player) {
    // Five of the nine cells are filled: entries 0, 1, 2, 5 and 7, which are cells 11, 12, 13, 23
    // and 32.
    player.heroes[0].formation = {{{21, 40}, {11, 30}, {12, 25}, {}, {}, {34, 20}, {}, {23, 10}, {}}};
    // With none of type 21 in reserve, the 40 found there later can only be those that came back
    // from cell 11.
    player.soldiers[21] = 0;
  });
  openHeroes();
  snapshot("hero_screen");
  // Cell 33 is empty and five cells are already filled, so a sixth is refused with a message.
  // Filled cells can still be changed, as the next steps show.
  tap("misSoldierPhalanx33MenuItem");
  EXPECT_TRUE(showsText("HeroLayer", "PalanxNumLimit"));
  tapText("OK");

  tap("misSoldierPhalanx11MenuItem");
  EXPECT_EQ(textOf("SelectedNumLabel"), "40");
  runFor(0.5f);
  snapshot("hero_soldiers");
  tap("soldier", 11);
  // The slider starts at zero for a newly chosen type, so three steps up and one down leave 2, the
  // count the server holds further down.
  for (const char* button : {"Right", "Right", "Right", "Left"}) tap(std::string("misSlider") + button + "MenuItem");
  tap("misbianruMenuItem");
  EXPECT_EQ(heroModel().getSoldierNum(21), 40);
  EXPECT_EQ(heroModel().getSoldierNum(11), 598);
  EXPECT_EQ(textOf("PhalanxNumLabel"), "5/");

  // Cell 12 held 30 of type 11. Type 12 is chosen and confirmed with the slider still at zero,
  // which empties the cell, so the filled cells fall from five to four.
  tap("misSoldierPhalanx12MenuItem");
  tap("soldier", 12);
  tap("misbianruMenuItem");
  EXPECT_EQ(textOf("PhalanxNumLabel"), "4/");
  // Leaving a hero saves his formation just as closing does. Going back from the first hero wraps
  // round to the last, so the index label then shows the highest number.
  tap("misPreOneMenuItem");
  EXPECT_EQ(lastField("add_battlearray", "type"), "11,0,12,0,0,34,0,23,0");
  EXPECT_EQ(player().heroes[0].formation[0].count, 2);
  EXPECT_EQ(textOf("CurHeroIndexLabel"), ratioText(player().heroes.size(), player().heroes.size()));

  // Confirming a cell of the last hero gives the coming close something to save, and so a request
  // for the server to refuse.
  tap("misSoldierPhalanx23MenuItem");
  tap("misbianruMenuItem");
  server->inject("add_battlearray", Fault::refuse(31));
  tap("misCloseMenuItem");
  EXPECT_TRUE(showsErrorTip(31));
  EXPECT_EQ(exits, 0);
  // The refusal kept the screen open. The second close gets out without another request: the two
  // counted are the save on switching heroes and the refused one.
  tap("misCloseMenuItem");
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(sent("add_battlearray"), 2u);
}

// A dismissal shows no busy indicator: the player may browse on while it is under way, and stays where he went.
TEST_F(Roster, DismissesAFreeHeroWhoseSoldiersReturn) {
  signIn(Stage::Veteran, [](Player& player) {
    firstHeroGuards(player);
    player.heroes[1].formation = {{{33, 70}}};
    player.heroes[3].formation = {{{32, 15}}};
    // Both types start at zero in the reserve, so the 70 and the 15 seen later come from the
    // dismissed heroes alone.
    player.soldiers[32] = player.soldiers[33] = 0;
  });
  const auto before = player().heroes;
  // Heroes up to index 3 are used and two are dismissed, so the list must be long enough to have
  // some left to browse.
  ASSERT_GE(before.size(), 5u);
  openHeroes();
  tap("misGetAwayMenuItem");
  EXPECT_TRUE(showsText("HeroLayer", "State1"));
  tapText("OK");

  std::size_t dismissals = 0;
  // Dismisses the shown hero and returns while the answer is still held. The count of requests
  // runs on through the test, so each call waits for one more than the calls before it.
  const auto dismissHanging = [&] {
    tap("misGetAwayMenuItem");
    server->inject("del_general", Fault::hang());
    pressAt(middleOf(find<CustomDialog>()->findByName("misOkMenuItem")));
    waitUntil([&] { return sent("del_general") == dismissals + 1; }, "the held request");
    ++dismissals;
    EXPECT_FALSE(isBusy());
  };
  tap("misNextOneMenuItem");
  snapshot("hero_dismissal");
  dismissHanging();
  server->releaseHung();
  settle();
  EXPECT_EQ(heroModel().getSoldierNum(33), 70);
  EXPECT_EQ(player().soldiers[33], 70);
  // The hero at index 1 is gone, so the old index 2 has moved to index 1, while the screen goes on
  // to index 2, where the old index 3 now stands.
  EXPECT_EQ(heroModel().hero().getId(), before[3].type) << "the next number shows the hero after the next";

  dismissHanging();
  // The player moves away from the hero being dismissed before the answer arrives.
  press("misPreOneMenuItem");
  EXPECT_EQ(heroModel().hero().getId(), before[2].type);
  server->releaseHung();
  settle();
  EXPECT_EQ(heroModel().getSoldierNum(32), 15) << "the dismissed hero's soldiers, not the shown one's";
  EXPECT_EQ(heroModel().hero().getId(), before[2].type);
  // The list is now the old 0, 2, 4 and so on, so the shown hero is second in a list two shorter.
  EXPECT_EQ(textOf("CurHeroIndexLabel"), ratioText(2, before.size() - 2));
}

TEST_F(Roster, ClosesOnceTheLastHeroIsGone) {
  signIn(Stage::Graduate);
  openHeroes();
  // The shared hero list is emptied beneath the open screen, so the removal that follows finds no
  // hero left to show.
  GameState::shareState()->getMapPlayerHeroList()->clear();
  heroModel().removeCurrentHero();
  runFrames(3);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(find<HeroLayer>());
  // Without a hero there is no formation to save, so this way out sends nothing.
  EXPECT_EQ(sent("add_battlearray"), 0u);
}

TEST_F(Roster, TellsAHerosStoryAndRecallsOneFromAFlag) {
  signIn(Stage::Veteran, [](Player& player) {
    firstHeroGuards(player);
    player.heroes[1].duty = rules::kHeroAtArmyFlag;
  });
  openHeroes();
  EXPECT_TRUE(find("sprStateProtected"));
  // A defending hero is marked as such but cannot be recalled; the button belongs to the hero at
  // the flag.
  EXPECT_FALSE(find("misCallback"));
  tap("misHead");
  EXPECT_EQ(textOf("label"), heroModel().hero().getBiography());
  snapshot("hero_history");
  tap("mitClose");

  tap("misNextOneMenuItem");
  EXPECT_FALSE(find("sprStateProtected"));
  snapshot("hero_away");
  tap("misCallback");
  EXPECT_EQ(player().heroes[1].duty, rules::kHeroFree);
  EXPECT_FALSE(find("sprStateInBattle"));
  EXPECT_FALSE(find("misCallback"));
}

TEST_F(Formation, TheTutorialGivesBothHeroesTheirSoldiers) {
  signIn(Stage::Graduate, [](Player& player) {
    // Formations start empty, so the soldiers found at the end were assigned during the tutorial.
    emptyFormations(player);
    player.tutorial = step::kBarracksConfirm;
    player.cityGrades.clear();
  });
  enterCity();
  // The steps are consecutive numbers and are followed one at a time; the wait names the step at
  // which the tutorial got stuck.
  for (int number = step::kHeroesOpenPanel; number <= step::kCloseHeroes; ++number) {
    waitUntil([&] { return tutorialStep() == number; }, "step " + std::to_string(number));
    runFor(0.4f);
    if (number >= step::kAboutFormations) snapshot("tutorial_" + std::to_string(number));
    followTutorial(number);
  }
  waitUntil([&] { return tutorialStep() == step::kAboutCampaign; }, "the tutorial to go on");
  const Player saved = player();
  // Entry 5 is cell 23. The server's record is checked, so the assignment must have been saved for
  // both heroes, not merely shown.
  for (const sandbox::Hero& hero : saved.heroes) EXPECT_GT(hero.formation[5].count, 0);
}

}  // namespace
}  // namespace tolvar::test
