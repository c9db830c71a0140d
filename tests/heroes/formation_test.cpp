#include "screens/common/kit/format_text.h"
#include "screens/common/tutorial/tutorial.h"
#include "tests/heroes/hero_journey.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;
using sandbox::Player;
using sandbox::Stage;
using Formation = HeroJourney;
using Roster = HeroJourney;

void emptyFormations(Player& player) {
  for (sandbox::Hero& hero : player.heroes) hero.formation = hero.plan = {};
  player.soldiers = {{11, 500}};
}

void firstHeroGuards(Player& player) {
  for (sandbox::Hero& hero : player.heroes) hero.duty = rules::kHeroFree;
  player.heroes[0].duty = rules::kHeroDefending;
}

TEST_F(Formation, IsEditedLocallyAndSavedOnClosing) {
  signIn(Stage::Graduate, emptyFormations);
  openHeroes();
  const int capacity = heroModel().hero().getSoldierCountMax();
  const std::string count = std::to_string(capacity);
  tap("misSoldierPhalanx11MenuItem");
  tap("misMaxMenuItem");
  tap("misbianruMenuItem");
  EXPECT_EQ(textOf("SoldierPhalanx11Label"), count);
  EXPECT_EQ(textOf("soldierNumLabel"), count + " / " + count);
  EXPECT_EQ(textOf("PhalanxNumLabel"), "1/");
  EXPECT_EQ(sent("add_battlearray"), 0u);

  tap("misCloseMenuItem");
  EXPECT_EQ(sent("add_battlearray"), 1u);
  EXPECT_EQ(lastField("add_battlearray", "type"), "11,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lastField("add_battlearray", "array"), count + ",0,0,0,0,0,0,0,0");
  EXPECT_EQ(takeCityCode(), city_code::kReloadPlayer);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(find<HeroLayer>());

  openHeroes();
  EXPECT_EQ(textOf("SoldierPhalanx11Label"), count);
  EXPECT_EQ(heroModel().getSoldierNum(11), 500 - capacity);
  tap("misCloseMenuItem");
  EXPECT_EQ(sent("add_battlearray"), 1u);
}

TEST_F(Formation, ExchangesSoldiersKeepsToTheLimitAndSurvivesAFailedSave) {
  signIn(Stage::Veteran, [](Player& player) {
    player.heroes[0].formation = {{{21, 40}, {11, 30}, {12, 25}, {}, {}, {34, 20}, {}, {23, 10}, {}}};
    player.soldiers[21] = 0;
  });
  openHeroes();
  snapshot("hero_screen");
  tap("misSoldierPhalanx33MenuItem");
  EXPECT_TRUE(showsText("HeroLayer", "PalanxNumLimit"));
  tapText("OK");

  tap("misSoldierPhalanx11MenuItem");
  EXPECT_EQ(textOf("SelectedNumLabel"), "40");
  runFor(0.5f);
  snapshot("hero_soldiers");
  tap("soldier", 11);
  for (const char* button : {"Right", "Right", "Right", "Left"}) tap(std::string("misSlider") + button + "MenuItem");
  tap("misbianruMenuItem");
  EXPECT_EQ(heroModel().getSoldierNum(21), 40);
  EXPECT_EQ(heroModel().getSoldierNum(11), 598);
  EXPECT_EQ(textOf("PhalanxNumLabel"), "5/");

  tap("misSoldierPhalanx12MenuItem");
  tap("soldier", 12);
  tap("misbianruMenuItem");
  EXPECT_EQ(textOf("PhalanxNumLabel"), "4/");
  tap("misPreOneMenuItem");
  EXPECT_EQ(lastField("add_battlearray", "type"), "11,0,12,0,0,34,0,23,0");
  EXPECT_EQ(player().heroes[0].formation[0].count, 2);
  EXPECT_EQ(textOf("CurHeroIndexLabel"), ratioText(player().heroes.size(), player().heroes.size()));

  tap("misSoldierPhalanx23MenuItem");
  tap("misbianruMenuItem");
  server->inject("add_battlearray", Fault::refuse(31));
  tap("misCloseMenuItem");
  EXPECT_TRUE(showsErrorTip(31));
  EXPECT_EQ(exits, 0);
  tap("misCloseMenuItem");
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(sent("add_battlearray"), 2u);
}

TEST_F(Roster, DismissesAFreeHeroWhoseSoldiersReturn) {
  signIn(Stage::Veteran, [](Player& player) {
    firstHeroGuards(player);
    player.heroes[1].formation = {{{33, 70}}};
  });
  const auto before = player().heroes;
  ASSERT_GE(before.size(), 4u);
  openHeroes();
  tap("misGetAwayMenuItem");
  EXPECT_TRUE(showsText("HeroLayer", "State1"));
  tapText("OK");

  tap("misNextOneMenuItem");
  tap("misGetAwayMenuItem");
  snapshot("hero_dismissal");
  server->inject("del_general", Fault::hang());
  pressAt(middleOf(find<CustomDialog>()->findByName("misOkMenuItem")));
  press("misNextOneMenuItem");
  EXPECT_TRUE(isBusy());
  waitUntil([&] { return sent("del_general") == 1; }, "the held request");
  server->releaseHung();
  settle();
  EXPECT_EQ(heroModel().getSoldierNum(33), 70);
  EXPECT_EQ(player().soldiers[33], 70);
  EXPECT_EQ(heroModel().hero().getId(), before[3].type);
}

TEST_F(Roster, ClosesOnceTheLastHeroIsGone) {
  signIn(Stage::Graduate);
  openHeroes();
  GameState::shareState()->getMapPlayerHeroList()->clear();
  heroModel().removeCurrentHero();
  runFrames(3);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(find<HeroLayer>());
  EXPECT_EQ(sent("add_battlearray"), 0u);
}

TEST_F(Roster, TellsAHerosStoryAndRecallsOneFromAFlag) {
  signIn(Stage::Veteran, [](Player& player) {
    firstHeroGuards(player);
    player.heroes[1].duty = rules::kHeroAtArmyFlag;
  });
  openHeroes();
  EXPECT_TRUE(find("sprStateProtected"));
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
    emptyFormations(player);
    player.tutorial = step::kBarracksConfirm;
    player.cityGrades.clear();
  });
  enterCity();
  for (int number = step::kHeroesOpenPanel; number <= step::kCloseHeroes; ++number) {
    waitUntil([&] { return tutorialStep() == number; }, "step " + std::to_string(number));
    runFor(0.4f);
    if (number >= step::kAboutFormations) snapshot("tutorial_" + std::to_string(number));
    followTutorial(number);
  }
  waitUntil([&] { return tutorialStep() == step::kAboutCampaign; }, "the tutorial to go on");
  const Player saved = player();
  for (const sandbox::Hero& hero : saved.heroes) EXPECT_GT(hero.formation[5].count, 0);
}

}  // namespace
}  // namespace tolvar::test
