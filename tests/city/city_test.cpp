/*
 * Drives the player's own city through its buttons and tiles: building, harvesting, moving, the
 * periodic clock check, the function panel, the picker, the bonus list and the opening view. The
 * City fixture signs in, enters and turns tile coordinates into taps, while the tests reach behind
 * the screen to edit the sandbox's player, inject refusals or move the clocks. Such an edit shows
 * once the client has asked the sandbox again, so a test runs to a clock check or signs in anew
 * before it looks. Routes to other screens are replaced by lambdas that count their calls or
 * return plain nodes and scenes.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/widgets/menu_item.h"
#include "engine/widgets/particle_emitter.h"
#include "net/schedule.h"
#include "platform/user_preferences.h"
#include "sandbox/rules/city.h"
#include "sandbox/state/world.h"
#include "screens/city/building_construct_dialog.h"
#include "screens/city/choose_dialog.h"
#include "screens/city/city_view.h"
#include "screens/city/function_layer.h"
#include "screens/city/global_state_layer.h"
#include "screens/city/main_game_announcement_layer.h"
#include "screens/city/main_game_layer.h"
#include "screens/common/models/before_game_model.h"
#include "screens/common/routes.h"
#include "tests/support/city_steps.h"

namespace tolvar::test {
namespace {

using namespace building_id;
using engine::Node;
using sandbox::Fault;
using sandbox::Player;
using sandbox::Stage;

// The code that injected refusals answer with; the tests then look for the error tip of this same
// code.
constexpr int kRefusal = 31;
// Pieces that these screens do not add: what they showed is painted into the pictures of the pieces that they do.
const std::map<std::string, std::vector<const char*>> kExtras = {
    {"the news page", {"pBG2", "sprTitleRibbon", "pTtfNote"}},
    {"the army choice", {"sprTitleRibbon"}},
    {"the function panel", {"pBMFontTitle", "pBMFontCaption", "sprLock"}},
    {"the picker", {"pBMFontTitle", "pTtfHint", "pTtfStage1", "pTtfStage2", "pTtfStage3"}},
    {"the boons", {"pBMFontTitle", "pTtfHint", "pTtfCardName"}},
};

// Searches the whole tree below the node, depth first, and stops at the first match. The node's
// own name is not compared.
bool holds(const Node& node, const std::string& name) {
  const auto& children = node.getChildren();
  return std::ranges::any_of(children,
                             [&](const Node* child) { return child->getName() == name || holds(*child, name); });
}

// Within the screen alone.
void expectNoExtras(const Node* screen, const std::string& name) {
  // Ends this helper alone, before the null would be dereferenced; the calling test goes on,
  // marked as failed.
  ASSERT_TRUE(screen) << name;
  // The name must be a key of the table above, or at() throws.
  for (const char* extra : kExtras.at(name)) EXPECT_FALSE(holds(*screen, extra)) << name << " adds " << extra;
}

// Adds to Journey the steps that the city tests share. Its helpers look the city up afresh at each
// call, so they go on working after a new login.
class City : public Journey {
 protected:
  // The edit is handed to the sign-in, so the player is already changed when the city is entered.
  void start(Stage stage, const std::function<void(Player&)>& edit = {}) {
    signIn(stage, edit);
    enterCity();
  }
  /// Only the palace and the wall stand.
  void startBare() {
    start(Stage::Named, [](Player& player) { player.tutorial = sandbox::kTutorialEnd; });
  }

  // Waits for the city, so it also serves right after entering. The reference ends with that city:
  // do not keep it across a login.
  MainGameLayer& city() { return *waitFor<MainGameLayer>(); }
  void tapTile(int column, int row) { tapAt(cityTilePoint(*this, column, row)); }
  // Finds the sprite through the building's id, and so wherever it stands. The city must have a
  // building of this kind.
  Node* spriteOf(int id) { return city().view().spriteOf(city().state().firstOfKind(id)->getUuid()); }
  // Finds the sprite by place: the tag is ten times the id plus the position, which is column
  // times 100 plus row, so 1103 means column 11, row 3. Gives null when nothing of that kind
  // stands there.
  Node* spriteAt(int id, int position) { return city().view().map().node()->getChildByTag(id * 10 + position); }

  // Leaves the market as a draft on the tile; the test itself must confirm or cancel it.
  void placeMarket(int column, int row) {
    openFunction("mitBuild");
    tap("pMenuItemSprite", kMarket);
    tapTile(column, row);
  }
  /// Moves both clocks on without the frames between.
  void skip(int seconds) { skipTime(*server, seconds); }
};

TEST_F(City, AMarketIsBuiltHarvestedUpgradedLeviedAndMoved) {
  start(Stage::Named, [](Player& player) {
    player.tutorial = sandbox::kTutorialEnd;
    // A building may rise only while it is below the palace's level, so the palace needs level 2
    // for the market to reach 2.
    sandbox::requiredBuilding(player, kPalace).level = 2;
  });
  placeMarket(11, 3);
  // A red shadow marks a tile that the draft cannot take; this one belongs to the palace.
  EXPECT_EQ(spriteAt(kMarket, 1103)->getChildByTag(CityView::kTagShadow)->getColor(), (engine::Color3{255, 0, 0}));
  tap("pConfirmMenuItem");
  EXPECT_TRUE(showsText("bigMap", "buildingError"));
  tapTile(7, 2);
  tap("pConfirmMenuItem");
  EXPECT_EQ(sent("building_constract"), 0u) << "neither on the palace nor on the wall";
  tapTile(9, 9);
  snapshot("city_placing");
  expectButtonWords(*this, {"pConfirmMenuItem", "pCancelMenuItem"});
  tap("pConfirmMenuItem");
  EXPECT_EQ(lastField("building_constract", "typeid"), "2");

  const int coin = player().coin;
  // The skip carries the market past its harvest time without drawing, and the 21 seconds after it
  // let the city notice and send one harvest.
  skip(301);
  runFor(21);
  EXPECT_EQ(sent("buildings_harvest"), 1u);
  EXPECT_GT(player().coin, coin);
  EXPECT_EQ(textOf("pTtfCoin"), std::to_string(player().coin));

  selectBuilding(*this, kMarket);
  tap("pUpgradeMenuItem");
  snapshot("city_upgrade");
  tap("pComfirmMenuItem");
  EXPECT_EQ(textOf("pTtfBuildingMessage2"), "+236");
  runFor(4);
  snapshot("city_building_menu");
  expectButtonWords(*this, {"pUpgradeMenuItem", "pBuildingFunctionMenuItem", "pShopMenuItemSprite", "mitRecharge",
                            "pPlayerStateMenuItemSprite", "mitChat", "mitFunction", "mitBuildingInfo", "mitInvitation",
                            "pDailyRewardMenuItem"});
  tap("pBuildingFunctionMenuItem");
  EXPECT_EQ(lastField("get_building_force_info", "type"), "1");
  // Twice the 236 that the upgrade promised.
  EXPECT_EQ(textOf("pLevyContent2"), "+472");
  snapshot("city_levy");
  tap("pComfirmMenuItem");
  EXPECT_EQ(lastField("building_forced", "type"), "2");
  EXPECT_EQ(textOf("pTtfCoin"), std::to_string(player().coin));

  skip(302);
  // Far shorter than the 21 seconds run above, so the harvest must come from the selected building
  // itself and not from the regular check.
  runFor(3);
  EXPECT_EQ(sent("buildings_harvest"), 2u) << "the end of the selected building's cycle";

  openFunction("mitEditing");
  tapTile(11, 3);
  EXPECT_TRUE(showsText("bigMap", "palaceNoMove"));
  // The first tap picks the market up and the next sets it down on its new tile.
  tapTile(9, 9);
  tapTile(14, 8);
  runFor(4);
  snapshot("city_editing");
  expectButtonWords(*this, {"pExitMenuItem"});
  tap("pConfirmMenuItem");
  tap("pExitMenuItem");
  EXPECT_EQ(sent("building_move"), 1u);

  // A new login loads the city from the sandbox, which proves that the level and the move were
  // stored there.
  signInAgain();
  enterCity();
  EXPECT_EQ(city().state().firstOfKind(kMarket)->getLv(), 2);
  // Column 14, row 8.
  EXPECT_TRUE(spriteAt(kMarket, 1408));
}

TEST_F(City, MovesThatAreCancelledUndoneOrRefusedLeaveTheBuildingsWhereTheyStood) {
  startBare();
  placeMarket(9, 9);
  tap("pConfirmMenuItem");
  // Kept so that later checks can tell this very sprite from another one standing on the same
  // tile.
  Node* first = spriteOf(kMarket);
  // The second market is drafted on the tile of the first, so both sprites carry one tag for a
  // while; cancelling must take away the draft and leave the first.
  placeMarket(9, 9);
  tap("pCancelMenuItem");
  EXPECT_EQ(spriteAt(kMarket, 909), first) << "the draft shared its tag";

  // Picks up, sets down and confirms. The move stays within the editing mode until the exit button
  // is tapped.
  const auto move = [&](CityTile from, CityTile to) {
    tapTile(from.column, from.row);
    tapTile(to.column, to.row);
    tap("pConfirmMenuItem");
  };
  openFunction("mitEditing");
  move({9, 9}, {14, 8});
  // Back on its old tile, the market has not moved on balance, so leaving the mode sends nothing.
  move({14, 8}, {9, 9});
  tap("pExitMenuItem");
  EXPECT_EQ(sent("building_move"), 0u);

  // Set before the exit, since that is when the move is sent.
  server->inject("building_move", Fault::refuse(kRefusal));
  openFunction("mitEditing");
  move({9, 9}, {14, 8});
  tap("pExitMenuItem");
  EXPECT_TRUE(showsErrorTip(kRefusal));
  // After the refusal the same sprite must stand on its old tile, not a new one drawn in its
  // place.
  EXPECT_EQ(spriteAt(kMarket, 909), first);
  EXPECT_TRUE(find("mitFunction"));
  EXPECT_FALSE(isBusy());
}

TEST_F(City, TheClockCheckBringsAnArmyAnOccupierMailAndALostSession) {
  start(Stage::Graduate);
  EXPECT_FALSE(find("pNpcMenuItemSprite") || find("sprFlag") || find("pMailMenuItem"));
  const sandbox::Uuid rival = server->createPlayer("Rival", kPassword, Stage::Graduate);
  // Three changes at once in the sandbox; one clock check has to bring them all to the screen.
  editPlayer([&](Player& player) {
    player.army = 800002;
    player.occupiedBy = rival;
    player.unreadMails = 1;
  });
  // Long enough for the next regular check, which the tests elsewhere await for 21 seconds.
  runFor(22);
  EXPECT_TRUE(find("sprFlag"));
  EXPECT_TRUE(find("pMailMenuItem"));
  snapshot("city_events");

  tap("pNpcMenuItemSprite");
  snapshot("city_army_choice");
  expectNoExtras(find<ChooseDialog>(), "the army choice");
  tap("sprLassoMenuItemSprite");
  EXPECT_TRUE(showsText("refreshNPC", "tip5"));
  snapshot("city_army_reward");
  tap("pCancelMenuItem2");
  runFor(2);
  EXPECT_FALSE(find("pNpcMenuItemSprite") || find("ConfirmDialog"));

  // While the city is occupied, the palace opens a question instead of its menu; confirming it
  // ends the occupation.
  openBuilding(*this, kPalace);
  tap("pComfirmMenuItem");
  EXPECT_EQ(player().occupiedBy, 0);
  EXPECT_FALSE(find("sprFlag") || find("pBuildingFunctionMenuItem"));

  // The first fight or a request may hold on to a city that was left.
  engine::Retained<MainGameLayer> oldCity = &city();
  routes().titleScene = [] { return sceneWith(engine::Layer::create()); };
  server->dropSession(playerId);
  // Nothing is tapped here: the lost session comes to light with the next clock check, hence the
  // long limit.
  waitUntil([&] { return !find<MainGameLayer>(); }, "the title", 21);
  signInAgain();
  enterCity();
  // The old city goes only now, with the new one already running. Its destruction must not take
  // away what the new one needs, which opening the picker then shows.
  oldCity.reset();
  runFrames(2);
  openFunction("mitBuild");
  EXPECT_TRUE(find<BuildingConstructDialog>());
}

TEST_F(City, AnArmyThatLeavesIsReported) {
  start(Stage::Graduate, [](Player& player) { player.army = 800004; });
  ASSERT_TRUE(find("pNpcMenuItemSprite"));
  // The client still shows the army, as this edit is made in the sandbox alone.
  editPlayer([](Player& player) { player.army = 0; });
  // Asks for the clock check at once instead of waiting for its turn.
  postToCity(city_code::kCheckClock);
  runFor(2);
  EXPECT_TRUE(showsText("refreshNPC", "tip4"));
  EXPECT_FALSE(find("pNpcMenuItemSprite"));
  snapshot("city_army_gone");
}

TEST_F(City, ABackgroundReplyNeitherHidesTheBusyIndicatorNorLosesAnotherCode) {
  startBare();
  // All three codes are posted before a frame runs. If a later one replaced an earlier one, either
  // the picker or the error tip would be missing below.
  postToCity(city_code::kOpenConstruction);
  city().postBackgroundReply(result::kGameOk, city_code::kAllHarvested);
  city().postBackgroundReply(kRefusal, city_code::kClockChecked);
  settle();
  EXPECT_TRUE(showsErrorTip(kRefusal));
  ASSERT_TRUE(find<BuildingConstructDialog>());

  // As a building's dialog does for its request.
  city().mailbox().setLoadingBarState(LoadingBarState::Show);
  const auto checks = sent("clock_check");
  runFor(21);
  EXPECT_EQ(sent("clock_check"), checks + 1);
  // The check's reply has come in by now, yet the indicator belongs to another request and must
  // stay.
  EXPECT_TRUE(isBusy());
}

TEST_F(City, TheOnlineAwardWaitsForItsCountdownAcrossLogins) {
  // The sandbox holds the same wait, from the city's clock checks: its clock keeps pace with the game's.
  const auto countDown = [this](int seconds) {
    // Both clocks move by one second at a time, the sandbox first and then the game by a single
    // frame of a second, so that neither runs ahead.
    for (int second = 0; second < seconds; ++second) {
      server->advanceClock(1);
      runFrames(1, 1);
    }
  };
  signIn(Stage::Graduate);
  editPlayer([](Player& player) { player.daily.onlineAwards = 1; });
  signInAgain();
  enterCity();
  tap("mitDailyCash");
  // The countdown has not ended, so the tap must send no request.
  EXPECT_EQ(sent("get_online_award"), 0u);
  countDown(130);
  settle();
  // The time left is kept in the preferences, in seconds, which is how it outlasts the login: 180
  // comes back as 3:00 below.
  EXPECT_EQ(kvo::UserPreferences::getInt32("freeCashTime"), 180);

  signInAgain();
  enterCity();
  runFor(1.1f);
  EXPECT_EQ(textOf("pTtfFreeCashTime"), "3:00");
  // One second more than the 180 that were left.
  countDown(181);
  settle();
  const int cash = player().cash;
  tap("mitDailyCash");
  EXPECT_GT(player().cash, cash);
  EXPECT_EQ(textOf("pTtfMoney"), std::to_string(player().cash));
  EXPECT_FALSE(find("mitDailyCash"));
}

TEST_F(City, TheFunctionPanelWaitsForEveryReplyAndOpensTheHeroesOnWhatItHas) {
  startBare();
  int opened = 0;
  // Stands in for the heroes' screen. It checks that the four records are there even when a reply
  // failed, and counts how often it is opened.
  routes().heroScreen = [&](auto* heroes, auto* soldiers, auto* player, auto* formations, auto) {
    EXPECT_TRUE(heroes && soldiers && player && formations);
    ++opened;
    return Node::create();
  };
  const engine::Scene* scene = engine::Director::shared().getRunningScene();
  EXPECT_EQ(scene->getAnchorPoint(), engine::Point(0, 0)) << "the city's scene grows from its corner";
  openFunction("mitFriend");
  EXPECT_TRUE(shows("opens at level 3."));
  // The tip about the level comes from the client alone; a locked function sends no request.
  EXPECT_EQ(sent("get_friends"), 0u);
  snapshot("city_functions");
  expectNoExtras(find<FunctionLayer>(), "the function panel");
  std::vector<std::string> order;
  // The child tagged 11 holds the panel's buttons, and their order is part of what is checked.
  for (const Node* button : find<FunctionLayer>()->getChildByTag(11)->getChildren()) order.push_back(button->getName());
  EXPECT_THAT(order,
              testing::ElementsAre("mitHero", "mitBattle", "mitRankingBattle", "mitBag", "mitMap", "mitInformation",
                                   "mitEditing", "mitSetting", "mitClose", "mitBuild", "mitFriend", "mitRanking",
                                   "mitEquipment", "mitAchievement", "mitAskTripodMap", "mitFamousHers"));

  // A failed reply of the four still counts: the screen opens on the cached records.
  server->inject("get_player_info", Fault::refuse(kRefusal));
  tap("mitHero");
  EXPECT_FALSE(showsErrorTip(kRefusal));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(find<FunctionLayer>());

  // Other buttons still need every reply.
  server->inject("get_battle_info", Fault::refuse(kRefusal));
  openFunction("mitBattle");
  EXPECT_TRUE(showsErrorTip(kRefusal));
  EXPECT_TRUE(find<FunctionLayer>());

  // The conquest opens on the cached heroes as well, but not without its states.
  int conquests = 0;
  routes().conquestScene = [&](auto* states, auto* heroes) {
    EXPECT_TRUE(states && heroes);
    ++conquests;
    return sceneWith(engine::Layer::create());
  };
  // One refusal answers one request, so the second tap gets its states and fails on the heroes
  // instead, which the cache can replace.
  server->inject("get_all_state_info", Fault::refuse(kRefusal));
  tap("mitAskTripodMap");
  EXPECT_TRUE(showsErrorTip(kRefusal));
  EXPECT_EQ(conquests, 0);
  server->inject("get_player_general", Fault::refuse(kRefusal));
  tap("mitAskTripodMap");
  runFrames(2);
  EXPECT_EQ(conquests, 1);
  EXPECT_FALSE(find<FunctionLayer>());
  // Leaves the conquest's scene to get back to the city underneath.
  engine::Director::shared().popScene();
  runFrames(2);
  tap("mitFunction");
  runFor(1);

  // A lost session is no reply to open on.
  bool toTitle = false;
  routes().titleScene = [&] {
    toTitle = true;
    return sceneWith(engine::Layer::create());
  };
  tap("mitClose");
  runFor(1);
  server->inject("get_player_battlearray", Fault::refuse(result::kSessionLost));
  openFunction("mitHero");
  runFrames(2);
  // Still the single opening from before: a lost session leads to the title and not to the heroes.
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(toTitle);
}

TEST_F(City, ThePickerRefusesWhatIsTooDearBuiltOrLocked) {
  start(Stage::Graduate, [](Player& player) {
    player.level = 1;
    // Less than the tavern costs, so that its card is open to choose but too dear.
    player.coin = 599;
  });
  openFunction("mitBuild");
  // The first tap selects a card and the second tries to build it.
  const auto choose = [&](int id) {
    tap("pMenuItemSprite", id);
    tap("pMenuItemSprite", id);
  };
  tap("pMenuItemSprite", kTavern);
  snapshot("city_picker");
  expectNoExtras(find<BuildingConstructDialog>(), "the picker");
  tap("pMenuItemSprite", kTavern);
  EXPECT_TRUE(showsText("commonTips", "notEnoughCoin"));
  // The hospital already stands in this player's city.
  choose(kHospital);
  EXPECT_TRUE(showsText("buildingConstruct", "constructLimit"));
  // Scrolls the row of cards to the left, to bring the army flag's card into reach.
  drag({700, 130}, {90, 130});
  runFor(4);
  choose(kArmyFlag);
  snapshot("city_picker_locked");
  // The picker stays open, as a locked card starts no placing.
  EXPECT_TRUE(find<BuildingConstructDialog>());
  // A locked card's backdrop is greyed; the building on it keeps its colours.
  const auto* locked = static_cast<const engine::SpriteItem*>(find("pMenuItemSprite", kArmyFlag));
  constexpr engine::Color3 kDimmed{128, 128, 128};
  EXPECT_EQ(locked->getNormalImage()->getColor(), kDimmed);
  EXPECT_EQ(find("pMenuItemSprite", kArmyFlag)->findByName("sprBuildingIcon")->getColor(), engine::kWhite);
}

TEST_F(City, TheBonusListShowsWhatIsHeld) {
  start(Stage::Graduate);
  tap("pPlayerStateMenuItemSprite");
  EXPECT_EQ(textOf("pTtfStateName"), "");
  tap("pMenuItem", 600002);
  EXPECT_EQ(textOf("pTtfStateName"), "VIP 2");
  tap("pCancelMenuItem");

  // Edited while the list is closed; opening it again must show the held bonus without a tap on
  // it.
  editPlayer([](Player& player) { player.statuses[500002] = 77; });
  tap("pPlayerStateMenuItemSprite");
  EXPECT_EQ(textOf("pTtfStateName"), "Well Fed");
  EXPECT_TRUE(shows("77"));
  snapshot("city_bonuses");
  expectNoExtras(find<GlobalStateLayer>(), "the boons");
  expectArrowsOfAnUnscrolledList(find<GlobalStateLayer>(), "sprArrowLeft", "sprArrowRight", "eight boons");
}

TEST_F(City, NewsAndNewFunctionsGreetThePlayer) {
  // An empty text means that no function has been announced to this player yet.
  signIn(Stage::Veteran, [](Player& player) { player.functionTips = ""; });
  kvo::UserPreferences::putString("announcementUrl", "http://127.0.0.1/news");
  enterCity();
  snapshot("city_news");
  expectNoExtras(find<MainGameAnnouncementLayer>(), "the news page");
  // The news page closes on the same press with which the city asks whether to leave.
  expectBackAsksToLeave(
      "the news page", [this] { return !find("pBMFontClose"); }, 0);
  // One digit for each function: the ones in places 7, 8 and 11 are the three that are announced.
  EXPECT_EQ(player().functionTips, "0000001100100");
  // Three functions are announced, and their text goes out once: replies may come back in any order.
  EXPECT_EQ(sent("set_func_swicth"), 1u);
  EXPECT_EQ(lastField("set_func_swicth", "switch"), "0000001100100");
  runFor(1.6f);
  snapshot("city_new_function");
  waitUntil([&] { return shows("]:Welcome to Tolvar!"); }, "the marquee");

  runFor(5);
  // The fireworks have flown into the panel and stay hidden there, each burning a second longer than the one before.
  std::vector<float> fireworks;
  for (engine::Node* child : find<MainGameLayer>()->getChildren()) {
    if (const auto* firework = dynamic_cast<engine::ParticleEmitter*>(child)) {
      EXPECT_FALSE(firework->isVisible());
      fireworks.push_back(firework->getDuration());
    }
  }
  // Compared as floats within a small tolerance, since 4.9, 5.9 and 6.9 have no exact binary form.
  EXPECT_THAT(fireworks, testing::ElementsAre(testing::FloatEq(4.9f), testing::FloatEq(5.9f), testing::FloatEq(6.9f)));
  EXPECT_TRUE(showsText("helpInfo", "1"));
  snapshot("city");
  for (const engine::PixelSize size : kOtherWindows)
    snapshot("city_" + std::to_string(size.width) + "x" + std::to_string(size.height), size);
  tap("mitBuildingInfo");
  EXPECT_TRUE(shows("Stables"));
  // The names have to stay up while the panel's arrow is tapped.
  tap("mitArrowIn");
  runFor(1);
  snapshot("city_names");
  expectBackAsksToLeave("the city with its names", [this] { return shows("Stables"); });
}

TEST_F(City, AGrandCityCanBeZoomedAndItsGateTapped) {
  start(Stage::Veteran, [](Player& player) {
    // The highest level, so that the wall's upgrade is turned down with a tip and no question.
    for (sandbox::Building& building : player.buildings) building.level = 30;
  });
  city().view().movePeopleAnimation(4);
  runFor(25);
  snapshot("city_grand");
  selectBuilding(*this, kWall);
  tap("pUpgradeMenuItem");
  EXPECT_TRUE(showsText("bigMap", "maxBuildingLv"));
  EXPECT_FALSE(find("ConfirmDialog"));
  tapAt({600, 100});

  const float scale = city().view().map().node()->getScale();
  engine::input::postWheel(cityTilePoint(*this, 11, 3) + engine::Point(108, 0), 1);
  runFrames(2);
  EXPECT_GT(city().view().map().node()->getScale(), scale);
  EXPECT_FALSE(find("pUpgradeMenuItem")) << "a pinch that ends on the palace is no tap";
}

// The city opens with tile (10, 9) at the screen's middle, or enlarged for the tutorial with its pointers' middle at
// (180, 130); either way on the palace, at the first login and at the next.
class CityOpening : public City {
 protected:
  // Works out the expected scale and position from the map's own size and compares them after both
  // logins, as the second entry must not start from where the first one left off.
  void expectViewAroundTheMiddleTile(Stage stage, float zoom, engine::Point middle) {
    constexpr CityTile kMiddle{10, 9};
    signIn(stage);
    for (const int login : {1, 2}) {
      SCOPED_TRACE(login);
      if (login > 1) signInAgain();
      enterCity();
      const CityMap& map = city().view().map();
      const engine::Size extent = map.node()->getContentSize();
      // The larger ratio makes the map cover the whole screen: a map of 1600 by 1200 would give
      // 0.5 and 0.4, and 0.5 leaves it 800 by 600.
      const float base = std::max(800 / extent.width, 480 / extent.height);
      EXPECT_FLOAT_EQ(map.node()->getScale(), base * zoom);
      // With the map moved here, the tile's point lands at the middle times the zoom: at 400, 240
      // for a zoom of 1.
      const engine::Point position = (middle - map.positionOf(kMiddle) * base) * zoom;
      EXPECT_NEAR(map.node()->getPositionX(), position.x, 0.01);
      EXPECT_NEAR(map.node()->getPositionY(), position.y, 0.01);
      if (zoom == 1) {
        // The tile's position is its corner and not its centre, so the point asked about lies 20
        // right and 10 up from the middle, inside the tile.
        EXPECT_EQ(map.tileAt({420, 250}), kMiddle);
      }
      const engine::Point palace =
          map.node()->convertToWorldSpace(map.positionOf(CityTile::at(city().state().firstOfKind(kPalace)->getPos())));
      EXPECT_TRUE(engine::Rect({0, 0}, engine::kDesignSize).contains(palace)) << palace.x << ", " << palace.y;
    }
  }
};

TEST_F(CityOpening, OpensWithTheMiddleTileAtTheScreensMiddle) {
  expectViewAroundTheMiddleTile(Stage::Graduate, 1, {400, 240});
}

// The zoom applies to the given point too, so the tile ends up at 1.3 times 180 and 130, which is
// 234, 169.
TEST_F(CityOpening, OpensEnlargedForTheTutorial) { expectViewAroundTheMiddleTile(Stage::Named, 1.3f, {180, 130}); }

}  // namespace
}  // namespace tolvar::test
