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

TEST_F(Rankings, EachKindIsListedAndItsPagesLoadOnceEvenAfterAFailure) {
  signIn();
  enterCity();
  openFunction("mitRanking");
  auto* screen = waitFor<RankingListLayer>();
  snapshot("ranking_list");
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
  openFunction("mitFamousHers");
  auto* screen = waitFor<FamousHeroLayer>();
  runFor(0.5f);  // the chosen hero steps onto the stage a moment after the list
  snapshot("famous_heroes");
  EXPECT_EQ(lastField("get_general_rank", "page"), "1");
  scrollDown(kHeroList);
  scrollDown(kHeroList);
  EXPECT_EQ(lastField("get_general_rank", "page"), "2");
  EXPECT_EQ(sent("get_general_rank"), 2u);

  tap("pRankingMenuItem", 12);
  EXPECT_EQ(screen->chosenRank(), 12);
  tap("pAddFriendMenuItem");
  EXPECT_EQ(sent("send_friend_request"), 1u);
  EXPECT_TRUE(showsText("FamousHeroLayer", "sendFriendRequestSuccess"));

  tap("pMyPositionMenuItem");
  EXPECT_NE(screen->shownRank(), 12) << "the player's own best hero";
  tap("pWeaponMenuItem");
  snapshot("famous_heroes_equipment");
  runFor(3.2f);
  EXPECT_FALSE(find("pTtfHeroEquipInfo")) << "the pop-up closes by itself";
  tap("pCancelMenuItem");
  EXPECT_FALSE(find<FamousHeroLayer>());
}

}  // namespace
}  // namespace tolvar::test
