/*
 * Plays a run of tower fights through the real screens: a loss at level 7, a paid retry, then wins
 * at 7 and 8. The fixture opens hero selection over the signed-in scene and starts the first
 * fight, and each later fight begins from the selection that a result panel opens. The steps share
 * one session, so request counts, cash and record carry over from one to the next.
 */
#include "engine/scene/director.h"
#include "fight/fight_state.h"
#include "fight_view/panels/fight_fail_layer.h"
#include "fight_view/panels/fight_victory_layer.h"
#include "net/game_state.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/common/routes.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar::test {
namespace {

using engine::Director;

constexpr int kLevel = 7;

/// One tower fight after another, with the real hero selection between them and the sandbox's own rules.
class TowerFights : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    signIn(sandbox::Stage::Veteran, [](sandbox::Player& climber) {
      climber.towerLevel = kLevel;
      // One below the level fought, so the wins at 7 and 8 must raise the record from 6 to 8.
      climber.towerRecord = kLevel - 1;
    });
    origin = Director::shared().getRunningScene();
    engine::Dictionary* heroes = GameState::shareState()->getMapPlayerHeroList();
    origin->addChild(routes().heroSelection(nullptr, nullptr, heroes, FightType::SkyLevel, nullptr, kLevel));
    tap("menuItemStartBattle");
  }

  /// Heals the hero and starts from the selection that lies over a result panel; gives the new fight's level.
  /// The fight begins without reading again a skeleton file that the last one had parsed.
  int startNextFight() {
    // Taken before the taps, because afterwards the running fight is already the next one.
    const std::string lastEnemy = enemySkeleton();
    const std::size_t filesRead = XmlConfigCache::sharedXmlConfigCache()->getFilesRead();
    // Held so that the ended scene's address can't be reused by the next one, which would leave
    // the wait below comparing equal.
    const engine::Retained<engine::Scene> ended = Director::shared().getRunningScene();
    tap("pRestorationMenuItem");
    tap("menuItemStartBattle");
    waitUntil([&] { return Director::shared().getRunningScene() != ended; }, "the next fight");
    const int level = runningFight(*this)->fightParams()->getSkyLevel();
    // The new fight takes the old one's place above the origin; a count of 3 would mean that
    // fights pile up.
    EXPECT_EQ(Director::shared().getSceneCount(), 2U);
    startedFight(*this);
    // The same enemy skeleton allows no new read, another one exactly one.
    const std::size_t newFiles = enemySkeleton() == lastEnemy ? 0 : 1;
    EXPECT_EQ(XmlConfigCache::sharedXmlConfigCache()->getFilesRead(), filesRead + newFiles);
    return level;
  }

  std::string enemySkeleton() { return runningFight(*this)->fightParams()->getEnemyHeroState()->getSkeleton(); }

  engine::Scene* origin = nullptr;
};

TEST_F(TowerFights, ALostLevelIsFoughtAgainAndAWonOneLeadsToTheNext) {
  loseFight(*this);
  ASSERT_TRUE(find<FightFailLayer>());
  EXPECT_EQ(lastField("challenge_finished", "result"), "0");
  EXPECT_EQ(textOf("pTtfCash"), "7");

  const auto cash = player().cash;
  // The counts below start here, so the first fight's own requests don't enter them.
  server->clearRequests();
  tap("itmFightAgain");
  EXPECT_EQ(sent("get_player_general"), 1U);
  snapshot("tower_fight_again");
  EXPECT_EQ(startNextFight(), kLevel);
  EXPECT_EQ(sent("add_current_level_challenge_chance"), 1U);
  EXPECT_EQ(sent("challenge_start"), 1U);
  EXPECT_EQ(player().cash, cash - kLevel) << "a retry costs what the panel showed";

  winFight(*this);
  EXPECT_EQ(lastField("challenge_finished", "result"), "1");
  snapshot("tower_won");
  tap("itmContinue");
  EXPECT_EQ(startNextFight(), kLevel + 1);
  // Still 1 since the requests were cleared: the retry bought a chance, going on after a win does
  // not.
  EXPECT_EQ(sent("add_current_level_challenge_chance"), 1U);

  winFight(*this);
  tap("itmContinue");
  ASSERT_TRUE(find<SelectHeroLayer>());
  // Cancelling uncovers the victory panel, from which the fight can still be left.
  tap("menuItemCancel");
  EXPECT_FALSE(find<SelectHeroLayer>());
  ASSERT_TRUE(find<FightVictoryLayer>());
  leaveFight(*this);
  EXPECT_EQ(Director::shared().getRunningScene(), origin);
  EXPECT_EQ(player().towerRecord, kLevel + 1);
}

}  // namespace
}  // namespace tolvar::test
