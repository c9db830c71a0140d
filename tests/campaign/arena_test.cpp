/*
 * Plays the arena through its windows against the sandbox server: a duel for a rival's place,
 * bought fights, the change of hero and the weekly award. Each test begins with `openArena`, which
 * signs in, arranges the ladder and opens the window, in that order. The checks set the labels on
 * the screen against the requests sent and the player's record, so a window that shows the right
 * number without the right request still fails.
 */
#include "data/language_mgr.h"
#include "engine/widgets/menu_item.h"
#include "fight/fight_state.h"
#include "net/game_state.h"
#include "sandbox/state/world.h"
#include "screens/campaign/arena/ranking_battle_container_layer.h"
#include "screens/campaign/arena/ranking_battle_layer.h"
#include "screens/campaign/arena/re_selected_my_hero_layer.h"
#include "screens/common/kit/format_text.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"
#include "ui/dialogs/custom_dialog.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;
using sandbox::Player;

constexpr int kOwnPlace = 8;
// 604,800 seconds; a time divided by this gives the number of its week.
constexpr sandbox::Seconds kWeek = sandbox::Seconds{7} * 24 * 60 * 60;

class Arena : public Journey {
 protected:
  /// The player at place 8 of the ladder, everyone from there on one place lower.
  void openArena(const std::function<void(Player&)>& edit = {}) {
    signIn();
    // The shift comes before the player takes place 8. The former eighth becomes ninth, so no two
    // share a place; in the other order the player would be moved to 9 as well.
    server->editWorld([&](sandbox::World& world) {
      for (Player* other : world.everyone()) {
        if (other->arenaPlace >= kOwnPlace) ++other->arenaPlace;
      }
    });
    editPlayer([&](Player& player) {
      player.arenaPlace = player.arena.bestPlace = player.arena.worstPlace = kOwnPlace;
      // Runs last, so that a test may override the places set above.
      if (edit) edit(player);
    });
    enterCity();
    openFunction("mitRankingBattle");
    waitFor<RankingBattleContainerLayer>();
  }

  engine::Node* portrait(int tag) { return find<RankingBattleLayer>()->getChildByTag(tag); }

  std::string arenaText(const std::string& key) { return languageText("RankingBattleLayer", key); }
};

TEST_F(Arena, AWonDuelTakesTheRivalsPlaceAndTheArenaLooksAgainOnce) {
  openArena();
  snapshot("arena");
  for (int tag = 0; tag < 6; ++tag) ASSERT_TRUE(portrait(tag)) << tag;
  EXPECT_FALSE(portrait(3)->findByName<engine::Node>("PicFrameSpriteMis")) << "the player is fourth, and untouchable";
  EXPECT_EQ(textOf("CurRankLabel"), "8");

  // The third portrait is the rival just above the player, at place 7, which is the place expected
  // after the win.
  tap("PicFrameSpriteMis", 2);
  EXPECT_TRUE(shows(arenaText("AreYouSureToAttackHim")));
  EXPECT_EQ(find<CustomDialog>()->getZOrder(), 0) << "the challenge lies at the scene's own depth, a purchase at 11";
  snapshot("arena_challenge");
  tap("misOkMenuItem");
  const FightState* fight = runningFight(*this);
  EXPECT_EQ(fight->getFightType(), FightType::RankBattle);
  EXPECT_EQ(fight->getOffenceCurrentSoldierCount() + fight->getDeffenceCurrentSoldierCount(), 0) << "hero against hero";
  EXPECT_EQ(lastField("rank_battle_start", "left"), "1");
  // Taken while the fight still runs. The finishing request must return the same token, which ties
  // the result to the fight that was started.
  const std::string token = fight->fightParams()->getRankBattleToken();
  winFight(*this);
  waitFor<RankingBattleLayer>();
  settle();
  EXPECT_EQ(lastField("rank_battle_finished", "fight_token"), token);
  EXPECT_EQ(lastField("rank_battle_finished", "win"), "1");
  // One more second gives a surplus request time to be sent, so the count of 2 shows that the
  // arena does not go on fetching.
  runFor(1);
  EXPECT_EQ(sent("get_rank_battle"), 2u) << "the opening and one after the fight";
  EXPECT_EQ(textOf("CurRankLabel"), "7");
  EXPECT_EQ(player().arenaPlace, 7);
  EXPECT_EQ(textOf("CurrentWinLabel"), "1");
  EXPECT_NE(textOf("WaitTimeLabel"), "00:00:00") << "the hero rests after a fight";

  // The wait from the first fight is still running, so a challenge now asks for payment instead of
  // the plain confirmation. Backing out leaves it unfought.
  tap("PicFrameSpriteMis", 0);
  EXPECT_TRUE(shows(arenaText("SpendMoneyToFight")));
  snapshot("arena_challenge_resting");
  tap("misBackMenuItem");
}

TEST_F(Arena, BoughtFightsCostMoreEachTimeAndTheHeroCanChange) {
  openArena();
  const int cash = player().cash;
  // The second fight costs 5 more than the first, so the two together take 10 + 15 = 25 from the
  // cash.
  for (const int price : {10, 15}) {
    tap("misIncreaseMenuItem");
    EXPECT_TRUE(shows(formatText(arenaText("SpendMoneyToIncreaseBattleCount"), {price})));
    EXPECT_EQ(find<CustomDialog>()->getZOrder(), 11);
    tap("misOkMenuItem");
  }
  EXPECT_EQ(player().cash, cash - 25);
  EXPECT_EQ(textOf("BattleCountRemainLabel"), "12");
  settle();
  EXPECT_EQ(textOf("pTtfMoney"), std::to_string(player().cash)) << "the city's panel shows what the fights cost";

  tap("misSelectedHeroMenuItem");
  const engine::Node* change = waitFor<ReSelectedMyHeroLayer>();
  // The arrows lie at the window's own depth, the left one at opening as the layout has it.
  const engine::Node* left = change->getChildByTag(2);
  EXPECT_EQ(left->getZOrder(), 0);
  EXPECT_EQ(change->getChildByTag(3)->getZOrder(), 0);
  // The expected visibility is read from the layout itself, so a change to the layout file does
  // not break the test.
  EXPECT_EQ(left->isVisible(),
            Layout("ReSelectedMyHeroLayerUIConfig.xml").sprite(nullptr, "sprArrowLeft")->isVisible());
  // The first of the player's heroes, with the names of the three skills that the sandbox gives her, a blank after
  // each.
  EXPECT_EQ(textOf("IntroduceNameLabel"), "Isaude");
  EXPECT_EQ(textOf("SkillNumLabel"), "Rider Horn Ember Ring Warlord ");
  snapshot("arena_hero_change");
  tap("misOKMenuItem");
  EXPECT_FALSE(find<ReSelectedMyHeroLayer>());
  EXPECT_EQ(player().arena.hero, player().heroes.front().id);
}

TEST_F(Arena, TheHeroChangeNamesInWhiteKeepsARefusalOpenAndClosesByItsBackButton) {
  constexpr int kNotEnoughCoin = 14;
  openArena();
  tap("misSelectedHeroMenuItem");
  waitFor<ReSelectedMyHeroLayer>();
  const RankingBattleModele3Object& model = arenaModel();
  // The key list gives the order of the heroes and the dictionary the heroes themselves, so the
  // first key leads to the hero that the window shows at opening.
  const HeroState& first = *model.getMapPlayerHeroList()->get<HeroState>(model.getPlayerHeroList().front());
  EXPECT_EQ(textOf("IntroduceNameLabel"), first.getName());
  ASSERT_NE(first.getColor(), engine::kWhite) << "a hero of a rarity with a colour of its own";
  EXPECT_EQ(find("IntroduceNameLabel")->getColor(), engine::kWhite);
  EXPECT_EQ(textOf("LifeNumLabel"), ratioText(first.getHp(), first.getHpMax()));

  // The server is told to refuse the change before the OK button sends it; the tip must then show
  // the same code.
  server->inject("rank_battle_change_general", Fault::refuse(kNotEnoughCoin));
  tap("misOKMenuItem");
  waitUntil([&] { return showsErrorTip(kNotEnoughCoin); }, "the error tip");
  EXPECT_FALSE(isBusy());
  ASSERT_TRUE(find<ReSelectedMyHeroLayer>()) << "a refused change stays open";
  tap("misCloseMenuItem");
  EXPECT_FALSE(find<ReSelectedMyHeroLayer>());
  EXPECT_EQ(sent("rank_battle_change_general"), 1u) << "closing sends nothing";
}

TEST_F(Arena, LastWeeksSeventhPlaceCollectsTheSixthTierOnce) {
  openArena([this](Player& player) {
    // Whole division dates the record to the current week, to which the place 7 of last week
    // belongs.
    player.arena.week = server->now() / kWeek;
    player.arena.lastWeekPlace = 7;
  });
  const int spirit = player().spirit;
  // The second tap falls on the tab already open and must not fetch the week again.
  tap("misRankingBattleAwardMenuItem");
  tap("misRankingBattleAwardMenuItem");
  EXPECT_EQ(sent("get_week_rank_battle_info"), 1u);
  // Place 7 lies in the band from 6 to 10, so it earns the sixth tier: 200 spirit and 40 cash.
  EXPECT_EQ(textOf("last_rank_num_label"), "7");
  EXPECT_EQ(textOf("award_spirit_num_label"), "x200");
  EXPECT_EQ(textOf("award_cash_num_label"), "x40");
  const float layoutRankScale =
      Layout("RankingBattleAwardLayerUIConfig.xml", {}, 3).label(nullptr, "GameRankLabel", "1")->getScale();
  EXPECT_FLOAT_EQ(find<RankingBattleAwardLayer>()->findByName("GameRankLabel")->getScale(), layoutRankScale)
      << "the leaders' ranks keep the layout's size";
  snapshot("arena_award");

  tap("mis_get_award_menu_item");
  EXPECT_TRUE(shows("Success"));
  EXPECT_EQ(player().spirit, spirit + 200);
  // The cast is unchecked and relies on this name belonging to a `SpriteItem`; the picture for the
  // selected state can be reached only through that type.
  const auto* collect = static_cast<engine::SpriteItem*>(find("mis_get_award_menu_item"));
  EXPECT_FALSE(collect->isEnabled());
  EXPECT_EQ(collect->getSelectedImage()->getColor(), engine::kGray) << "it looks as disabled as it is";
  EXPECT_EQ(textOf("pTtfMoney"), std::to_string(player().cash)) << "the city's panel is refreshed";

  // Going back to the first tab restores the arena, whose close button takes down the container
  // with both tabs.
  tap("misRankingBattleMenuItem");
  EXPECT_TRUE(find<RankingBattleLayer>());
  tap("misbackMenuItem");
  EXPECT_FALSE(find<RankingBattleContainerLayer>());
}

}  // namespace
}  // namespace tolvar::test
