/*
 * Plays whole fights from the fight scene to the return to the scene below it, and checks what is
 * reported to the server on the way. The fixture prepares params that suit each type of fight, a
 * test may alter them, and enter() pushes the scene. Helpers then win or lose the fight, and the
 * tests look at the finishing request, the panel that follows and whether the origin is running
 * again. Failing servers, level-ups, the tutorial and fights that cannot start have tests of their
 * own, and the last test looks at the opening of a campaign battle.
 */
#include "data/game_info.h"
#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "fight/army.h"
#include "fight/fight_messages.h"
#include "fight_view/display/fight_message_layer.h"
#include "fight_view/field/fight_unit_node.h"
#include "fight_view/panels/fight_fail_layer.h"
#include "fight_view/panels/fight_victory_layer.h"
#include "fight_view/panels/level_up_panels.h"
#include "net/game_state.h"
#include "screens/common/routes.h"
#include "tests/support/fight_simulation.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using engine::Director;
using sandbox::Fault;
using testing::IsSupersetOf;
using Fields = std::map<std::string, std::string>;

// The shortest answer that counts as success. It carries no other field, so a level read from it
// is 0, which the level-up tests make use of.
const Fault kAccept = Fault::answer(R"({"errorcode":2})");

/// Fights of every type between the armies of the first fight, over a scene to return to.
class Settlement : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    signIn();
    origin = Director::shared().getRunningScene();
    // The sign-in sends requests too. Without this the tutorial test could not expect an empty
    // list.
    server->clearRequests();
  }

  // Fills in what the various finishing requests need, whatever the type: the city for a campaign
  // battle, the level for the tower, the token for a ranked one. It makes new params each time, so
  // changes for a test belong between this call and enter().
  void prepare(FightType type) {
    params = demoFightParams();
    params->setFightType(type);
    params->setPlayerState(GameState::shareState()->getPlayerState());
    params->setBattleTmx("tmx/map_005.tmx");
    params->setCityId(101);
    params->setSkyLevel(7);
    params->setRankBattleToken("token");
  }
  void enter() { Director::shared().pushScene(routes().fightScene(params)); }
  void enter(FightType type) {
    prepare(type);
    enter();
  }
  // Compares the scene object itself, so another scene of the same kind would not pass for the
  // origin.
  bool isBack() const { return Director::shared().getRunningScene() == origin; }

  engine::Retained<FightParams> params;
  engine::Scene* origin = nullptr;
};

TEST_F(Settlement, EachTypeOfFightReportsWhatItsActionWants) {
  const std::string none = "0,0,0,0,0,0,0,0,0";
  // Nine numbers for the nine places of an army, with 0 where nobody stands. The fifth place of
  // the enemy is empty, and so it is 0 both here and in the list of types.
  const std::string own = "0,18,8,18,0,8,0,15,8";
  const std::string enemy = "28,37,17,37,0,17,28,37,17";
  const std::string types = "34,34,31,34,0,31,34,34,31";
  // These requests report what is left: the beaten side has nine zeros and its hero 1 hit point,
  // while the winner's army is whole. The "_dead" fields of the other actions report losses, so
  // there the winner has the zeros and the loser the full numbers.
  const Fields won{
      {"result", "1"}, {"player_battlearray", own}, {"other_battlearray", none}, {"other_general_hp", "1"}};
  const Fields lost{
      {"result", "0"}, {"player_battlearray", none}, {"other_battlearray", enemy}, {"player_general_hp", "1"}};
  const struct {
    FightType type;
    const char* action;
    Fields fields;
  } cases[] = {
      {FightType::Player, "fight_finished", lost},
      {FightType::Conquest, "fight_state_finished", won},
      {FightType::SkyLevel, "challenge_finished", lost},
      {FightType::Npc,
       "npc_fight_finished",
       {{"result", "1"}, {"player_battlearray_dead", none}, {"other_battlearray_dead", enemy}, {"npc_type", "800102"}}},
      {FightType::Battle,
       "battle_finished",
       {{"result", "0"}, {"city_id", "101"}, {"player_battlearray_dead", own}, {"other_battlearray_type", types}}},
  };
  for (const auto& [type, action, fields] : cases) {
    SCOPED_TRACE(action);
    // The expected result also decides how the fight is played, so a case needs no field of its
    // own for it.
    const bool wins = fields.at("result") == "1";
    server->inject(action, kAccept);
    enter(type);
    wins ? winFight(*this) : loseFight(*this);
    ASSERT_EQ(sent(action), 1U);
    // A request may carry more than the listed fields; the listed ones must match exactly.
    EXPECT_THAT(server->requests(action).back().fields, IsSupersetOf(fields));
    EXPECT_EQ(find<FightVictoryLayer>() != nullptr, wins);
    EXPECT_EQ(find<FightFailLayer>() != nullptr, !wins);
    leaveFight(*this);
    EXPECT_TRUE(isBack());
    EXPECT_EQ(params->getResult(), wins ? FightParams::kWon : FightParams::kLost);
  }
  EXPECT_EQ(lastField("challenge_finished", "level"), "7");
  EXPECT_THAT(engine::Sound::shared().getMusicFile(), testing::HasSubstr("background_music"));
}

TEST_F(Settlement, ACampaignWinIsReportedOnceAfterItsTextAndPaidOnLeaving) {
  GameState* game = GameState::shareState();
  const int coin = static_cast<int>(player().coin);
  prepare(FightType::Battle);
  game->doLoadInfoPlayerHeroList(nullptr, [&](int, engine::Dictionary* heroes) {
    for (HeroState* hero : heroes->all<HeroState>()) {
      // If several heroes are in state 0, the last of them in the list is taken.
      if (hero->getState() == 0) params->setMyHeroState(hero);
    }
  });
  // The hero arrives with the server's answer, and the next call already reads his id.
  settle();
  // No answer is injected in this test, so the sandbox server has to know of the battle before it
  // can accept its end and pay for it.
  game->doBattleFightStart(game->getPlayerId(), 101, params->getMyHeroState()->getUuid(), nullptr, nullptr);
  settle();
  enter();

  FightState* fight = startedFight(*this);
  fight->win();
  // Called by hand on the display right after the win; for all its name, it leads to the win text
  // here.
  find<FightMessageLayer>()->loseHandler();
  runFor(1);
  EXPECT_TRUE(showsText("FightMessageLayer", "WinText"));
  snapshot("fight_won");
  runFor(1.5F);
  // Two and a half seconds after the win the fight must still be unfinished, and 0.2 seconds later
  // it must be reported. Someone who changes how long the text stays has to move both waits.
  EXPECT_FALSE(params->getIsFinished());
  runFor(0.2F);
  settle();
  EXPECT_EQ(sent("battle_finished"), 1U);
  EXPECT_EQ(lastField("battle_finished", "result"), "1");
  snapshot("fight_won_panel");

  leaveFight(*this);
  EXPECT_TRUE(isBack());
  EXPECT_EQ(sent("battle_finished_confirm"), 1U);
  EXPECT_GT(player().coin, coin);
}

TEST_F(Settlement, AFailingServerIsAskedFourTimesAndItsRefusalOutlivesTheFight) {
  constexpr const char* kAction = "rank_battle_finished";
  constexpr int kRefusal = 31;
  // The first two tries fail in different ways, by a broken reply and by a refusal, and the third
  // is accepted, which makes three requests. A ranked fight ends without a panel, so the origin is
  // back without leaveFight().
  server->inject(kAction, Fault::httpError());
  server->inject(kAction, Fault::refuse(result::kSessionLost));
  server->inject(kAction, kAccept);
  enter(FightType::RankBattle);
  loseFight(*this);
  EXPECT_TRUE(isBack());
  ASSERT_EQ(sent(kAction), 3U);
  for (const auto& request : server->requests(kAction)) {
    EXPECT_THAT(request.fields, IsSupersetOf(Fields{{"fight_token", "token"}, {"win", "0"}}));
  }

  // There is one refusal more than the four tries expected, so a fifth try would be refused as
  // well and show up in the count. The count goes on from the first fight: 3 + 4 is 7.
  server->inject(kAction, Fault::refuse(kRefusal), 5);
  enter(FightType::RankBattle);
  winFight(*this);
  EXPECT_TRUE(isBack());
  EXPECT_EQ(sent(kAction), 3U + 4U);
  EXPECT_TRUE(showsErrorTip(kRefusal));
}

TEST_F(Settlement, TheTutorialsPlunderHintsAtForwardAndNeverReachesTheServer) {
  prepare(FightType::PlayerOther);
  params->setIsShowTutorial(true);
  enter();
  waitFor("sprTutorialCircle");
  snapshot("fight_forward_hint");
  tap("itmForward");
  // Each of the forty frames is checked by itself, since a single look at the end would miss a
  // hint that came back for a moment.
  for (int frame = 0; frame < 40; ++frame, runFrames()) ASSERT_FALSE(find("sprTutorialCircle"));

  winFight(*this);
  EXPECT_EQ(textOf("lbMoney"), "100");
  leaveFight(*this);
  EXPECT_TRUE(isBack());
  EXPECT_THAT(server->requests(), testing::IsEmpty());
}

TEST_F(Settlement, LevelUpsComeOneByOneBeforeTheFailurePanelCanBeLeft) {
  prepare(FightType::Player);
  server->inject("fight_finished", kAccept);
  enter();
  runningFight(*this);
  // The reply's levels read as 0.
  params->getPlayerState()->setLv(-1);
  params->getMyHeroState()->setLv(-1);
  loseFight(*this);
  EXPECT_TRUE(find<FightPlayerUpgradeLayer>() && !find<FightHeroUpgradeLayer>());
  // Only its button moves the panels on; the back key is not one of theirs.
  pressBack();
  runFrames(2);
  EXPECT_TRUE(find<FightPlayerUpgradeLayer>() && !find<FightHeroUpgradeLayer>());
  tap("item");
  EXPECT_TRUE(!find<FightPlayerUpgradeLayer>() && find<FightHeroUpgradeLayer>());
  // The failure panel is already there under the hero's panel but must not react until that one is
  // closed.
  EXPECT_FALSE(find<FightFailLayer>()->isLayerEnabled());
  tap("item");
  leaveFight(*this);
  EXPECT_TRUE(isBack());
}

// After a won fight the victory panel shows the level-ups of its confirmation; the display's own stay hidden under it.
TEST_F(Settlement, AWinKeepsTheDisplaysLevelUpsHidden) {
  prepare(FightType::Player);
  server->inject("fight_finished", kAccept);
  enter();
  runningFight(*this);
  params->getPlayerState()->setLv(-1);
  params->getMyHeroState()->setLv(-1);
  winFight(*this);
  runFrames(3);
  const auto* display = find<FightMessageLayer>();
  // The display keeps its two level-up panels as children under these tags. They are fetched
  // through the display itself, because they have to exist and yet be hidden.
  for (const int tag : {33, 34}) {
    const auto* levelUp = display->getChildByTag<LevelUpPanel>(tag);
    ASSERT_TRUE(levelUp) << tag;
    EXPECT_FALSE(levelUp->isVisible()) << tag;
    EXPECT_FALSE(levelUp->isLayerEnabled()) << tag;
  }
  EXPECT_TRUE(find<FightVictoryLayer>()->isLayerEnabled());
}

TEST_F(Settlement, AFightThatCannotBeSetUpReturnsToItsOrigin) {
  log.allow("could not be set up");
  prepare(FightType::Npc);
  // The fight scene can still be pushed with a missing hero; the fault is found later, while the
  // scene loads. In the next test the route itself refuses.
  params->setEnemyHeroState(nullptr);
  enter();
  // The frame that shows the loading screen, and its three steps.
  runFrames(4);
  EXPECT_FALSE(isBack());
  // The fourth step finds that the fight cannot be made.
  runFrames();
  EXPECT_TRUE(isBack());
}

TEST_F(Settlement, AFightThatCouldNeverEndIsRefused) {
  prepare(FightType::Npc);
  params->setEnemyHeroState(engine::make<HeroState>());
  params->setVecEnemyPhanalxList(nullptr);
  // The route is called directly, because enter() would push whatever it returns, and here that is
  // no scene at all.
  EXPECT_EQ(routes().fightScene(params), nullptr);
  EXPECT_TRUE(showsErrorTip(result::kFailed));
}

// A campaign battle opens on the player's own army, drawn whole inside the screen, on the battle's own field.
using CampaignOpening = Journey;

TEST_F(CampaignOpening, ShowsThePlayersWholeArmyOnTheBattlesField) {
  signIn(sandbox::Stage::Graduate);
  const auto& [id, city] = *GameInfo::sharedInfo()->getBattleCityInfoList().begin();
  refitLastHero(*this, 1, 3);
  const engine::Retained<FightParams> params = openCampaignFight(*this, id);
  params->setBattleTmx("tmx/" + city->getBattleTmx());
  Director::shared().pushScene(routes().fightScene(params));
  runningFight(*this);
  snapshot("fight_opening_campaign");

  EXPECT_TRUE(find(params->getBattleTmx()));
  const engine::Rect screen{{}, engine::kDesignSize};
  int shown = 0;
  for (engine::Node* node : visibleNodes()) {
    const auto* view = dynamic_cast<FightUnitNode*>(node);
    // The enemy's army may stand outside the screen at the opening, so its views are passed over
    // along with the nodes that are no units.
    if (!view || view->getFightUnit()->getSideType() != FightUnitSideType::Offence) continue;
    const engine::Rect body = view->getBodyRect();
    // Both corners are taken through the view into world coordinates, so the scale and position of
    // the field count. Two opposite corners inside the screen put the whole body inside it.
    const engine::Point corner = view->convertToWorldSpace(body.origin);
    const engine::Point far = view->convertToWorldSpace(body.origin + engine::Point{body.size.width, body.size.height});
    EXPECT_TRUE(screen.contains(corner) && screen.contains(far)) << "cell " << view->getFightUnit()->getIndexPos();
    ++shown;
  }
  // Without this the loop would also pass if it had found no unit to check.
  EXPECT_EQ(shown, 4);
}

}  // namespace
}  // namespace tolvar::test
