/*
 * Drives the hero selection screen through whole journeys, from opening it against an army, a
 * rival or a tower level to the fight, the title or the hero screen it leads to. The fixture signs
 * in, fetches the opponent through the game state and lays the screen over the running scene; the
 * tests then tap menu items and check both what is shown and how many requests of a kind were
 * sent. Heroes come from the shared game state, so signing in has to precede opening the screen.
 */
#include "engine/scene/director.h"
#include "fight/fight_state.h"
#include "fight/units/fight_hero.h"
#include "net/game_state.h"
#include "sandbox/rules/heroes.h"
#include "screens/campaign/face_off/bag_dialogs.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/heroes/select_hero_view_state.h"
#include "screens/common/routes.h"
#include "screens/common/tutorial/new_player_model.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/heroes/hero_layer.h"
#include "tests/campaign/hero_screen_route.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"
#include "ui/dialogs/confirm_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Player;
using sandbox::Stage;

constexpr int kArmy = 800001;

engine::Dictionary* heroes() { return GameState::shareState()->getMapPlayerHeroList(); }

void leaveBagPlaces(int places) { GameState::shareState()->getPlayerState()->setPackageRemainCount(places); }

class HeroSelection : public Journey {
 protected:
  // Signs in by itself, so a test calls it first. The enemy is filled in by a callback that writes
  // to a local, which is why settle() stands between the request and the route that reads it.
  void faceArmy() {
    signIn(Stage::Veteran, [](Player& player) { player.army = kArmy; });
    enterCity();
    engine::Retained<HeroState> enemy;
    GameState* state = GameState::shareState();
    state->doGetNpcInfo(state->getPlayerId(), nullptr, [&](int, HeroState* npc) { enemy = npc; });
    settle();
    open(routes().heroSelection(enemy, nullptr, heroes(), FightType::Npc, nullptr, 1));
  }

  // Needs a signed-in player, unlike faceArmy(). It settles twice because the defender can only be
  // asked for once the world map has delivered the rival's uuid; the map must hold at least one
  // player.
  void faceRival() {
    GameState* state = GameState::shareState();
    engine::Retained<FriendState> rival;
    engine::Retained<HeroState> defender;
    engine::Retained<OccupyState> occupation;
    state->doLoadWorldMap(nullptr, [&](int, engine::Array* players) { rival = players->at<FriendState>(0); });
    state->doGetOccupyInfo(state->getPlayerId(), nullptr, [&](int, OccupyState* held, int) { occupation = held; });
    settle();
    state->doGetDetectHero(rival->getUuid(), nullptr, [&](int, HeroState* hero) { defender = hero; });
    settle();
    open(routes().heroSelection(defender, rival, heroes(), FightType::Player, occupation, 1));
  }

  void open(engine::Node* screen) {
    runningScene()->addChild(screen, kOverScreenZ);
    runFrames();
  }

  /// In hundredths of the first hero's maximum.
  void setHealth(int percent) {
    // At least one hero must be free, as front() on an empty list is undefined.
    HeroState* hero = freeHeroes(heroes()).front();
    // With the maximum fixed at 1000, a percentage converts exactly: 59 becomes 590 hit points.
    hero->setHpMaxOverride(1000);
    hero->setHp(10 * percent);
  }
};

// The two warnings come in order, the full bag first and then the weak hero, and a single fight
// request may result from confirming both.
TEST_F(HeroSelection, BothWarningsLeadToOneFightWithTheArmyAtTheGate) {
  faceArmy();
  snapshot("hero_selection_army");
  // One percent under the limit; the next test shows that 60 passes without a question.
  setHealth(59);
  leaveBagPlaces(0);
  tap("menuItemStartBattle");
  snapshot("hero_selection_full_bag");
  EXPECT_FALSE(find("sprTitleRibbon")) << "the frame carries the ribbon";
  tap("menuItem1");
  waitFor<ConfirmDialog>();
  // Retained because the screen is still questioned after the fight has begun and after it has
  // left the scene.
  const engine::Retained<engine::Node> screen = find<SelectHeroLayer>();
  tap("pComfirmMenuItem");
  // Long enough for the dialog to go, yet short enough that the selection screen is still running
  // under the clash.
  runFor(0.15f);
  EXPECT_FALSE(find<ConfirmDialog>());
  EXPECT_TRUE(screen->isRunning()) << "the clash comes first";
  snapshot("hero_selection_clash");

  EXPECT_EQ(runningFight(*this)->getFightType(), FightType::Npc);
  EXPECT_EQ(sent("fight_with_npc"), 1u);
  EXPECT_FALSE(screen->isVisible());
  winFight(*this);
  // Counted before leaving, so that an earlier check can't be taken for the one the victory
  // causes.
  const std::size_t clockChecks = sent("clock_check");
  leaveFight(*this);
  waitUntil([&] { return sent("clock_check") > clockChecks; }, "the city to hear of the victory", 1);
  EXPECT_FALSE(screen->getParent());
}

TEST_F(HeroSelection, SixtyPercentPassesAndALostSessionLeadsToTheTitle) {
  faceArmy();
  setHealth(60);
  leaveBagPlaces(1);
  server->dropSession(playerId);
  engine::Scene* title = engine::Scene::create();
  // The closure holds a reference to the scene, so the raw pointer compared below stays valid
  // while the route is installed.
  routes().titleScene = [kept = engine::Retained(title)] { return kept.get(); };
  tap("menuItemStartBattle");
  waitUntil([&] { return runningScene() == title; }, "the title");
}

TEST_F(HeroSelection, AnAttackInATruceAsksFirst) {
  // The truce ends 3600 after the server's present time, so it is still running when the attack is
  // tapped.
  signIn(Stage::Veteran, [&](Player& player) { player.truceEnd = server->now() + 3600; });
  faceRival();
  snapshot("hero_selection_player");
  tap("pRestorationMenuItem");
  EXPECT_EQ(sent("fast_recover"), 1u);
  const std::string rival = textOf("pTtfEnemyNickName");
  tap("pPlunderMenuItem");
  EXPECT_EQ(sent("fight_start"), 0u);
  tap("pComfirmMenuItem");
  const FightState* fight = runningFight(*this);
  EXPECT_EQ(lastField("fight_start", "fight_type"), "2");
  EXPECT_EQ(fight->fightParams()->getEnemyName(), rival);
  winFight(*this);
  leaveFight(*this);
  EXPECT_FALSE(find<SelectHeroLayer>());
}

TEST_F(HeroSelection, TheTowerWantsThreeBagPlacesAndARetryBuysItsChance) {
  signIn();
  open(routes().heroSelection(nullptr, nullptr, heroes(), FightType::SkyLevel, nullptr, 1));
  snapshot("hero_selection_tower");
  // One place short of the three wanted. Cancelling sends nothing, while confirming starts the
  // fight all the same.
  leaveBagPlaces(2);
  tap("menuItemStartBattle");
  snapshot("hero_selection_tower_bag");
  EXPECT_FALSE(find("sprTitleRibbon")) << "the frame carries the ribbon";
  tap("itmCancel");
  EXPECT_FALSE(find<SkyLevelPackageDialog>());
  EXPECT_EQ(sent("challenge_start"), 0u);
  tap("menuItemStartBattle");
  tap("itmConfirm");
  loseFight(*this);

  // Holding the lost scene keeps its address from being reused, which could make the next scene
  // compare equal to it.
  const engine::Retained<engine::Scene> lost = runningScene();
  open(routes().nextTowerFight(heroes(), 1, true));
  leaveBagPlaces(3);
  tap("pRestorationMenuItem");
  tap("menuItemStartBattle");
  waitUntil([&] { return runningScene() != lost; }, "the next fight");
  EXPECT_EQ(runningFight(*this)->fightParams()->getSkyLevel(), 1);
  EXPECT_EQ(sent("add_current_level_challenge_chance"), 1u);
  // One start from the confirmed warning and one from the retry; the cancelled attempt adds none.
  EXPECT_EQ(sent("challenge_start"), 2u);
  EXPECT_EQ(engine::Director::shared().getSceneCount(), 2u);
}

TEST_F(HeroSelection, AnEarlierVisitsHeroIsNotSentWhenNobodyIsFree) {
  signIn();
  open(routes().nextTowerFight(heroes(), 1, false));
  tap("menuItemCancel");
  // The first visit had a free hero to show. Now none is left, so a choice remembered from that
  // visit would show up as a request.
  for (HeroState* hero : freeHeroes(heroes())) hero->setState(hero_state::kAtArmyFlag);
  open(routes().nextTowerFight(heroes(), 1, false));
  tap("menuItemStartBattle");
  EXPECT_TRUE(showsText("selectHeroLayer", "tip9"));
  EXPECT_EQ(sent("challenge_start"), 0u);
}

TEST_F(HeroSelection, FollowsThePickerAndTheHeroScreen) {
  signIn();
  HeroScreenRoute heroScreen(*this);
  // The extra layer keeps the selection from lying directly on the scene, so it survives the trip
  // to the hero screen and can refresh its name afterwards.
  engine::Node* host = addTo(runningScene(), engine::Layer::create());
  host->addChild(routes().nextTowerFight(heroes(), 1, false));
  const std::string first = textOf("pTtfMyHeroName");
  const std::string second = freeHeroes(heroes()).at(1)->getName();
  // The uuid is set before the state that announces it, and the name is read only after frames
  // have run.
  SelectHeroLayerViewState::shareViewState()->setHeroUuid(freeHeroes(heroes()).at(1)->getUuid());
  SelectHeroLayerViewState::shareViewState()->setUpdateState(SelectHeroLayerViewState::kHeroPicked);
  runFrames();
  EXPECT_EQ(textOf("pTtfMyHeroName"), second);

  tap("menuItemEdit");
  // Removes the second hero, the one just picked, on the server's side; the screen must then fall
  // back to the first.
  editPlayer([](Player& player) { player.heroes.erase(player.heroes.begin() + 1); });
  heroScreen.close();
  EXPECT_EQ(textOf("pTtfMyHeroName"), first);

  // One that lies directly on the scene makes way for the hero screen, and leaves no code for the next visit.
  tap("menuItemCancel");
  open(routes().nextTowerFight(heroes(), 1, false));
  tap("menuItemEdit");
  EXPECT_FALSE(find<SelectHeroLayer>());
  heroScreen.close();
  // Taken after the hero screen has closed, so an equal count later proves that the new visit
  // triggered no further load.
  const std::size_t loads = sent("get_player_general");
  open(routes().nextTowerFight(heroes(), 1, false));
  settle();
  EXPECT_EQ(sent("get_player_general"), loads);
}

TEST_F(HeroSelection, TheRealHeroScreenOpensFromItAndLeadsBack) {
  signIn();
  engine::Node* host = addTo(runningScene(), engine::Layer::create());
  host->addChild(routes().nextTowerFight(heroes(), 1, false));
  const std::string first = textOf("pTtfMyHeroName");
  tap("menuItemEdit");
  ASSERT_TRUE(waitFor<HeroLayer>());
  tap("misCloseMenuItem");
  settle();
  EXPECT_FALSE(find<HeroLayer>());
  EXPECT_TRUE(find<SelectHeroLayer>());
  EXPECT_EQ(textOf("pTtfMyHeroName"), first);
}

TEST_F(HeroSelection, TheTutorialsPlunderIsFoughtWithoutTheServer) {
  constexpr int kEarlierWound = 900;
  signIn(Stage::Graduate, [](Player& player) {
    player.tutorial = step::kHospitalConfirm;
    // All heroes get the wound, so it doesn't matter which of them is the first free one.
    for (sandbox::Hero& hero : player.heroes) hero.wounds = kEarlierWound;
  });
  tutorial::show(step::kAttack, runningScene());
  faceRival();
  snapshot("tutorial_186_against_a_rival");
  followTutorial(step::kPlunder);
  const FightState* fight = runningFight(*this);
  // The drill brings its own numbers, 200 soldiers against 10.
  EXPECT_EQ(fight->getOffenceCurrentSoldierCount(), 200);
  EXPECT_EQ(fight->getDeffenceCurrentSoldierCount(), 10);
  const FightHero& hero = *fight->heroOf(FightUnitSideType::Offence);
  EXPECT_EQ(hero.getHp(), hero.getHpMax()) << "the drill's hero takes the field whole";
  const HeroState& record = *freeHeroes(heroes()).front();
  EXPECT_LT(record.getHp(), record.getHpMax()) << "and his own record keeps the wound";
  EXPECT_TRUE(commandFight(*this));
  leaveFight(*this);
  // No fight request went out, yet the tutorial step has moved on both in the client and in the
  // player's record.
  EXPECT_EQ(sent("fight_start"), 0u);
  EXPECT_EQ(tutorialStep(), step::kLeaveMap);
  EXPECT_EQ(player().tutorial, step::kLeaveMap);
}

}  // namespace
}  // namespace tolvar::test
