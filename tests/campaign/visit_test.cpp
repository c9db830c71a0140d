/*
 * Visits another player's city from the world map and drives what can be done there: scouting,
 * breaking the defence, occupying, joining the army flag, friendship and mail. The fixture's
 * visitFirstCity signs in, evens out friendships and truces in the sandbox and ends in visitAgain,
 * which sets the rival and the city layer for the test. Results are checked on both sides, in the
 * screen's labels and buttons and in the sandbox's players. After a change made behind the screen,
 * a test goes back to the map and calls visitAgain to see it.
 */
#include "data/game_info.h"
#include "data/ids.h"
#include "data/uuid_mapping_table.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/system/sound.h"
#include "sandbox/state/world.h"
#include "screens/campaign/face_off/select_hero_layer.h"
#include "screens/campaign/king/king_layer.h"
#include "screens/campaign/visit/player_map_layer.h"
#include "screens/campaign/world_map/map_layer.h"
#include "screens/city/dialogs/army_flag_dialog.h"
#include "screens/common/mailboxes/view_states.h"
#include "screens/common/routes.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"

namespace tolvar::test {
namespace {

// A position is the column times 100 plus the row, so this is column 10, row 4.
constexpr int kPalacePosition = 1004;

class VisitedCity : public Journey {
 protected:
  /// Shows the first city of the world map, whose owner nobody has befriended or scouted.
  void visitFirstCity() {
    signIn(sandbox::Stage::Veteran, [](sandbox::Player& player) { player.friends.clear(); });
    server->editWorld([](sandbox::World& world) {
      // Friendship is cleared on the computer players' side as well as on the player's own, and a
      // truce would grey the attack button, so both go before the city is entered.
      for (const sandbox::Uuid id : world.computerIds()) {
        world.player(id).truceEnd = 0;
        world.player(id).friends.clear();
      }
    });
    enterCity();
    openFunction("mitMap");
    waitFor<MapLayer>();
    visitAgain();
  }
  // Must start on the world map. The owner's name is read from the city's menu before the visit
  // replaces that screen, and the sandbox player is looked up by it. Each visit makes the old
  // layer pointer stale, so it is set anew here.
  void visitAgain() {
    tap(find("pCityMenu")->getChildByTag(0));
    rival = server->findPlayer(textOf("pTtfName"));
    tap("menuItemVisit");
    city = waitFor<PlayerMapLayer>();
  }
  // The name must belong to a menu item that is on the screen: the cast is unchecked and a missing
  // node would be dereferenced.
  bool isEnabled(const std::string& button) { return static_cast<engine::MenuItem*>(find(button))->isEnabled(); }
  // The map's node holds more than buildings, so a child counts when it is a sprite with a picture
  // and both its depth and its tag are above zero.
  int buildingsDrawn() {
    int drawn = 0;
    for (engine::Node* child : city->map().node()->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // The condition adds 1 or 0; the null test comes first because the cast gives null for
      // children that are no sprites.
      drawn += sprite && sprite->getFrame() && child->getZOrder() > 0 && child->getTag() > 0;
    }
    return drawn;
  }
  // Gives the tile's centre, not its corner, on the screen. The result holds for the present pan
  // and zoom, so ask again after a drag or a wheel turn.
  engine::Point pointOf(CityTile tile) {
    const CityMap& map = city->map();
    return map.node()->convertToWorldSpace(map.positionOf(tile) + map.tileSize().center());
  }

  // The sandbox id of the visited city's owner, set by visitAgain.
  sandbox::Uuid rival = 0;
  // Not owned: it dangles once the visit is left, and a test that comes back from a fight must
  // fetch it again.
  PlayerMapLayer* city = nullptr;
};

TEST_F(VisitedCity, AScoutShowsTheDefenderAndAnOccupationIsHeldInTheKingsHall) {
  visitFirstCity();
  // The first entry is written as a pair so that the list's type can be deduced from it; the
  // others convert.
  snapshot("visited_city");
  // The depths that the panel's entries are given; the rest keep their layout's.
  for (const auto& [name, z] : {std::pair("sprCoinIcon1", 11000),
                                {"pTtfCoin", 100},
                                {"sprCoinIcon", 11000},
                                {"pTtfDestroyCoin", 11000},
                                {"pMenu", 11001}}) {
    EXPECT_EQ(find(name)->getZOrder(), z) << name;
  }
  const Layout layout("PlayerMapLayerUIConfig.xml");
  for (const char* name : {"pBG", "sprNameBG", "pTtfPlayerName", "sprHeroIconFrame", "pTtfHeroVit"}) {
    // The expected depth is read from a fresh node that the layout builds without a parent, so a
    // changed layout file needs no change here.
    EXPECT_EQ(find(name)->getZOrder(), layout.add(nullptr, name)->getZOrder()) << name;
  }
  // The attack, message and friendship buttons carry their words.
  for (const char* caption : {"pBMFontAttack", "pBMFontMessage", "pBMFontAddFriend", "pBMFontDeleteFriend"}) {
    EXPECT_FALSE(find(caption)) << caption;
  }
  EXPECT_EQ(textOf("pTtfHeroVit"), "???");
  EXPECT_EQ(textOf("pTtfCityDefine"), "???");
  EXPECT_FALSE(isEnabled("pDestroyCityDefenceMenuItem"));
  EXPECT_GT(buildingsDrawn(), 3);

  const int coin = player().coin;
  // A copy, taken before the fight, so that the level and nickname used below are those of the
  // city as it was visited.
  const sandbox::Player owner = server->player(rival);
  tap("menuItemDetect");
  settle();
  // Scouting costs 100 coins for each level of the owner: a level 12 owner would cost 1200.
  EXPECT_EQ(player().coin, coin - owner.level * 100);
  EXPECT_NE(textOf("pTtfHeroVit"), "???");
  EXPECT_FALSE(isEnabled("menuItemDetect"));
  EXPECT_TRUE(isEnabled("pDestroyCityDefenceMenuItem"));
  snapshot("visited_city_scouted");

  tap("pDestroyCityDefenceMenuItem");
  settle();
  EXPECT_FALSE(isEnabled("pDestroyCityDefenceMenuItem"));
  EXPECT_EQ(textOf("pTtfDestroyCoin"), "0") << "the price of a broken defence";
  EXPECT_TRUE(showsText("playerMapLayer", "tip"));

  tap("menuItemAttack");
  waitFor<SelectHeroLayer>();
  tap("pOccupyMenuItem");
  winFight(*this);
  leaveFight(*this);
  // The king's hall has a row to check only if the occupation reached the sandbox, so the test
  // stops here otherwise.
  ASSERT_EQ(server->player(rival).occupiedBy, playerId);

  city = waitFor<PlayerMapLayer>();
  tap("menuItemback");
  waitFor<MapLayer>();
  // A refresh lays a fresh picture of the map under the cities it draws anew.
  const engine::Retained<engine::Node> picture = find("sprWorldMapBG");
  tap("mitSearch");
  settle();
  ASSERT_TRUE(find("sprWorldMapBG"));
  EXPECT_NE(find("sprWorldMapBG"), picture.get());
  EXPECT_EQ(find("sprWorldMapBG")->getTag(), 4);
  tap("mitBack");
  tap("mitPlayer");
  waitFor<KingLayer>();
  tap("mitTerritory");
  waitFor("pLiberateMenuItem");
  EXPECT_THAT(textOf("pBMFontOccupyCount"), testing::StartsWith("1/"));
  EXPECT_EQ(textOf("pTtfName"), owner.nickname);
  EXPECT_EQ(find("pBMFont")->getZOrder(), 5) << "the liberate button's word";
  snapshot("king_territory");
  // The sound count tells a dead row from a live button: it must stay put for the row and rise for
  // the button.
  const int sounds = engine::Sound::shared().getEffectCount();
  tap("pTtfName");
  EXPECT_EQ(engine::Sound::shared().getEffectCount(), sounds) << "a city's row does nothing";
  tap("pLiberateMenuItem");
  EXPECT_GT(engine::Sound::shared().getEffectCount(), sounds) << "its button sounds";
  settle();
  EXPECT_THAT(textOf("pBMFontOccupyCount"), testing::StartsWith("0/"));
  EXPECT_TRUE(showsText("KingTerritoryLayer", "tip2"));
  EXPECT_EQ(server->player(rival).occupiedBy, 0);

  tap("mitHeroRecord");
  waitFor("NameTextLabel");
  tap("mitMessage");
  EXPECT_TRUE(find("VipNumLabel")->isVisibleInTree());
  tap("mitBack");
  settle();
  EXPECT_FALSE(find<KingLayer>());
}

TEST_F(VisitedCity, TheCityPansAndZoomsAndItsArmyFlagCanBeJoined) {
  visitFirstCity();
  const sandbox::Player owner = server->player(rival);
  // Compares the type member of each building with the army flag's id; the end iterator means that
  // the owner has none.
  const auto flag = std::ranges::find(owner.buildings, building_id::kArmyFlag, &sandbox::Building::type);
  ASSERT_NE(flag, owner.buildings.end());

  engine::Node* map = city->map().node();
  const float scale = map->getScale();
  engine::input::postWheel({400, 240}, 1);
  runFrames(2);
  EXPECT_GT(map->getScale(), scale);
  const engine::Point before = map->getPosition();
  drag({300, 200}, {360, 260});
  EXPECT_NE(map->getPosition(), before);
  EXPECT_FALSE(find<ArmyFlagDialog>()) << "a drag is no tap";

  const int size = GameInfo::sharedInfo()->getBuildingBaseInfo(building_id::kArmyFlag)->getSize();
  const CityTile anchor = CityTile::at(flag->position);
  // The footprint runs from its anchor towards higher columns and lower rows, so this is the
  // opposite corner. With a size of 3, an anchor at column 10, row 9 gives column 12, row 7.
  const CityTile corner{anchor.column + size - 1, anchor.row - size + 1};
  EXPECT_EQ(city->buildingAt(corner), building_id::kArmyFlag);
  // Pans the map before the tile points are worked out, since pointOf follows the map's position.
  drag({500, 300}, {260, 300}, 20);
  snapshot("visited_city_army_flag");
  const std::size_t looks = sent("get_building");
  tapAt(pointOf(CityTile::at(kPalacePosition)));
  settle();
  EXPECT_EQ(sent("get_building"), looks) << "only the army flag answers a tap";
  // A touch that wanders a little, 10 right and 3 up, is still a tap.
  drag(pointOf(corner), pointOf(corner) + engine::Point(10, 3), 3);
  waitFor<ArmyFlagDialog>();
  snapshot("visited_city_flag");
  tap("buttonTip3");
  tap("pFunctionMenuItem");
  settle();
  // The request carries the joining player's id here, not the host's.
  EXPECT_EQ(lastField("join_armyflag", "other_id"), std::to_string(playerId));
  // Fetched again, because the copy taken at the start does not show the new member.
  const sandbox::Player host = server->player(rival);
  EXPECT_EQ(std::ranges::find(host.buildings, building_id::kArmyFlag, &sandbox::Building::type)->members.size(), 1u);
}

TEST_F(VisitedCity, ASecondVisitFromTheSameMapDrawsItsBuildings) {
  visitFirstCity();
  const int first = buildingsDrawn();
  tap("menuItemback");
  waitFor<MapLayer>();
  visitAgain();
  EXPECT_EQ(buildingsDrawn(), first);
  // Without this, two visits that both drew nothing would pass as equal.
  EXPECT_GT(first, 0);
}

TEST_F(VisitedCity, FriendshipIsOfferedAndEndedAndALetterIsAddressedToTheOwner) {
  visitFirstCity();
  tap("menuItemAddFriend");
  settle();
  EXPECT_TRUE(showsText("playerInfoDialog", "sendFriendRequestSuccess"));
  EXPECT_TRUE(std::ranges::count(player().friends, rival));

  tap("menuItemback");
  waitFor<MapLayer>();
  visitAgain();
  // This state is shared between screens, so it is emptied first: what is found below must come
  // from the deletion.
  FriendLayerViewState::shareViewState()->clear();
  tap("menuItemDeleteFriend");
  tapText("Confirm");
  settle();
  EXPECT_FALSE(std::ranges::count(player().friends, rival));
  EXPECT_TRUE(find("menuItemAddFriend"));
  EXPECT_FALSE(find("menuItemDeleteFriend"));
  EXPECT_EQ(FriendLayerViewState::shareViewState()->getState(), FriendLayerViewState::kFriendDeleted);

  int addressee = 0;
  // Stands in for the mail screen and keeps the receiver it is handed; the plain layer gives the
  // caller something to show.
  routes().mailComposer = [&](int receiver, const std::string&, bool, Routes::Handler) {
    addressee = receiver;
    return engine::Layer::create();
  };
  tap("menuItemMessage");
  // The client addresses players by 32-bit ids, so the sandbox's id goes through the mapping table
  // before the two are compared.
  EXPECT_EQ(addressee, UuidMappingTable::sharedMappingTable()->toUuid32(rival));
}

TEST_F(VisitedCity, ATruceGreysTheAttackAndALostSessionLeavesNoCityUnderTheTitle) {
  visitFirstCity();
  // An hour ahead of the sandbox's clock. The city on show was drawn before this, hence the second
  // visit.
  server->editPlayer(rival, [&](sandbox::Player& owner) { owner.truceEnd = server->now() + 3600; });
  tap("menuItemback");
  waitFor<MapLayer>();
  visitAgain();
  EXPECT_FALSE(isEnabled("menuItemAttack"));
  const std::size_t heroLists = sent("get_player_general");
  tap("menuItemAttack");
  // No request for the heroes means that the greyed button did not open the hero choice.
  EXPECT_EQ(sent("get_player_general"), heroLists);

  // Held for the whole test, so that the route hands out one scene and the pointer comparisons
  // stay meaningful.
  const engine::Retained<engine::Scene> title = engine::Scene::create();
  routes().titleScene = [&] { return title.get(); };
  server->dropSession(playerId);
  tap("menuItemDetect");
  settle();
  EXPECT_EQ(engine::Director::shared().getRunningScene(), title.get());
  // Had the city's scene stayed beneath the title, popping to the root would bring it up.
  engine::Director::shared().popToRootScene();
  runFrames(2);
  EXPECT_EQ(engine::Director::shared().getRunningScene(), title.get());
}

}  // namespace
}  // namespace tolvar::test
