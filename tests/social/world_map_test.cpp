/*
 * Plays the world map with its cities, player cards, attacks and visits. The computer players are
 * edited on the server before the map is opened, because the map shows what it was last sent.
 * Later changes need another search to appear. Failures are injected one request at a time, to
 * show what the map keeps and that a repeated tap works. Two tests replace routes, so that leaving
 * the map leads to a scene they can recognise.
 */
#include "engine/scene/director.h"
#include "sandbox/state/world.h"
#include "screens/campaign/world_map/map_layer.h"
#include "screens/common/routes.h"
#include "screens/social/player_info_dialog.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

using sandbox::Fault;

class WorldMap : public Journey {
 protected:
  /// With every computer player changed by `edit`.
  void openMap(const std::function<void(sandbox::Player&)>& edit = [](sandbox::Player& rival) { rival.truceEnd = 0; }) {
    signIn();
    // Runs before the map is opened, so that its first list of cities already carries the changes.
    server->editWorld([&](sandbox::World& world) {
      for (const sandbox::Uuid id : world.computerIds()) edit(world.player(id));
    });
    enterCity();
    openFunction("mitMap");
    waitFor<MapLayer>();
  }
  std::vector<std::string> cityNames() {
    std::vector<std::string> names;
    for (engine::Node* label : findAll("pTtfName")) names.push_back(static_cast<engine::Label*>(label)->getString());
    return names;
  }
  // The cities are tagged from 0, so the eight of a full map go up to 7.
  void tapCity(int index) { tap(find("pCityMenu")->getChildByTag(index)); }
};

TEST_F(WorldMap, ARivalIsAskedForFriendshipAndThenPlundered) {
  openMap();
  snapshot("world_map");
  tapCity(0);
  snapshot("player_card");
  // The name is read from the card, so the rival must be looked up before the attack closes it.
  const sandbox::Uuid rival = server->findPlayer(textOf("pTtfName"));
  tap("menuItemAddFriend");
  EXPECT_EQ(lastField("send_friend_request", "other_id"), std::to_string(rival));
  EXPECT_TRUE(showsText("playerInfoDialog", "sendFriendRequestSuccess"));

  tap("menuItemAttack");
  EXPECT_EQ(lastField("get_detect_general", "other_id"), std::to_string(rival));
  EXPECT_FALSE(find<PlayerInfoDialog>());
  tap("pPlunderMenuItem");
  winFight(*this);
  leaveFight(*this);
  EXPECT_EQ(player().tallies["pillage_city"], 1);

  waitFor<MapLayer>();
  tap("mitBack");
  waitFor("pShopMenuItemSprite");
}

TEST_F(WorldMap, ExploringBringsOtherCitiesAndAFailureKeepsTheOldOnes) {
  openMap();
  const auto first = cityNames();
  EXPECT_EQ(first.size(), 8u);
  server->inject("world_map", Fault::httpError());
  tap("mitSearch");
  EXPECT_TRUE(showsErrorTip(result::kFailed));
  EXPECT_EQ(cityNames(), first);
  runFor(4);
  tapCity(7);
  // The label on the map begins with the name on the card but need not end there. Tag 7 and the
  // last of eight names mean the same city.
  EXPECT_THAT(first.back(), testing::StartsWith(textOf("pTtfName")));
  tap("menuItemCancel");

  tap("mitSearch");
  EXPECT_NE(cityNames(), first);
  // An empty list is a valid answer, so it clears the map, whereas the failed request above kept
  // the old cities.
  server->inject("world_map", Fault::answer(R"({"errorcode":2,"players":[]})"));
  tap("mitSearch");
  runFor(4);
  EXPECT_THAT(cityNames(), testing::IsEmpty());
  expectBackAsksToLeave("the empty map", [this] { return find<MapLayer>() != nullptr; });
}

TEST_F(WorldMap, AFailedAttackLeavesNothingForTheNextOne) {
  openMap();
  tapCity(0);
  server->inject("get_detect_general", Fault::httpError());
  tap("menuItemAttack");
  EXPECT_TRUE(showsErrorTip(result::kFailed));
  EXPECT_FALSE(isBusy());
  tap("menuItemCancel");

  tapCity(1);
  // An attack asks for two things, and this time just the second fails. If the summary still held
  // something from the first attack, the plunder button could appear.
  server->inject("get_occupy_info", Fault::httpError());
  tap("menuItemAttack");
  EXPECT_FALSE(find("pPlunderMenuItem")) << "the first attack's summary does not count";
  tap("menuItemAttack");
  EXPECT_TRUE(find("pPlunderMenuItem"));
}

TEST_F(WorldMap, AFriendUnderTruceCannotBeAttackedButCanBeDroppedAndVisited) {
  std::vector<sandbox::Uuid> rivals;
  // The truce of 5000 seconds is 1 hour, 23 minutes and 20 seconds. The prefix 1h:2 checked below
  // leaves 200 seconds for the test to get there.
  openMap([&, truceEnd = server->now() + 5000](sandbox::Player& rival) {
    rival.truceEnd = truceEnd;
    rival.friends = {playerId};
    rivals.push_back(rival.id);
  });
  // The rivals' ids are collected while the map is being opened, so the player's own side of the
  // friendships can be filled in only now. The search then fetches cards that know of it.
  editPlayer([&](sandbox::Player& player) { player.friends = rivals; });
  tap("mitSearch");
  tapCity(2);
  snapshot("player_card_truce");
  EXPECT_THAT(textOf("pBMFontTruceTime"), testing::StartsWith("1h:2"));
  tap("menuItemAttack");
  // The truce is judged on the client, before any request is made.
  EXPECT_EQ(sent("get_detect_general"), 0u);

  tap("menuItemDeleteFriend");
  tapText("Confirm");
  settle();
  EXPECT_EQ(player().friends.size(), rivals.size() - 1);
  EXPECT_TRUE(find("menuItemAddFriend"));

  const std::string name = textOf("pTtfName");
  std::string visited;
  routes().visitScene = [&](auto*, FriendState* owner, auto&&...) {
    visited = owner->getNickname();
    return engine::Scene::create();
  };
  tap("menuItemVisit");
  EXPECT_EQ(visited, name);
  // Taking the visit's scene away uncovers the map, where the card must not be open any more.
  engine::Director::shared().popScene();
  waitFor<MapLayer>();
  EXPECT_FALSE(find<PlayerInfoDialog>());
}

TEST_F(WorldMap, ALostSessionLeavesNoCityUnderTheTitle) {
  openMap();
  // The route hands out a plain pointer, so the test keeps its own hold on the scene to compare it
  // later.
  const engine::Retained<engine::Scene> title = engine::Scene::create();
  routes().titleScene = [&] { return title.get(); };
  tapCity(0);
  // The client does not know of the loss until its next request, the attack, fails and leads to
  // the title.
  server->dropSession(playerId);
  tap("menuItemAttack");
  EXPECT_EQ(engine::Director::shared().getRunningScene(), title.get());
  // If the city or the map still lay beneath the title, going back to the root would bring it up.
  // The title must therefore be the root itself, and two frames give a scene change time to show.
  engine::Director::shared().popToRootScene();
  runFrames(2);
  EXPECT_EQ(engine::Director::shared().getRunningScene(), title.get());
}

}  // namespace
}  // namespace tolvar::test
