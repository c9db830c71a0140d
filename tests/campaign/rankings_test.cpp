#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/hero_state.h"
#include "fight/units/fight_hero.h"
#include "fight_view/field/fight_unit_node.h"
#include "net/game_state.h"
#include "screens/campaign/rankings/famous_hero_layer.h"
#include "screens/campaign/rankings/ranking_list_layer.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

constexpr int kBadRequest = 10;

class Rankings : public Journey {
 protected:
  /// Pulls the list up from its bottom, once.
  void scrollDown(engine::Rect list) {
    const engine::Point bottom{list.origin.x + list.size.width / 2, list.origin.y + 10};
    drag(bottom, bottom + engine::Point{0, list.size.height - 20});
    settle();
  }

  std::vector<std::string> pagesAsked(const std::string& action) const {
    std::vector<std::string> pages;
    for (const auto& request : server->requests(action)) pages.push_back(request.fields.at("page"));
    return pages;
  }
};

const engine::Rect kRankingList{40, 30, 470, 180};
const engine::Rect kHeroList{298, 88, 440, 286};

/// The famous heroes' figure carries this tag.
constexpr int kPreviewTag = 17;

/// The hero of the famous heroes' figure.
const HeroState* figureOf(const FamousHeroLayer& screen) {
  const auto* figure = dynamic_cast<FightUnitNode*>(screen.getChildByTag(kPreviewTag));
  const auto* hero = figure ? dynamic_cast<FightHero*>(figure->getFightUnit()) : nullptr;
  return hero ? hero->getHeroState() : nullptr;
}

TEST_F(Rankings, EachKindIsListedAndItsPagesLoadOnceEvenAfterAFailure) {
  signIn();
  enterCity();
  openFunction("mitRanking");
  auto* screen = waitFor<RankingListLayer>();
  snapshot("ranking_list");
  // The window's two menus are its layout's, and its own ranks come in their order: level, gold, deeds, campaign and
  // victories over players.
  const engine::Node* menu = find("pCancelMenuItem")->getParent();
  const engine::Node* types = find("pLvRankingMenuItem")->getParent();
  EXPECT_EQ(std::tuple(menu->getName(), menu->getTag(), menu->getZOrder()), std::tuple("pMenu", 8, 2));
  EXPECT_EQ(std::tuple(types->getName(), types->getTag(), types->getZOrder()), std::tuple("pRankingTypeMenu", 9, 1));
  const std::vector<std::string> ownRanks{
      "pBMFontLMyLv",          "pTtfMyLvRank",  "pTtfLMyPrestige",  "pTtfMyPrestigeRank", "pTtfLMyAchievement",
      "pTtfMyAchievementRank", "pTtfLMyBattle", "pTtfMyBattleRank", "pTtfLMyPVP",         "pTtfMyPVPRank"};
  std::vector<std::string> added;
  for (const engine::Node* child : screen->getChildren()) {
    if (std::ranges::find(ownRanks, child->getName()) != ownRanks.end()) added.push_back(child->getName());
  }
  EXPECT_EQ(added, ownRanks);
  for (const char* tab :
       {"pCoinMenuItem", "pPVPMenuItem", "pAchievementMenuItem", "pBattleMenuItem", "pLvRankingMenuItem"}) {
    tap(tab);
    EXPECT_EQ(lastField("get_rank_info", "type"), std::to_string(screen->currentType())) << tab;
    EXPECT_EQ(lastField("get_rank_info", "page"), "0") << tab;
  }
  const std::size_t asked = sent("get_rank_info");
  tap("pLvRankingMenuItem");
  EXPECT_EQ(screen->currentType(), 1);
  EXPECT_EQ(sent("get_rank_info"), asked) << "the chosen kind is not asked again";

  server->clearRequests();
  server->inject("get_rank_info", sandbox::Fault::refuse(kBadRequest));
  scrollDown(kRankingList);
  EXPECT_TRUE(showsErrorTip(kBadRequest));
  for (int pull = 0; pull < 12; ++pull) scrollDown(kRankingList);
  EXPECT_EQ(pagesAsked("get_rank_info"), (std::vector<std::string>{"1", "1", "2", "3"}))
      << "the failed page again, each other once, and the empty one that ends the list";
  tap("pCancelMenuItem");
  EXPECT_FALSE(find<RankingListLayer>());
}

TEST_F(Rankings, FamousHeroesPageFromOneAndBefriendTheChosenOwner) {
  signIn();
  enterCity();
  // Made with the first page, the window holds the first hero's figure at once, and the player's own best hero,
  // whom the labels show, has none.
  engine::Retained<engine::Dictionary> ranked, own, owners;
  GameState::shareState()->doGetGeneralRank(1, 10, nullptr,
                                            [&](int, auto* heroes, auto* ownHeroes, auto* friends, bool) {
                                              ranked = heroes;
                                              own = ownHeroes;
                                              owners = friends;
                                            });
  settle();
  ASSERT_TRUE(ranked && own && owners);
  ASSERT_GT(own->count(), 0);
  {
    const engine::Retained<FamousHeroLayer> made = FamousHeroLayer::create(ranked, own, owners);
    ASSERT_TRUE(made && figureOf(*made));
    EXPECT_EQ(figureOf(*made)->getRank(), 1);
  }
  server->clearRequests();

  openFunction("mitFamousHers");
  auto* screen = waitFor<FamousHeroLayer>();
  runFor(0.5f);  // the chosen hero steps onto the stage a moment after the list
  snapshot("famous_heroes");
  const engine::Node* menu = find("pCancelMenuItem")->getParent();
  const engine::Node* slots = find("pWeaponMenuItem")->getParent();
  EXPECT_EQ(std::tuple(menu->getName(), menu->getTag(), menu->getZOrder()), std::tuple("pMenu", 9, 1));
  EXPECT_EQ(std::tuple(slots->getName(), slots->getTag(), slots->getZOrder()), std::tuple("pHeroEquipmentMenu", 6, 10));
  // The two pop-ups open as their layout has them, which is closed.
  const Layout layout("FamousHeroLayerUIConfig.xml");
  for (const auto& [name, tag] : {std::pair("pEquipmentInfoBG", 19), {"pSkillsInfoBG", 22}}) {
    EXPECT_FALSE(screen->getChildByTag(tag)->isVisible()) << name;
    EXPECT_EQ(screen->getChildByTag(tag)->isVisible(), layout.add(nullptr, name)->isVisible()) << name;
  }
  EXPECT_EQ(lastField("get_general_rank", "page"), "1");
  scrollDown(kHeroList);
  scrollDown(kHeroList);
  EXPECT_EQ(lastField("get_general_rank", "page"), "2");
  EXPECT_EQ(sent("get_general_rank"), 2u);

  // The choice replaces the figure at once, at 0.85 of its size, at (88, 174) over the panels; it is hidden at its
  // first frame and steps in a tenth of a second later.
  screen->rankingMenuCallback(find("pRankingMenuItem", 11));
  ASSERT_TRUE(figureOf(*screen));
  EXPECT_EQ(figureOf(*screen)->getRank(), 11);
  const engine::Node& figure = *screen->getChildByTag(kPreviewTag);
  EXPECT_FLOAT_EQ(figure.getScaleX(), 0.85f);
  EXPECT_FLOAT_EQ(figure.getScaleY(), 0.85f);
  EXPECT_EQ(figure.getPositionX(), 88);
  EXPECT_EQ(figure.getPositionY(), 174);
  EXPECT_EQ(figure.getZOrder(), 8);
  for (const auto& [seconds, shown] : {std::pair{0.01f, false}, {0.08f, false}, {0.02f, true}}) {
    runFrames(1, seconds);
    EXPECT_EQ(figure.isVisible(), shown) << "after a frame of " << seconds << " s";
  }
  tap("pRankingMenuItem", 12);
  EXPECT_EQ(screen->chosenRank(), 12);
  EXPECT_EQ(figureOf(*screen)->getRank(), 12);
  tap("pAddFriendMenuItem");
  EXPECT_EQ(sent("send_friend_request"), 1u);
  EXPECT_TRUE(showsText("FamousHeroLayer", "sendFriendRequestSuccess"));

  tap("pMyPositionMenuItem");
  EXPECT_NE(screen->shownRank(), 12) << "the player's own best hero";
  tap("pWeaponMenuItem");
  snapshot("famous_heroes_equipment");
  runFor(3.2f);
  EXPECT_FALSE(find("pTtfHeroEquipInfo")) << "the pop-up closes by itself";
  // The skills' pop-up, opened again, holds one name plate for each slot, the empty ones' too.
  const std::vector<int>& skills = figureOf(*screen)->getVecSkillId();
  ASSERT_TRUE(std::ranges::find(skills, 0) != skills.end()) << "a hero with an empty skill slot";
  for (int press = 0; press < 3; ++press) tap("pSkillsMenuItem");
  EXPECT_EQ(findAll("sprSkillNameBG").size(), std::min<std::size_t>(skills.size(), 4));
  snapshot("famous_heroes_skills");
  runFor(3.2f);
  tap("pCancelMenuItem");
  EXPECT_FALSE(find<FamousHeroLayer>());
}

}  // namespace
}  // namespace tolvar::test
