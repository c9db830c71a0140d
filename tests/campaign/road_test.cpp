/*
 * Plays the campaign by taps, from the list of battles to a battle's city map, the pre-fight
 * window, the fight and back, and checks screens, requests and the stored player. The Campaign
 * fixture seeds the won cities before sign-in, and its helpers follow the order a player must
 * keep: open a battle, hear its story, face a city, fight. Results travel through the sandbox
 * player, which tests edit directly, and through requests that a Fault can refuse. Progress on the
 * client is read from the shared beforeGameModel and battleModel and from the user preferences.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/sprite_frame.h"
#include "fight/fight_state.h"
#include "platform/user_preferences.h"
#include "sandbox/rules/heroes.h"
#include "screens/campaign/road/battle_dialog_layer.h"
#include "screens/campaign/road/battle_layer.h"
#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/road/cross_level_layer.h"
#include "screens/campaign/road/pre_fighting_layer.h"
#include "screens/campaign/road/pre_fighting_selected_hero_layer.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/tutorial/new_player_layer.h"
#include "screens/common/tutorial/tutorial_step.h"
#include "screens/heroes/hero_layer.h"
#include "tests/campaign/hero_screen_route.h"
#include "tests/support/campaign_steps.h"
#include "tests/support/drawing_order.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"
#include "tests/support/shade.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;
using sandbox::Player;
using sandbox::Stage;

// Serves as the refusal for whichever request a test makes fail, even one that has nothing to do
// with food; the error tip has to show this same code.
constexpr int kNotEnoughFood = 11;

/// The first `count` cities of the chapter are won, and no others.
void conquer(Player& player, int count) {
  // The veteran may already have won cities, so both records are emptied before the new ones go
  // in.
  player.cityGrades.clear();
  player.battlesFought.clear();
  for (int index = 0; index < count; ++index) {
    // Five cities make a battle: index 0 is city 101, index 4 is 105 and index 26 is 602. Grades
    // run 5, 4, 3, 2 and start over.
    player.cityGrades[(index / 5 + 1) * 100 + index % 5 + 1] = 5 - index % 4;
    // A battle counts as fought from its first won city, so a count of 27 lists 10001 to 10006
    // although the sixth battle has just two wins.
    if (index % 5 == 0) player.battlesFought.push_back(10001 + index / 5);
  }
}

class Campaign : public Journey {
 protected:
  // The edit runs after conquer, so it can override what was seeded. It is tested first because
  // calling an empty std::function throws.
  void openCampaign(int conquered, const std::function<void(Player&)>& edit = {}) {
    signIn(Stage::Veteran, [&](Player& player) {
      conquer(player, conquered);
      if (edit) edit(player);
    });
    enterCity();
    openFunction("mitBattle");
    waitFor<BattleLayer>();
  }

  void openBattle(int battleId) { tap("FlagAndFrameSprite", battleId); }

  // The dialog may open a moment after the tap that causes it, so it is awaited before the taps
  // that tell its lines.
  void hearStory() {
    waitFor<BattleDialogLayer>();
    tapThroughStory(*this);
  }

  // The first tap on a city tells its story and the second opens the pre-fight window, so the
  // story must be heard to its end in between.
  void faceCity(const std::string& city) {
    tap(city);
    hearStory();
    tap(city);
  }

  // Expects the pre-fight window to be open and ends after the fight has been left, with the
  // screens settled.
  void fightAndWin() {
    tap("misStartMenuItem");
    winFight(*this);
    leaveFight(*this);
    settle();
  }
};

TEST_F(Campaign, AWonCityShowsItsGradeAndOpensTheRoad) {
  openCampaign(0);
  openBattle(10002);
  EXPECT_EQ(sent("get_battle_cities_evaluate"), 0u) << "a locked battle";
  openBattle(10001);
  runFor(0.1f);
  snapshot("campaign_story");
  hearStory();
  EXPECT_TRUE(beforeGameModel().getIsInBattle());
  // The next city stays off the map until the one before it is won.
  EXPECT_FALSE(find("city102"));

  tap("city101");
  hearStory();
  runFor(0.5f);
  EXPECT_TRUE(shows("A toll gate"));
  snapshot("campaign_introduction");
  tap("city101");
  EXPECT_EQ(lastField("get_battle_fight_info", "city_id"), "101");
  snapshot("campaign_pre_fight");

  tap("misSelectedHeroMenuItem");
  // The second icon stands for heroes[1], whose id is expected in the start request below. Taking
  // the first would not show that the choice counts.
  tap(findAll("sprite_icon").at(1));
  EXPECT_EQ(findAll("dynamic_rect_border").size(), 1u);
  runFor(0.5f);
  snapshot("campaign_hero_picker");
  const std::string picked = textOf("label_introduce_hero_name");
  tap("misOKMenuItem");
  EXPECT_EQ(textOf("MyHeroNameLabel"), picked);

  tap("misStartMenuItem");
  const std::string heroId = std::to_string(player().heroes[1].id);
  EXPECT_EQ(lastField("battle_fight_start", "general_id"), heroId);
  // The stored id is what lets the next pre-fight window propose the same hero, as city 102 shows
  // further down.
  EXPECT_EQ(kvo::UserPreferences::getString("battleHeroUuid"), heroId);
  const FightState* fight = runningFight(*this);
  EXPECT_EQ(fight->getFightType(), FightType::Battle);
  EXPECT_EQ(fight->getOffenceCurrentSoldierCount(), sandbox::soldiersIn(player().heroes[1].formation));
  winFight(*this);
  // The grade is fixed between the win and the return, because the map asks for the grades on the
  // way back. A 4 decides both the closing words and the sprite checked below.
  editPlayer([](Player& player) { player.cityGrades[101] = 4; });
  leaveFight(*this);

  waitFor<BattleDialogLayer>();
  EXPECT_FALSE(find<PreFightingLayer>());
  EXPECT_TRUE(shows("Fairly won"));
  // Even after the win the next city waits until the closing story has been heard.
  EXPECT_FALSE(find("city102"));
  hearStory();
  waitFor("city102");
  EXPECT_EQ(static_cast<engine::Sprite*>(waitFor("evaluateSprite"))->getFrame(),
            engine::Sprite::createWithFrameName("u_01_398.png")->getFrame());

  faceCity("city102");
  EXPECT_EQ(textOf("MyHeroNameLabel"), picked) << "the hero who fought last";
  tap("misStartMenuItem");
  loseFight(*this);
  leaveFight(*this);
  settle();
  // A lost fight tells no closing story, so the map can be left at once.
  EXPECT_FALSE(find<BattleDialogLayer>());
  tap("misBackMainCity");
  EXPECT_FALSE(find<CrossLevelLayer>());
  EXPECT_FALSE(beforeGameModel().getIsInBattle());
}

TEST_F(Campaign, TheMapStaysUsableWhenTheGradesOfAWinFailToCome) {
  openCampaign(1);
  openBattle(10001);
  faceCity("city102");
  // Opening the battle has already fetched the grades once, so injecting here hits the request
  // that follows the win.
  server->inject("get_battle_cities_evaluate", Fault::refuse(kNotEnoughFood));
  fightAndWin();
  waitUntil([&] { return showsErrorTip(kNotEnoughFood); }, "the error tip");
  tap("misBackMainCity");
  EXPECT_FALSE(find<CrossLevelLayer>());
}

TEST_F(Campaign, TheLastCityOfABattleAnnouncesTheNext) {
  // With 101 to 104 won, 105 is the last open city of battle 10001, and winning it unlocks 10002.
  openCampaign(4);
  tap("misShuZhuanMenuItem");
  tap("misBattleHistoryMenuItem");
  openBattle(10001);
  faceCity("city105");
  fightAndWin();
  waitUntil([&] { return shows("awaits you: The Greenwood"); }, "the announcement");
  hearStory();
  runFor(4);
  snapshot("campaign_map");
  tap("mitBack");
  EXPECT_EQ(findAll("FlagSprite").size(), 1u);
  snapshot("campaign");
  openBattle(10002);
  EXPECT_EQ(findAll("mitBack").size(), 1u) << "the old map is gone";
}

TEST_F(Campaign, TheListComesBackOnItsPageAndACityTellsItsLevel) {
  // 27 wins end at city 602, so 603 is next, and level 30 falls short of the 33 it asks for.
  openCampaign(27, [](Player& player) { player.level = 30; });
  drag({600, 220}, {200, 220});
  runFor(1.5f);
  // The card's place on the screen is kept to compare after the return: the same point means that
  // the list came back on the same page.
  const engine::Point card = middleOf(waitFor("FlagAndFrameSprite", 10006));
  openBattle(10006);
  tap("misIntroduceButton");
  // The default passed here is 1, so reading 0 proves that the button stored the setting.
  EXPECT_EQ(kvo::UserPreferences::getInt32("IsNeedBattleIntroduce", 1), 0);
  tap("city602");
  runFor(0.5f);
  EXPECT_FALSE(find<BattleDialogLayer>());
  snapshot("campaign_last_map");
  // With the introduction switched off, the won city 602 stayed silent, but 603 is not won yet and
  // still tells its story.
  faceCity("city603");
  EXPECT_TRUE(shows("Reach level 33"));
  tap("mitBack");
  EXPECT_EQ(middleOf(waitFor("FlagAndFrameSprite", 10006)), card);
  EXPECT_TRUE(find("sprLeft"));
  EXPECT_FALSE(find("sprRight"));
  snapshot("campaign_second_page");
}

// A locked card reads "Level 9, after the last battle" with one space's gap, its landscape drawn into the card.
TEST_F(Campaign, ALockedCardReadsAsOneLineAndShowsOnlyItsOwnParts) {
  openCampaign(4);
  engine::Node* caption = waitFor("LevelTextLabel");
  engine::Node* level = waitFor("levelNumLabel");
  // Both edges are taken in world coordinates, so the gap holds whatever parents the two labels
  // have.
  const float gap = level->getWorldBoundingBox().minX() - caption->getWorldBoundingBox().maxX();
  EXPECT_GE(gap, 0);
  EXPECT_LT(gap, 17 / 4.0f) << "about one space of the labels' size";
  for (int number = 0; number < 5; ++number) EXPECT_FALSE(find("LandscapeSprite" + std::to_string(number)));
}

TEST_F(Campaign, HalfOfAFailedRoundNeverCompletesTheNext) {
  openCampaign(1);
  EXPECT_TRUE(hasShade(find<BattleLayer>())) << "the campaign screen dims the city";
  openBattle(10001);
  faceCity("city102");
  // Starting needs both replies, the battle array and the fight. The first round loses the array
  // and the second loses the fight; if the half that arrived in the first round were kept, the
  // second would look complete and open a fight.
  server->inject("get_player_battlearray", Fault::refuse(kNotEnoughFood));
  tap("misStartMenuItem");
  server->inject("battle_fight_start", Fault::refuse(kNotEnoughFood));
  tap("misStartMenuItem");
  runFor(1);
  ASSERT_TRUE(find<PreFightingLayer>());
  EXPECT_FALSE(hasShade(find<PreFightingLayer>())) << "the battle map shows undimmed behind the pre-fight window";
  EXPECT_FALSE(isBusy());
  tap("misCancelMenuItem");
  // The same window has to work for another city after the failures, and its title must be that
  // city's.
  faceCity("city101");
  EXPECT_EQ(textOf("TitleLabel"), "Reedford");
}

TEST_F(Campaign, AWoundedHeroAndAFullBagAreAskedAbout) {
  openCampaign(1, [](Player& player) {
    // The wounds and the empty bag each raise a question of their own, and the one about health
    // comes first.
    player.heroes[0].wounds = 100000;
    player.bagSize = 0;
  });
  openBattle(10001);
  faceCity("city102");
  tap("misStartMenuItem");
  EXPECT_TRUE(showsText("PreFightingLayer", "HpIsTooLow"));
  tap("misOkMenuItem");
  EXPECT_EQ(textOf("CancelLabel"), "Go back");
  snapshot("campaign_full_bag");
  tap("misBackMenuItem");
  EXPECT_FALSE(find<PreFightingLayer>());
  // Going back from the second question must leave without a start request, although the first
  // question was accepted.
  EXPECT_EQ(sent("battle_fight_start"), 0u);

  faceCity("city102");
  // Healing removes the first question, so the next start leads straight to the one about the bag,
  // and accepting that one begins the fight.
  tap("misFastRecoverMenuItem");
  EXPECT_TRUE(showsText("PreFightingLayer", "FastRecoverGeneralAll"));
  tap("misStartMenuItem");
  EXPECT_TRUE(showsText("PreFightingLayer", "NoEnoughSpaceContent"));
  tap("misOkMenuItem");
  runningFight(*this);
  EXPECT_EQ(sent("battle_fight_start"), 1u);
}

// Of two pictures or texts at one depth the later drawn covers the other: the frames, plates and portraits of both
// sides come first, then the versus sign, the texts and the buttons.
TEST_F(Campaign, ThePreFightScreenIsBuiltInItsOrder) {
  openCampaign(2);
  openBattle(10001);
  faceCity("city102");
  auto* screen = waitFor<PreFightingLayer>();
  const std::vector<std::string> added{"scale9SpriteBg",
                                       "scale9SpriteInside",
                                       "TitleSprite",
                                       "NeedFoodSprite",
                                       "MyHeroIconSprite",
                                       "MyHeroIconFrameSprite",
                                       "MyHeroNameBGSprite",
                                       "MyHeroInfoBGSprite",
                                       "ProtectHeroIconSprite",
                                       "ProtectHeroNameBGSprite",
                                       "ProtectNameBGSprite",
                                       "ProtectInfoBGSprite",
                                       "ProtectWordBGSprite",
                                       "sprVsAnimationDown",
                                       "TitleLabel",
                                       "MyHeroNameLabel",
                                       "MyNickNameLabel",
                                       "MyHeroSoldierCountTextBMF",
                                       "MyHeroSoldierCountLabel",
                                       "ProtectHeroNameLabel",
                                       "ProtectNickNameLabel",
                                       "ProtectHeroSoldierCountTextBMF",
                                       "ProtectHeroSoldierCountLabel",
                                       "NeedFoodBMF",
                                       "NeedFoodLabel",
                                       "ProtectHeroSayLabel"};
  EXPECT_EQ(drawingOrder(screen, added), orderOfAdding(screen, added));
}

TEST_F(Campaign, AHeroWhoLeavesDuringEditingIsReplaced) {
  openCampaign(1);
  openBattle(10001);
  faceCity("city102");
  // Has to exist before the edit button is tapped, as it stands in for the hero screen and lets
  // the test close it at will. The next test goes through the real HeroLayer.
  HeroScreenRoute heroScreen(*this);
  const std::string first = textOf("MyHeroNameLabel");
  tap("misEditMenuItem");
  heroScreen.close();
  EXPECT_EQ(textOf("MyHeroNameLabel"), first);

  tap("misEditMenuItem");
  // The proposed hero disappears while the editor is open, so the pre-fight window must choose
  // again when it closes. After the erase, heroes[0] is the former second hero, whose id the start
  // request must carry.
  editPlayer([](Player& player) { player.heroes.erase(player.heroes.begin()); });
  heroScreen.close();
  EXPECT_NE(textOf("MyHeroNameLabel"), first);
  tap("misStartMenuItem");
  EXPECT_EQ(lastField("battle_fight_start", "general_id"), std::to_string(player().heroes[0].id));
}

TEST_F(Campaign, TheRealHeroScreenOpensOverThePreFightScreenAndLeadsBackToIt) {
  openCampaign(1);
  openBattle(10001);
  faceCity("city102");
  const std::string first = textOf("MyHeroNameLabel");
  tap("misEditMenuItem");
  ASSERT_TRUE(waitFor<HeroLayer>());
  tap("misCloseMenuItem");
  settle();
  EXPECT_FALSE(find<HeroLayer>());
  ASSERT_TRUE(find<PreFightingLayer>());
  EXPECT_EQ(textOf("MyHeroNameLabel"), first);
  tap("misStartMenuItem");
  EXPECT_EQ(sent("battle_fight_start"), 1u);
}

TEST_F(Campaign, WithoutAFreeHeroNothingIsSent) {
  openCampaign(1, [](Player& player) {
    // A hero on duty cannot be chosen, so putting all of them on duty leaves none free.
    for (sandbox::Hero& hero : player.heroes) hero.duty = hero_state::kAtArmyFlag;
  });
  openBattle(10001);
  faceCity("city102");
  for (const char* button : {"misFastRecoverMenuItem", "misStartMenuItem"}) {
    tap(button);
    EXPECT_TRUE(showsText("PreFightingLayer", "NotAvailableHero"));
    tap("misOkMenuItem");
    // The dialog must be gone before the next button is tried, or its leftover text would satisfy
    // that check too.
    EXPECT_FALSE(find<CustomDialog>());
  }
  EXPECT_EQ(sent("fast_recover") + sent("battle_fight_start"), 0u);
  tap("misSelectedHeroMenuItem");
  // With nobody to choose from, the picker does not open, so its OK button is absent.
  EXPECT_FALSE(find("misOKMenuItem"));
}

TEST_F(Campaign, TheTutorialLeadsThroughTheFirstCityWhichItsArmyWins) {
  signIn(Stage::Graduate, [](Player& player) {
    conquer(player, 0);
    // The stored step places the player just before the campaign part of the tutorial, so
    // enterCity resumes there.
    player.tutorial = step::kCloseHeroes;
    player.gold = 1;
  });
  enterCity();
  followTutorial({step::kAboutCampaign, step::kCampaignOpenPanel});
  runFor(1);
  followTutorial(step::kOpenCampaign);
  snapshot("tutorial_143");
  followTutorial(step::kPickBattle);
  EXPECT_EQ(tutorialStep(), step::kOpeningDialogue);
  hearStory();
  snapshot("tutorial_147");
  followTutorial(step::kPickCity);
  ASSERT_TRUE(find<BattleDialogLayer>()) << "the city tells its story";
  // The guide stays over the story and lets through only the taps on the city, where she points: they tell it.
  const auto* overlay = find<NewPlayerLayer>();
  ASSERT_TRUE(overlay && overlay->isVisible());
  snapshot("tutorial_147_story");
  const engine::Rect square = overlay->getFocusRect();
  // The focus square is in the overlay's own coordinates, while tapAt takes world ones. The point
  // is taken once, before the taps that move the story on.
  const engine::Point city = overlay->convertToWorldSpace(square.center());
  const int line = battleModel().getIndexWord();
  // One unit left of the square is just outside it, so the overlay must swallow the tap and the
  // story's line must not move.
  tapAt(overlay->convertToWorldSpace({square.minX() - 1, square.center().y}));
  runFor(0.25f);
  EXPECT_EQ(battleModel().getIndexWord(), line) << "a tap beside the city tells the story";
  ASSERT_TRUE(find<BattleDialogLayer>());
  for (int taps = 0; find<BattleDialogLayer>(); ++taps) {
    // The limit makes the test fail instead of looping for ever when the overlay blocks the taps.
    ASSERT_LT(taps, 4) << "taps on the city do not tell the story";
    tapAt(city);
    runFor(0.25f);
  }
  EXPECT_EQ(tutorialStep(), step::kPickCity);
  while (!find<PreFightingLayer>()) {
    followTutorial(step::kPickCity);
    runFor(0.3f);
    // The step is repeated until the window opens; a second request for the fight's details would
    // mean that the extra taps reached the city again.
    ASSERT_LT(sent("get_battle_fight_info"), 2u);
  }
  snapshot("tutorial_151");
  followTutorial(step::kAboutFighting);
  snapshot("tutorial_152");
  followTutorial(step::kStartFight);
  // The test does not force a win here: the tutorial army has to earn it through commandFight.
  EXPECT_TRUE(commandFight(*this));
  leaveFight(*this);
  hearStory();
  followTutorial(step::kAfterFight);
  snapshot("tutorial_154");
  followTutorial(step::kBackToCity);
  waitUntil([&] { return tutorialStep() == step::kAboutShop; }, "the next stage");
  settle();
  // The server keeps the last finished step, while the client already stands at the next one,
  // kAboutShop.
  EXPECT_EQ(player().tutorial, step::kBackToCity);
  EXPECT_GE(player().cityGrades[101], 4);
}

}  // namespace
}  // namespace tolvar::test
