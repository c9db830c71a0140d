/*
 * Plays the tower from the city to the fight and back, checking the screen's labels against the
 * sandbox's player and the fields of the last request. One test wins a level and loses the next;
 * the other starts with no challenge left, buys one and pays to start higher. Both arrange the
 * sandbox's records before they enter the city, and reach the tower through the campaign screen.
 */
#include <string>
#include <vector>

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "fight/fight_state.h"
#include "sandbox/state/world.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/tower/add_challenge_chance_dialog.h"
#include "screens/campaign/tower/sky_level_layer.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using sandbox::Player;

// Given to one player, so that the tower must name that player as the record's holder.
constexpr int kRecord = 99;

class Tower : public Journey {
 protected:
  // Needs the screen behind mitBattle to be open already. The pointer is good for as long as that
  // layer lives.
  SkyLevelLayer* openTower() {
    tap("misShuZhuanMenuItem");
    auto* tower = waitFor<SkyLevelLayer>();
    settle();
    return tower;
  }

  // Reads the sandbox's own count, against which the figure on the screen is checked.
  int challenges() { return player().daily.towerAttempts; }
};

TEST_F(Tower, AWonLevelLeadsOnAndALostOneEndsTheRun) {
  signIn();
  std::string holder;
  server->editWorld([&](sandbox::World& world) {
    Player* best = world.everyone().front();
    best->towerRecord = kRecord;
    holder = best->nickname;
  });
  enterCity();
  openFunction("mitBattle");
  SkyLevelLayer* tower = openTower();
  snapshot("tower");
  // The run stands at level 1, yet the extras on show are those of level 5.
  const std::size_t bonuses = GameInfo::sharedInfo()->getSkyLevelInfo(5)->getVecExReward().size();
  ASSERT_EQ(bonuses, 2u) << "the first bonus level holds two";
  // The slot left over keeps its frames and shows nothing in them.
  for (const char* frame : {"sprRewardItemBg3", "sprRewardItemBorder3", "sprRewardItemNameBg3", "sprRewardItemIcon2"})
    EXPECT_TRUE(find(frame)) << frame;
  EXPECT_FALSE(find("sprRewardItemIcon3"));
  EXPECT_FALSE(find("sprRewardItemColor3"));
  EXPECT_EQ(textOf("lbRewardItemName3"), "");
  EXPECT_EQ(textOf("lbBestRecordPlayerName"), holder);
  EXPECT_EQ(textOf("lbSelectLevelCost"), "0");
  const int before = challenges();
  ASSERT_GT(before, 0);

  tap("itmStartLevel");
  waitFor<SelectHeroLayer>();
  tap("menuItemStartBattle");
  EXPECT_EQ(runningFight(*this)->getFightType(), FightType::SkyLevel);
  EXPECT_EQ(lastField("challenge_start", "level"), "1");
  winFight(*this);
  tap("itmContinue");
  waitFor<SelectHeroLayer>();
  EXPECT_NE(textOf("pSkyLevelTitle").find('2'), std::string::npos) << "the next level, over the result";
  tap("menuItemCancel");
  leaveFight(*this);
  // The very same layer must come back from the fight, with its run moved on from 1 to 2.
  waitUntil([&] { return find<SkyLevelLayer>() == tower && tower->runLevel() == 2; }, "the run to go on");
  EXPECT_EQ(textOf("lbStartLevel"), languageText("SkyLevelLayer", "continue_button"));
  EXPECT_FALSE(find("itmNextLevel")) << "a run's level is fixed";

  tap("itmStartLevel");
  tap("menuItemStartBattle");
  EXPECT_EQ(lastField("challenge_start", "level"), "2");
  loseFight(*this);
  leaveFight(*this);
  waitUntil([&] { return find<SkyLevelLayer>() && tower->runLevel() == 1; }, "the run to end");
  // Two fights cost one challenge: the run is paid for, not the level.
  EXPECT_EQ(tower->challengesLeft(), before - 1);
  EXPECT_EQ(textOf("lbRemain"), std::to_string(before - 1));
}

TEST_F(Tower, WithNoChallengeLeftOneIsBoughtAndANewRunMayStartHigher) {
  signIn(sandbox::Stage::Veteran, [](Player& player) { player.towerRecord = 33; });
  editPlayer([](Player& player) { player.daily.towerAttempts = 0; });
  enterCity();
  openFunction("mitBattle");
  SkyLevelLayer* tower = openTower();
  tap("itmStartLevel");
  const auto* offer = waitFor<AddChallengeChanceDialog>();
  snapshot("tower_buy_challenge");
  // Black at 127 behind it, and the price's text before the cash icon.
  std::vector<std::string> parts;
  for (const engine::Node* child : offer->getChildren()) {
    if (const auto* shade = dynamic_cast<const engine::ColorLayer*>(child)) {
      EXPECT_EQ(shade->getOpacity(), 127);
    }
    if (child->getName() == "lbContent" || child->getName() == "sprMoney") parts.push_back(child->getName());
  }
  // The children are walked in order, so this also checks that the text comes before the icon.
  EXPECT_EQ(parts, (std::vector<std::string>{"lbContent", "sprMoney"}));
  const int cash = player().cash;
  tap("itmConfirm");
  EXPECT_FALSE(find<AddChallengeChanceDialog>());
  EXPECT_EQ(textOf("lbRemain"), "1");
  EXPECT_EQ(player().cash, cash - 10);

  // The choice begins at level 1, so 33 steps lead to 34, one above the record of 33.
  for (int step = 0; step < 33; ++step) tap("itmNextLevel");
  EXPECT_EQ(tower->selectedLevel(), 34);
  EXPECT_EQ(textOf("lbSelectLevelCost"), "99");
  tap("itmNextLevel");
  EXPECT_EQ(tower->selectedLevel(), 34) << "one above the best is as high as a run may start";
  snapshot("tower_level_chosen");
  tap("itmStartLevel");
  tap("menuItemStartBattle");
  EXPECT_EQ(lastField("challenge_start", "level"), "34");
  // 10 for the challenge and 99 for starting at level 34, 109 in all.
  EXPECT_EQ(player().cash, cash - 10 - 99);
}

}  // namespace
}  // namespace tolvar::test
