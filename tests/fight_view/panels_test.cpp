/*
 * Checks the panels that close a fight: the victory and failure summaries with their lottery, and
 * the level-up panels. The fixture signs in a player, builds a deployed fight and a settlement by
 * hand, and puts the panel in a scene of its own above two others. The tests then tap buttons by
 * node name and read the labels, the requests that reached the sandbox server and the number of
 * scenes left. A few tests build a panel without showing it, to see the order in which its
 * children were added.
 */
#include "data/player_state.h"
#include "data/settlement_state.h"
#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "fight/army.h"
#include "fight/fight_params.h"
#include "fight/fight_state.h"
#include "fight_view/panels/fight_fail_layer.h"
#include "fight_view/panels/fight_victory_layer.h"
#include "fight_view/panels/level_up_panels.h"
#include "net/game_state.h"
#include "screens/common/routes.h"
#include "tests/support/journey.h"

namespace tolvar {
namespace {

using engine::Director;
using engine::make;
using sandbox::Fault;

// Sixteen entries, one for each sprFrame on the victory panel. Small numbers multiply the gains
// when they are the prize; the long ones are prizes of another kind and leave the gains as they
// are. The 5 stands here once, at index 5, and a test below relies on that place.
const std::vector<int> kCards{1, 410002, 2, 1, 410003, 5, 1, 412001, 2, 412002, 1, 10, 412003, 2, 412004, 412005};

class ResultPanels : public test::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    // The cash of 100 fits the later answer of 95: one more run at the price of 5 that battle()
    // sets.
    signIn(sandbox::Stage::Graduate, [](sandbox::Player& player) { player.cash = 100; });
  }

  // Replaces params on each call, so after a test has built several fights, params belongs to the
  // last one. A test may still change params between this call and the creation of the panel, or
  // afterwards if the panel reads the value late.
  FightState* fight(FightType type) {
    params = demoFightParams();
    params->setFightType(type);
    params->setPlayerState(GameState::shareState()->getPlayerState());
    params->setEnemyName("Thornwick Ford");
    params->setEnemyHeroName("Vellory");
    params->setWinWords("The ford is ours. Let the baggage train cross before the river rises.");
    params->setFailWords("Turn back, or the river will have the rest of you.");
    // The tower test counts from this level: a win offers 11, a loss offers 10 again.
    params->setSkyLevel(10);
    return deployFight(params);
  }

  /// Two scenes deep, so that one pop too many shows.
  void open(const std::function<engine::Node*()>& build) {
    show(engine::Layer::create());
    Director::shared().pushScene(sceneWith(engine::Layer::create()));
    // The panel is built here and not by the caller, so that its fight is made when its own scene
    // is about to open and params matches what is on the screen.
    Director::shared().pushScene(sceneWith(build()));
    // Taken with the panel's scene already counted, so leaving the panel properly makes pops() 1,
    // and one pop too many makes it 2.
    depth = Director::shared().getSceneCount();
    runFrames();
  }
  // The subtraction is unsigned, and the cast turns a wrapped result into a negative number: with
  // a depth of 3 and 4 scenes now, it gives -1.
  int pops() const { return static_cast<int>(depth - Director::shared().getSceneCount()); }

  void openCampaignWin(int prize, const std::vector<int>& cards = kCards) {
    open([&] { return FightVictoryLayer::create(fight(FightType::Battle), battle(4, prize, cards)); });
  }
  // The panel's layer is disabled while the lottery runs, and its return marks the end. Call this
  // after a tap that started a run; before that the wait has nothing to wait for. The panel must
  // be on the screen, because the found pointer is used at once.
  void awaitRun() {
    waitUntil([&] { return find<FightVictoryLayer>()->isLayerEnabled(); }, "the end of the run");
  }
  // The order is money, hero experience, player experience. With the amounts from battle() and a
  // prize of 2 the text is "200 60 40".
  std::string gains() { return textOf("lbMoney") + " " + textOf("lbHeroExp") + " " + textOf("lbPlayerExp"); }

  static BattleSettlementState* battle(int grade, int prize = 0, const std::vector<int>& cards = {}) {
    auto* settlement = make<BattleSettlementState>();
    // The 30 is shown as hero experience, the 20 as player experience and the 100 as money, each
    // before the prize multiplies it. The closing 5 is the price of another run, which the panel
    // shows in pTtfCash.
    settlement->initWithParams(0, 0, 30, 20, 100, 0, grade, 0, 0, 0, 0, 0, 0, 0, 0, 0, cards, prize, 5);
    return settlement;
  }
  static FightSettlementState* plunder() {
    auto* settlement = make<FightSettlementState>();
    // The 1200 is the money that the panel shows. The prize 410002 is one of the long card
    // numbers, so a run leaves that sum unmultiplied.
    settlement->initWithParams(0, 0, 0, 30, 1200, 800, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, kCards, 410002, 5);
    return settlement;
  }
  static NpcFightSettlementState* army() {
    auto* settlement = make<NpcFightSettlementState>();
    settlement->initWithParams(0, 0, 900, 450, 1);
    return settlement;
  }
  static AskTripodSettlementState* conquest() {
    auto* settlement = make<AskTripodSettlementState>();
    settlement->initWithParams(0, 0, 80, 0, 2400, 2, 0, 0, 0, 0, 0, 0, 0, 0, 640, 1280, 900, 25, true);
    return settlement;
  }
  static SkyLevelSettlementState* tower() {
    auto* settlement = make<SkyLevelSettlementState>();
    settlement->addCoin = 1500;
    settlement->generalExp = 120;
    settlement->masterExp = 60;
    settlement->addPrestige = 12;
    return settlement;
  }

  // The panels are created from the FightState alone; the tests use this reference to change or
  // read the params behind it.
  engine::Retained<FightParams> params;
  std::size_t depth = 0;
};

TEST_F(ResultPanels, TheLotteryMultipliesTheGainsAndASecondRunIsPaidOnce) {
  openCampaignWin(2);
  EXPECT_EQ(findAll("sprFrame").size(), 16u);
  // The button that leaves the panel is absent until the first run is over.
  EXPECT_FALSE(find("itmSure"));
  tap("itmLottery");
  awaitRun();
  EXPECT_EQ(gains(), "200 60 40");
  for (const auto& [name, tag] :
       {std::pair("lbMoney", 26), {"lbPlayerExp", 23}, {"lbHeroExp", 24}, {"pTtfPlayerCash", 29}}) {
    EXPECT_TRUE(find(name, tag)) << name;
  }
  snapshot("victory_campaign");

  // The refused request must show its error and start no run, and the button must stay usable for
  // the next try.
  server->inject("refresh_fight_lottery", Fault::refuse(44));
  tap("itmLottery");
  EXPECT_TRUE(showsErrorTip(44));

  server->inject("refresh_fight_lottery",
                 Fault::answer(R"({"errorcode":2,"final_award":5,"lottery_need_money":10,"money":95})"));
  // Two touches in a row must lead to one request. The count of 2 below is the refused request and
  // this one; a second touch that got through would make it 3.
  press("itmLottery");
  tap("itmLottery");
  awaitRun();
  EXPECT_EQ(sent("refresh_fight_lottery"), 2u);
  EXPECT_EQ(lastField("refresh_fight_lottery", "fight_type"), "2");
  // The new prize multiplies the original amounts, not those already doubled: 100 * 5 is 500,
  // where 200 * 5 would show 1000.
  EXPECT_EQ(gains(), "500 150 100");
  // The next price comes from lottery_need_money in the answer and replaces the 5 of the
  // settlement.
  EXPECT_EQ(textOf("pTtfCash"), "10");
  EXPECT_THAT(textOf("pTtfPlayerCash"), testing::EndsWith(" 95"));
  // The node with tag 14 has to end on the frame of the card that won. The prize is 5, which
  // kCards holds at index 5, so it must share the position of the sixth frame.
  EXPECT_EQ(find<FightVictoryLayer>()->getChildByTag(14)->getPosition(), findAll("sprFrame")[5]->getPosition());
}

TEST_F(ResultPanels, ClosingBothLevelUpsPopsExactlyOneScene) {
  openCampaignWin(1);
  tap("itmLottery");
  awaitRun();
  // A refused confirmation shows its error and keeps the panel open, so the same button can be
  // tapped again with the next answer.
  server->inject("battle_finished_confirm", Fault::refuse(result::kSessionLost));
  tap("itmSure");
  EXPECT_TRUE(showsErrorTip(result::kSessionLost));
  runFor(3);

  // This answer raises both levels, so two panels follow one another: the hero's first, then the
  // player's. The salary of 300 and the building level of 9 come back in the text checked below.
  server->inject("battle_finished_confirm", Fault::answer(R"({"errorcode":2,"player_level":8,"player_salary":300,
      "max_master_building_level":9,"general_level":61,"general_force":712,"general_intelligence":1820,
      "general_phy":509,"general_takeslead":506})"));
  tap("itmSure");
  runFor(2);
  snapshot("level_up_hero");
  tap("item");
  // Closing the first level-up must not leave the fight yet, because the player's panel is still
  // to come.
  EXPECT_EQ(pops(), 0);
  EXPECT_TRUE(shows("a daily salary of 300, buildings up to level 9, the arena."));
  snapshot("level_up_player");
  tap("item");
  // The extra frames give a second pop time to happen, which would turn the count into 2.
  runFrames(10);
  EXPECT_EQ(pops(), 1);
}

TEST_F(ResultPanels, AShortCardListAndAPrizeOnNoCardAreShownAtOnce) {
  // Two cards instead of sixteen, and a prize of 10 that neither of them carries, so there is no
  // card for a run to stop at. The gains must still be multiplied by 10, and they are read
  // straight after the tap without awaitRun().
  openCampaignWin(10, {1, 499999});
  tap("itmLottery");
  EXPECT_EQ(gains(), "1000 300 200");
}

TEST_F(ResultPanels, ATutorialWinHasOneRunAndSendsNothing) {
  open([&] { return FightVictoryLayer::create(fight(FightType::PlayerOther), plunder()); });
  // The builder makes new params inside open(), so the flag can be set only now, with the panel
  // already standing. For it to count, the panel has to read it from the params at the tap or
  // later.
  params->setIsShowTutorial(true);
  tap("itmLottery");
  awaitRun();
  EXPECT_FALSE(find("itmLottery"));
  EXPECT_EQ(textOf("lbMoney"), "1200");
  for (const auto& [name, tag] :
       {std::pair("lbPrestige", 22), {"lbHeroExp", 24}, {"lbFoodGained", 25}, {"lbMoney", 26}}) {
    EXPECT_TRUE(find(name, tag)) << name;
  }
  snapshot("victory_plunder");
  tap("itmSure");
  EXPECT_EQ(pops(), 1);
  // A tutorial win leaves by the same button but without the confirmation that other wins send.
  EXPECT_EQ(sent("fight_finished_confirm"), 0u);
}

TEST_F(ResultPanels, TheCashIsReloadedWhenTheRechargeDialogCloses) {
  engine::Node* dialog = nullptr;
  routes().recharge = [&](auto&&...) { return dialog = engine::Layer::create(); };
  openCampaignWin(1);
  tap("itmRecharge");
  // This changes the player on the server side alone. The panel can learn of the 160 only by
  // asking again, and the next check shows that it has not asked while the dialog is open.
  editPlayer([](sandbox::Player& player) { player.cash = 160; });
  EXPECT_EQ(sent("get_money"), 0u);
  // The dialog goes by plain removal, without a button or a result, so the removal itself must set
  // off the reload.
  dialog->removeFromParent();
  settle();
  EXPECT_THAT(textOf("pTtfPlayerCash"), testing::EndsWith(" 160"));
}

TEST_F(ResultPanels, TheTowerOffersTheNextLevelAfterAWinAndTheSameAfterALoss) {
  std::pair<int, bool> offered;
  routes().nextTowerFight = [&](auto*, int level, bool again) {
    offered = {level, again};
    return engine::Layer::create();
  };
  open([&] { return FightVictoryLayer::create(fight(FightType::SkyLevel), tower()); });
  EXPECT_FALSE(find("lbFood"));
  snapshot("victory_tower");
  tap("itmContinue");
  EXPECT_EQ(offered, std::pair(11, false));

  open([&] { return FightFailLayer::create(fight(FightType::SkyLevel), tower()); });
  EXPECT_EQ(textOf("pTtfCash"), "10");
  EXPECT_TRUE(find("lbHeroName", 2));
  snapshot("defeat_tower");
  tap("itmFightAgain");
  // Both halves differ from the pair that the victory panel left in offered, so a tap that did
  // nothing would fail here.
  EXPECT_EQ(offered, std::pair(10, true));

  open([&] {
    FightState* top = fight(FightType::SkyLevel);
    // The level must change after fight() has set it to 10 and before the panel is created. At 100
    // there is no next level to offer, so the button is missing.
    params->setSkyLevel(100);
    return FightVictoryLayer::create(top, tower());
  });
  EXPECT_FALSE(find("itmContinue"));
  snapshot("victory_tower_top");
}

TEST_F(ResultPanels, EverySummaryLeavesByItsButton) {
  const std::pair<const char*, std::function<engine::Node*()>> panels[] = {
      {"victory_army", [&] { return FightVictoryLayer::create(fight(FightType::Npc), army()); }},
      {"victory_conquest", [&] { return FightVictoryLayer::create(fight(FightType::Conquest), conquest()); }},
      {"defeat_player", [&] { return FightFailLayer::create(fight(FightType::Player), plunder()); }},
      {"defeat_campaign", [&] { return FightFailLayer::create(fight(FightType::Battle), battle(1)); }},
      {"defeat_army", [&] { return FightFailLayer::create(fight(FightType::Npc), army()); }},
      {"defeat_conquest", [&] { return FightFailLayer::create(fight(FightType::Conquest), conquest()); }},
  };
  for (const auto& [name, build] : panels) {
    open(build);
    snapshot(name);
    // As before the fight, the player's side is on the left: his soldiers stand beside his hero's name, over the gains.
    if (find("lbMySoldierCount")) {
      // Positions are compared in the middle of each label, against the centre of the design size.
      // The y axis points up, so the greater y of the soldiers means that they stand above the
      // reward title.
      const engine::Point mine = middleOf(find("lbMySoldierCount")), theirs = middleOf(find("lbEnemySoldierCount"));
      EXPECT_LT(mine.x, engine::kDesignSize.center().x) << name;
      EXPECT_GT(theirs.x, engine::kDesignSize.center().x) << name;
      EXPECT_GT(mine.y, middleOf(find("lbRewardTitle")).y) << name;
    }
    tap("itmSure");
    EXPECT_EQ(pops(), 1) << name;
  }
}

// The panel finds these again by their tags: the enemy's name under its portrait, and the lottery's caption and price.
TEST_F(ResultPanels, EveryPanelTagsTheEnemysNameAndTheLotteryParts) {
  const std::pair<const char*, std::function<engine::Node*()>> summaries[] = {
      {"army", [&] { return FightVictoryLayer::create(fight(FightType::Npc), army()); }},
      {"conquest", [&] { return FightVictoryLayer::create(fight(FightType::Conquest), conquest()); }},
      {"tower", [&] { return FightVictoryLayer::create(fight(FightType::SkyLevel), tower()); }},
  };
  for (const auto& [name, build] : summaries) {
    open(build);
    // The params are those of the panel just opened, since its builder called fight() a moment
    // ago.
    EXPECT_EQ(textOf("lbHeroName"), params->getEnemyHeroState()->getName()) << name;
    EXPECT_TRUE(find("lbHeroName", 8)) << name;
  }

  openCampaignWin(1);
  auto* panel = find<FightVictoryLayer>();
  engine::Node* enemy = panel->getChildByTag(9);
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy, find("sprDeffencePortraitBg"));
  ASSERT_TRUE(enemy->getChildByTag(8));
  EXPECT_EQ(enemy->getChildByTag(8), find("lbDeffenceHeroName"));
  // Tag 8 belongs to the enemy's name alone; on the player's own portrait it would make a search
  // by tag ambiguous.
  EXPECT_FALSE(find("sprOffencePortraitBg")->getChildByTag(8));
  EXPECT_EQ(panel->getChildByTag(17), find("lbLottery"));
  // The caption is there from the start, while the price is looked up after the first run, when a
  // further run can be bought.
  tap("itmLottery");
  awaitRun();
  ASSERT_TRUE(panel->getChildByTag(18));
  EXPECT_EQ(panel->getChildByTag(18), find("pTtfCash"));
  EXPECT_EQ(textOf("pTtfCash"), "5");
}

TEST_F(ResultPanels, ALevelUpButtonCallsItsOwnerAndPlaysNoSound) {
  int calls = 0;
  const engine::Callback<> owner = [&] { ++calls; };
  const struct {
    const char* name;
    std::function<engine::Node*()> build;
    const char* button;
    int calls;
    int sounds;
  } panels[] = {
      // A result panel's own button is heard here, so the silence of the others is their own.
      {"failure", [&] { return FightFailLayer::create(fight(FightType::Npc), army()); }, "itmSure", 0, 1},
      {"player", [&] { return FightPlayerUpgradeLayer::create("", 7, 8, 1, 2, 300, 9, owner); }, "item", 1, 0},
      {"hero",
       [&] {
         // Called for its effect on params, which supplies the hero below; the returned fight is
         // not needed.
         fight(FightType::Battle);
         return FightHeroUpgradeLayer::create(params->getMyHeroState(), 61, 712, 1820, 509, 506, owner);
       },
       "item", 1, 0},
  };
  for (const auto& panel : panels) {
    open(panel.build);
    calls = 0;
    // Both counts start after the panel has opened, so a sound played while it opens does not
    // count against the button.
    const int sounds = engine::Sound::shared().getEffectCount();
    tap(panel.button);
    EXPECT_EQ(calls, panel.calls) << panel.name;
    EXPECT_EQ(engine::Sound::shared().getEffectCount(), sounds + panel.sounds) << panel.name;
  }
}

// Before anything is drawn the children stand in the order of adding: the title first, then its frame.
TEST_F(ResultPanels, TheTitleIsAddedBeforeItsFrame) {
  const std::pair<const char*, std::function<engine::Node*()>> panels[] = {
      {"pBG", [&] { return FightVictoryLayer::create(fight(FightType::Battle), battle(4, 1, kCards)); }},
      {"pBG", [&] { return FightVictoryLayer::create(fight(FightType::Npc), army()); }},
      {"pBG", [&] { return FightVictoryLayer::create(fight(FightType::Conquest), conquest()); }},
      {"pBG", [&] { return FightVictoryLayer::create(fight(FightType::SkyLevel), tower()); }},
      {"csBg", [&] { return FightFailLayer::create(fight(FightType::Player), plunder()); }},
  };
  for (const auto& [frame, build] : panels) {
    // The panel is never put into a scene, so this reference is what keeps it alive while its
    // children are examined.
    const engine::Retained<engine::Node> panel = build();
    const auto& children = panel->getChildren();
    const auto at = [&](const char* name) {
      // A name that is not among the direct children gives the number of children. With 20
      // children a missing title gives 20, which fails the first check, and a missing frame gives
      // 20, which fails the second.
      return std::ranges::find(children, panel->findByName(name)) - children.begin();
    };
    EXPECT_LT(at("lbTitle"), at(frame)) << frame;
    EXPECT_LT(at(frame), std::ssize(children)) << frame;
  }
}

// A level-up panel adds its button and the button's caption last, over everything that it shows.
TEST_F(ResultPanels, ALevelUpPanelAddsItsButtonLast) {
  const std::function<engine::Node*()> panels[] = {
      [&] { return FightPlayerUpgradeLayer::create("", 7, 8, 1, 2, 300, 9, nullptr); },
      [&] {
        fight(FightType::Battle);
        return FightHeroUpgradeLayer::create(params->getMyHeroState(), 61, 712, 1820, 509, 506, nullptr);
      },
  };
  for (const auto& build : panels) {
    const engine::Retained<engine::Node> panel = build();
    const auto& children = panel->getChildren();
    // The size is unsigned, so with fewer than two children the index below would wrap round to a
    // huge number.
    ASSERT_GE(children.size(), 2U);
    EXPECT_EQ(children[children.size() - 2], panel->findByName("menu"));
    EXPECT_EQ(children.back(), panel->findByName("lbItemText"));
  }
}

// Each panel's frame carries its own title ribbon, and nothing else stands behind or beside its parts.
TEST_F(ResultPanels, APanelAddsOnlyItsOwnParts) {
  const std::pair<const char*, std::function<engine::Node*()>> panels[] = {
      {"victory_campaign", [&] { return FightVictoryLayer::create(fight(FightType::Battle), battle(4, 1, kCards)); }},
      {"victory_plunder", [&] { return FightVictoryLayer::create(fight(FightType::PlayerOther), plunder()); }},
      {"victory_army", [&] { return FightVictoryLayer::create(fight(FightType::Npc), army()); }},
      {"victory_tower", [&] { return FightVictoryLayer::create(fight(FightType::SkyLevel), tower()); }},
      {"defeat_player", [&] { return FightFailLayer::create(fight(FightType::Player), plunder()); }},
      {"defeat_army", [&] { return FightFailLayer::create(fight(FightType::Npc), army()); }},
      {"level_up_player", [&] { return FightPlayerUpgradeLayer::create("", 7, 8, 1, 2, 300, 9, nullptr); }},
      {"level_up_hero",
       [&] {
         fight(FightType::Battle);
         return FightHeroUpgradeLayer::create(params->getMyHeroState(), 61, 712, 1820, 509, 506, nullptr);
       }},
  };
  for (const auto& [panel, build] : panels) {
    open(build);
    for (const char* extra : {"sprShadow", "sprTitleBG", "sprPrizeRays", "sprEmblem", "lbNoExReward"}) {
      EXPECT_FALSE(find(extra)) << panel << " " << extra;
    }
  }
}

}  // namespace
}  // namespace tolvar
