/*
 * Checks the king hall at two levels: plain tests call king_rules and the shared KingModel3Object
 * directly, while the KingHall journeys tap through the screens against a sandbox server. A
 * journey signs in, enters the city and then opens the hall, after which figures are read from the
 * node tree by name. The model is shared state, so tests that fill it drop it with
 * deleteSharedModel3Object. A server reply is replaced by injecting a Fault before the tap that
 * sends the request.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "data/game_info.h"
#include "engine/base/boxed.h"
#include "net/game_state.h"
#include "sandbox/state/world.h"
#include "screens/campaign/king/king_hero_record_layer.h"
#include "screens/campaign/king/king_layer.h"
#include "screens/campaign/king/king_model.h"
#include "screens/campaign/king/king_panels.h"
#include "screens/campaign/king/king_rules.h"
#include "screens/social/shop/shop_view_state.h"
#include "tests/support/drawing_order.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using king_rules::Progress;
using sandbox::Fault;

TEST(KingRules, ProgressTowardsTheNextStep) {
  // Expected values read as have, need and percent. The VIP input is a running total from which
  // the level's start is taken: 60 at level 1 is 60 - 50 = 10 of 100. Overshoot is capped, so 7000
  // at level 6 shows 3000 of 3000, and level 7 has no next step and gives zeros. A negative amount
  // stays visible as -5, but its percent stops at 0; 300 of 900 drops the fraction to 33.
  const std::pair<Progress, Progress> cases[] = {
      {king_rules::vipProgress(0, 20), {20, 50, 40}},
      {king_rules::vipProgress(1, 60), {10, 100, 10}},
      {king_rules::vipProgress(6, 4500), {1500, 3000, 50}},
      {king_rules::vipProgress(6, 7000), {3000, 3000, 100}},
      {king_rules::vipProgress(7, 9000), {0, 0, 0}},
      {king_rules::experienceProgress(100, 5, 2000), {2000, 2000, 100}},
      {king_rules::experienceProgress(10, 50, 200), {50, 200, 25}},
      {king_rules::experienceProgress(10, -5, 200), {-5, 200, 0}},
      {king_rules::prestigeProgress(16, 10, 900), {900, 900, 100}},
      {king_rules::prestigeProgress(15, 300, 900), {300, 900, 33}},
  };
  // All rows share this one check, so the expected text is printed to tell which row failed.
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected) << expected.text();
  EXPECT_EQ(king_rules::vipProgress(0, 20).text(), "20/50");
  EXPECT_EQ(king_rules::nextGrade(15), 16);
  EXPECT_EQ(king_rules::nextGrade(16), 16) << "the bar stops at grade 16";
  // 66 is the whole part of 265 * 250 / 1000 = 66.25.
  EXPECT_EQ(king_rules::heroRecordValue(265, 250), 66);
}

TEST(KingModel, ARecordGivesTheListItsOrderAndAFreshModelForgetsTheTabs) {
  engine::Retained<engine::Dictionary> record = engine::Dictionary::create();
  // The keys go in unsorted, so the check below can tell insertion order from numeric order. Only
  // 311001 gets the value 1, which marks it as obtained.
  for (const int type : {312001, 311001, 315003}) record->set(type, engine::Integer::create(type == 311001 ? 1 : 0));
  KingModel3Object& model = kingModel();
  model.setMapGetBookGenerals(record);
  // Setting the same record again must replace the key list; appending would give six keys instead
  // of three.
  model.setMapGetBookGenerals(record);
  EXPECT_EQ(model.getMapGetBookGeneralsKeys(), (std::vector<int>{312001, 311001, 315003}));
  EXPECT_TRUE(model.isObtained(311001));
  EXPECT_FALSE(model.isObtained(312001));
  model.setMapGetBookGenerals(engine::Dictionary::create());
  EXPECT_TRUE(model.getMapGetBookGeneralsKeys().empty());

  model.setCityDefences({10, 20, 3, 40, 50});
  EXPECT_EQ(model.getCityDefences(), (CityDefence{10, 20, 3, 40, 50}));
  model.getHasCreateLayer()->at(KingModel3Object::kHeroRecordTab) = true;
  // The checks after this call kingModel() again, because the reference taken above named the
  // dropped object.
  KingModel3Object::deleteSharedModel3Object();
  EXPECT_EQ(*kingModel().getHasCreateLayer(), std::vector<bool>(3, false));
  EXPECT_EQ(kingModel().getSoldierTypeInt(3), 3);
  // Type 3 comes back unchanged, while 7, outside the soldier kinds 1 to 3, falls back to 1.
  EXPECT_EQ(kingModel().getSoldierTypeInt(7), 1);
}

class KingHall : public Journey {
 protected:
  // Call it after signIn and enterCity, as the button it taps belongs to the city.
  void openHall() {
    tap("mitPlayer");
    waitFor<KingLayer>();
    settle();
  }
  // Needs the hero record tab to be open, since the list is looked up inside that layer by its tag
  // and cast without a check. The returned vector is a copy, but the rows still belong to the
  // list.
  std::vector<engine::Node*> heroRows() {
    auto* list = static_cast<SelectedSoldierSlideLayer*>(find<KingHeroRecordLayer>()->getChildByTag(24));
    const auto& rows = list->getLayerForChild()->getChildren();
    return {rows.begin(), rows.end()};
  }
};

// The panel that no screen opens yet: a column for each kind of soldier, a row for each rank, rank 1 at the top.
TEST_F(KingHall, TheSoldierListHasAColumnForEachKindAndARowForEachRank) {
  signIn();
  SoldierCounts counts;
  for (int type = 1; type <= 3; ++type) {
    // Every count equals its own key, such as 23 for kind 2 at rank 3, so the number on an icon
    // tells which cell it stands for.
    for (int rank = 1; rank <= 4; ++rank) counts[type * 10 + rank] = type * 10 + rank;
  }
  // The list takes no arguments and reads the counts from the model, so they must be set before it
  // is created.
  kingModel().setSoldierCount(&counts);
  const engine::Retained<KingSoldierList> list = KingSoldierList::create();
  const auto* grid = dynamic_cast<SelectedSoldierSlideLayer*>(list->getChildren().front());
  ASSERT_TRUE(grid);
  std::map<int, engine::Point> at;
  for (const engine::Node* icon : grid->getLayerForChild()->getChildren()) {
    const auto* count = dynamic_cast<const engine::Label*>(icon->getChildren().front());
    at[std::stoi(count->getString())] = icon->getPosition();
  }
  // Twelve distinct numbers mean that no cell is missing or repeated. This has to stop the test
  // before the loop, where at[] would quietly insert a default point for a missing key.
  ASSERT_EQ(at.size(), 12u);
  for (int type = 1; type <= 3; ++type) {
    for (int rank = 1; rank <= 4; ++rank) {
      const engine::Point here = at[type * 10 + rank];
      EXPECT_EQ(here.x, at[type * 10 + 1].x) << type << rank;
      EXPECT_EQ(here.y, at[10 + rank].y) << type << rank;
      // Kind 1 has no column to its left and rank 1 no row above, so the first operand skips the
      // neighbour's lookup there. Since y grows upwards, a lower rank row has the smaller y.
      EXPECT_TRUE(type == 1 || here.x > at[(type - 1) * 10 + rank].x) << type << rank;
      EXPECT_TRUE(rank == 1 || here.y < at[type * 10 + rank - 1].y) << type << rank;
    }
  }
  KingModel3Object::deleteSharedModel3Object();
}

TEST_F(KingHall, AnObtainedFirstHeroShowsHisFiguresAndTheLayoutsOwnTextsUntilARowIsChosen) {
  signIn();
  enterCity();
  openHall();
  const int type = player().heroes.front().type;
  const HeroInfo& hero = *GameInfo::sharedInfo()->getHeroInfo(type);
  // The reply opens the player's own first hero and adds type 1 as not obtained, giving one row of
  // either sort. It must be in place before the tab is tapped, which sends the request.
  server->inject("get_book_generals", Fault::answer(R"({"errorcode":2,"list":[{"type":)" + std::to_string(type) +
                                                    R"(,"open":1},{"type":1,"open":0}]})"));
  tap("mitHeroRecord");
  waitFor("NameTextLabel");
  EXPECT_EQ(textOf("HeroNameLabel"), hero.getName());
  EXPECT_THAT(textOf("VitNumLabel"), testing::Not(testing::IsEmpty()));
  for (const char* value : {"NickNameNumLabel", "LifeNumLabel"}) EXPECT_EQ(textOf(value), "") << value;
  tap(heroRows().front());
  EXPECT_EQ(textOf("NickNameNumLabel"), hero.getNickName());
  tap(heroRows().back());
  EXPECT_EQ(textOf("NickNameNumLabel"), "?") << "a hero not obtained";
}

TEST_F(KingHall, AGrownPlayerSeesHisStandingSoldiersAndHeroes) {
  signIn();
  enterCity();
  openHall();
  EXPECT_FALSE(find("TabLabel")) << "the tabs carry their words";
  EXPECT_EQ(find("mitBack")->getTag(), -1) << "the tabs alone are tagged";
  // The nickname follows the VIP area, and the level follows the nickname.
  const std::vector<std::string> sheet{"NameBgSprite", "scale9SpriteVipLevel", "VipNumLabel", "labelName",
                                       "LevelTextLabel"};
  engine::Node* information = find("scale9SpriteUp")->getParent();
  EXPECT_EQ(drawingOrder(information, sheet), orderOfAdding(information, sheet));
  snapshot("king_information");
  const sandbox::Player veteran = player();
  EXPECT_EQ(textOf("VipNumLabel"), "10/100");
  // The total comes from the label itself, so this checks the part before the slash. Cutting two
  // characters fits a one-digit hero count: "3/45" leaves "45".
  EXPECT_EQ(textOf("HeroNumLabel"), std::to_string(veteran.heroes.size()) + "/" + textOf("HeroNumLabel").substr(2));
  std::vector<std::string> counts;
  for (engine::Node* label : findAll("SoldierNumLabel"))
    counts.push_back(static_cast<engine::Label*>(label)->getString());
  EXPECT_EQ(counts, (std::vector<std::string>{"600", "240", "0", "0", "400", "160", "0", "0", "300", "120", "0", "0"}));

  tap("mitHeroRecord");
  waitFor("NameTextLabel");
  snapshot("king_hero_record");
  const auto rows = heroRows();
  // A row carries the hero's type as its tag, or -1 when the hero is not obtained.
  const auto unknown = std::ranges::find(rows, -1, &engine::Node::getTag);
  const auto known = std::ranges::find_if(rows, [](engine::Node* row) { return row->getTag() > 0; });
  ASSERT_NE(unknown, rows.end());
  ASSERT_NE(known, rows.end());
  // The list has not been pulled yet, so the unknown row is tapped only if it is among the first
  // seven.
  if (std::distance(rows.begin(), unknown) < 7) {
    tap(*unknown);
    for (const char* value : {"NickNameNumLabel", "LifeNumLabel", "VitNumLabel", "LeadNumLabel"}) {
      EXPECT_EQ(textOf(value), "?") << value;
    }
  }
  // The list slides up until the hero's row shows.
  for (int pull = 0; pull < 8 && Driver::middleOf(*known).y < 60; ++pull) drag({180, 120}, {180, 300});
  tap(*known);
  EXPECT_EQ(textOf("HeroNameLabel"), GameInfo::sharedInfo()->getHeroInfo((*known)->getTag())->getName());
  EXPECT_NE(textOf("LifeNumLabel"), "?");
  snapshot("king_hero_record_known");

  // Fetched while its tab is open and read after another tab has hidden it, so the pointer relies
  // on the hidden layer being kept.
  const auto* heroName = static_cast<engine::Label*>(find("HeroNameLabel"));
  tap("mitMessage");
  // The row before the known one is tapped next, so there has to be one. If the hidden list took
  // that touch, the label would change to the neighbour's name.
  ASSERT_NE(known, rows.begin());
  tapAt(Driver::middleOf(*(known - 1)));
  EXPECT_EQ(heroName->getString(), GameInfo::sharedInfo()->getHeroInfo((*known)->getTag())->getName())
      << "a hidden tab's list takes no touch";
  tap("mitHeroRecord");
  EXPECT_EQ(sent("get_book_generals"), 1u) << "the kept tab opens at once";
  EXPECT_FALSE(isBusy());
}

TEST_F(KingHall, ANewcomerIsAskedToBuyHisFirstVipLevel) {
  signIn(sandbox::Stage::Graduate);
  enterCity();
  openHall();
  snapshot("king_information_newcomer");
  EXPECT_EQ(textOf("VipNumLabel"), "0/50");
  EXPECT_TRUE(find("BuyBMF"));
  EXPECT_FALSE(find("VIPLeftSprite1"));
}

TEST_F(KingHall, AFailedRequestKeepsTheTabAndAHallLeftWithoutBackStartsAfresh) {
  signIn();
  enterCity();
  openHall();
  // The fault is spent on one request: the first tap on the tab fails, and the second gets the
  // server's own answer.
  server->inject("get_occupy_detail", Fault::httpError());
  tap("mitTerritory");
  EXPECT_TRUE(showsErrorTip(result::kFailed));
  EXPECT_TRUE(find("VipNumLabel")->isVisibleInTree());
  EXPECT_FALSE(isBusy());
  tap("mitTerritory");
  waitFor("pTtfTip");
  snapshot("king_territory_empty");
  EXPECT_TRUE(showsText("KingTerritoryLayer", "tip2"));
  EXPECT_THAT(textOf("pBMFontOccupyCount"), testing::StartsWith("0/"));
  server->inject("get_book_generals", Fault::answer(R"({"errorcode":2,"list":[]})"));
  tap("mitHeroRecord");
  waitFor("HeroNameLabel");
  EXPECT_TRUE(heroRows().empty());
  EXPECT_EQ(textOf("LifeNumLabel"), "") << "the layout's own text";

  // A change of scene takes the hall away without its back button.
  find<KingLayer>()->removeFromParent();
  settle();
  openHall();
  EXPECT_TRUE(find("VipNumLabel")->isVisibleInTree());
  tap("mitHeroRecord");
  waitFor("NameTextLabel");
  // One request came before the hall was removed and one after, so the new hall builds its tab
  // again instead of relying on what the old one had loaded.
  EXPECT_EQ(sent("get_book_generals"), 2u);
  EXPECT_EQ(find("mitBack")->getTag(), -1);
  tap("mitBack");
  settle();
  tap("mitPlayer");
  EXPECT_TRUE(waitFor<KingLayer>());
}

// What one account saw is gone when another logs in, in the same run: the gateway's caches, the famous heroes that the
// hero record counts, and what was posted to a mailbox.
TEST_F(KingHall, TheNextAccountSeesNothingOfTheOneBefore) {
  // Waits for a label that appears even when the list is empty, then gathers the obtained heroes.
  // A set makes the comparison independent of the list's order.
  const auto knownHeroes = [&] {
    tap("mitHeroRecord");
    waitFor("HeroNameLabel");
    std::set<int> types;
    for (engine::Node* row : heroRows()) {
      if (row->getTag() > 0) types.insert(row->getTag());
    }
    return types;
  };
  const auto ownHeroes = [&] {
    std::set<int> types;
    for (const sandbox::Hero& hero : player().heroes) types.insert(hero.type);
    return types;
  };
  signIn();
  enterCity();
  openHall();
  EXPECT_EQ(knownHeroes(), ownHeroes());
  // Without this, two empty sets would pass the comparison above.
  EXPECT_FALSE(ownHeroes().empty());
  // Gives the first account a shop state that the second login has to clear.
  ShopLayerViewState::shareViewState()->setUpdateState(ShopLayerViewState::kPurchased);

  // From here player() reads the new account, so the figures below are compared with Bryn's.
  playerId = server->createPlayer("Bryn", kPassword, sandbox::Stage::Graduate);
  signInAgain("Bryn", kPassword);
  EXPECT_EQ(GameState::shareState()->getMapPlayerHeroList()->count(), std::ssize(player().heroes));
  EXPECT_EQ(GameState::shareState()->getPlayerState()->getNickname(), player().nickname);
  EXPECT_TRUE(ShopLayerViewState::shareViewState()->empty());
  enterCity();
  openHall();
  // A record that names no hero lists none, however many the last account had.
  server->inject("get_book_generals", Fault::answer(R"({"errorcode":2,"list":[]})"));
  EXPECT_TRUE(knownHeroes().empty());
  EXPECT_TRUE(heroRows().empty());
}

}  // namespace
}  // namespace tolvar::test
