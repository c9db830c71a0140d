/*
 * Tests the conquest of states from its geometry up to whole journeys through its windows. The
 * plain tests compare touch areas, outlines and icons without signing in; the model test signs in
 * and feeds the model hand-made records. The `Conquest` tests open the map through the city, touch
 * states by their id and follow scouting, fighting, recruiting and arranging, comparing labels
 * with the requests sent. Where a test needs a special world, it edits the sandbox, and it injects
 * a fault just before the request that is to meet it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/boxed.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "fight/fight_state.h"
#include "net/game_state.h"
#include "sandbox/rules/heroes.h"
#include "sandbox/rules/states.h"
#include "screens/campaign/conquest/ask_tripod_buy_soldier_layer.h"
#include "screens/campaign/conquest/ask_tripod_container_layer.h"
#include "screens/campaign/conquest/ask_tripod_layer.h"
#include "screens/campaign/conquest/ask_tripod_map_layer.h"
#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/conquest/ask_tripod_pre_fighting_layer.h"
#include "screens/campaign/conquest/conquest_map_rules.h"
#include "tests/campaign/hero_screen_route.h"
#include "tests/support/fight_steps.h"
#include "tests/support/journey.h"
#include "ui/dialogs/lite_loading_bar.h"
#include "ui/dialogs/simple_tip_dialog.h"

namespace tolvar::test {
namespace {

using engine::Point;
using sandbox::Fault;
using sandbox::Player;

// Error codes of the server; the tests compare them with the error tip on the screen.
constexpr int kNotEnoughCoin = 14;
constexpr int kBadRequest = 10;

// The journeys below touch a state at its icon, so they depend on each icon lying inside its own
// touch area.
TEST(ConquestMap, EveryIconOpensItsOwnState) {
  for (int index = 0; index < conquest::kStateCount; ++index) {
    EXPECT_EQ(conquest::cityIndexAt(conquest::siteOf(index).icon), index)
        << "state " << conquest::siteOf(index).stateId;
  }
  // Region frames count from one with two digits, so index 8 gives 09. The icons' numbers are the
  // index plus 303 in both cases: 6 gives 309 and 7 gives 310.
  EXPECT_EQ(conquest::regionFrame(8), "z_01_09.png");
  EXPECT_EQ(conquest::iconFrame(6), "u_02_309.png");
  EXPECT_EQ(conquest::iconFrame(7), "u_02_310.png");
}

// Whether the point lies on the outline of some state, where either side may claim it.
bool onAnOutline(Point point) {
  for (int index = 0; index < conquest::kStateCount; ++index) {
    const auto region = conquest::regionOf(index);
    for (std::size_t corner = 0; corner < region.size(); ++corner) {
      const Point from = region[corner];
      // The remainder joins the last corner to the first, which closes the outline.
      const Point to = region[(corner + 1) % region.size()];
      // The cross product is 0 when the point lies on the line through both corners. From (0, 0)
      // to (10, 0), the point (5, 0) gives 0 and (5, 1) gives 10.
      const float cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
      // A point such as (15, 0) lies on that same line but past its end, so the box around the two
      // corners must hold the point too.
      const bool between = std::min(from.x, to.x) <= point.x && point.x <= std::max(from.x, to.x) &&
                           std::min(from.y, to.y) <= point.y && point.y <= std::max(from.y, to.y);
      if (between && std::abs(cross) < 1e-3f) return true;
    }
  }
  return false;
}

// A row through a corner or along a flat edge once counted an edge twice, and a touch on it opened a state that lies
// elsewhere. A touch on such a row must open what a touch a hair above it opens, unless it lies on an outline itself.
TEST(ConquestMap, ATouchOnABorderOpensOneOfItsTwoStates) {
  // A single known touch, checked before the sweep over all the rows.
  EXPECT_EQ(conquest::cityIndexAt({200, 105}), 6);
  constexpr float kHair = 0.001f;
  int rowsChecked = 0;
  for (int y = 0; y < 480; ++y) {
    bool onCorner = false;
    for (int index = 0; index < conquest::kStateCount; ++index) {
      // Only rows that meet a corner are swept. Corners lying between whole rows do not match,
      // since the comparison is exact.
      for (const Point corner : conquest::regionOf(index)) onCorner |= corner.y == static_cast<float>(y);
    }
    if (!onCorner) continue;
    ++rowsChecked;
    for (int x = 0; x < 800; ++x) {
      const Point touch{static_cast<float>(x), static_cast<float>(y)};
      const int hit = conquest::cityIndexAt(touch);
      bool agrees = false;
      // The point straight above may already lie across a slanted border, so its neighbours a hair
      // to the left and right are asked too. Agreement with one of the three is enough.
      for (const float dx : {0.0f, -kHair, kHair})
        agrees |= hit == conquest::cityIndexAt({touch.x + dx, touch.y + kHair});
      if (!agrees && !onAnOutline(touch)) ADD_FAILURE() << "(" << x << ", " << y << ") opens " << hit;
      // Stops at the first failure; one bad row could otherwise report up to 800 points.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // Without this the test would pass having checked nothing, should no corner lie on a whole row.
  EXPECT_GT(rowsChecked, 60);
}

using ConquestModel = Journey;

// Signed in, since the choice of hero reads the preferences.
TEST_F(ConquestModel, KindsShadesAndHeroesFollowTheirTables) {
  signIn();
  // The first pair is written out so that the braced ones after it take its type.
  for (const auto& [code, kind] : {std::pair(14, 1), {24, 2}, {34, 3}, {0, 0}, {13, 0}, {44, 0}}) {
    EXPECT_EQ(TranslateTypeToIndex(code), kind) << code;
    // Kind 0 stands for every unknown code, so it has no single code to lead back to; the way back
    // from 0 and 4 is checked below the loop.
    if (kind) {
      EXPECT_EQ(TranslateIndexToType(kind), code);
    }
  }
  EXPECT_EQ(TranslateIndexToType(0), 0);
  EXPECT_EQ(TranslateIndexToType(4), 0);

  AskTripodModel3Object& model = conquestModel();
  auto* record = engine::Dictionary::create();
  // Quality counts from 1 to 10, and the values just outside, 0 and 11, have no shade.
  const std::pair<int, std::string> shades[] = {{1, "u_01_201.png"},
                                                {2, "u_01_201.png"},
                                                {5, "u_01_200.png"},
                                                {9, "u_01_199.png"},
                                                {10, "u_01_199.png"},
                                                {0, ""},
                                                {11, ""}};
  for (const auto& [quality, shade] : shades) {
    record->set("general_quality", engine::Integer::create(quality));
    model.SetStateInfo(record);
    EXPECT_EQ(model.GetShade(), shade) << quality;
  }
  model.setAddArcherNumber(10);
  model.SetStateInfo(record);
  EXPECT_EQ(model.boughtOf(24), 0) << "the same record again forgets the soldiers bought";
  // No value is told apart from a real 0, both for a missing dictionary and for an entry of
  // another type.
  EXPECT_EQ(AskTripodModel3Object::GetIntValue(nullptr, "x"), std::nullopt);
  record->set("nick_name", engine::Text::create("Ann"));
  EXPECT_EQ(AskTripodModel3Object::GetIntValue(record, "nick_name"), std::nullopt) << "a text is no number";

  auto* heroes = engine::Dictionary::create();
  // Hero 7 is free, with state 0, and hero 8 is not, with state 4. Both appear in the key list,
  // but only one counts as available.
  for (const auto& [id, state] : {std::pair(7, 0), {8, 4}}) {
    auto* hero = engine::make<HeroState>();
    hero->initWithParams(id, 311001, 1, 0, 100, 0, 1, 1, 1, 1, 5, state, 0, {}, nullptr, false, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0);
    heroes->set(id, hero);
  }
  // Hero 8 is chosen although he is not free, so the model has to move the choice to 7.
  model.SetSelectedUuid(8);
  model.SetDictHeroList(heroes);
  EXPECT_EQ(model.GetAvailableHeroNumber(), 1);
  EXPECT_EQ(model.GetVectorHeroListKeys(), (std::vector<int>{7, 8}));
  EXPECT_EQ(model.CaculateAndReturnSelectedUuid(), 7);
  // Now neither hero is free. The list is handed over again so that the model counts afresh: the
  // choice stays at 7, while the search for a free hero answers 0.
  heroes->get<HeroState>(7)->setState(1);
  model.SetDictHeroList(heroes);
  EXPECT_EQ(model.CaculateAndReturnSelectedUuid(), 7) << "with nobody free the choice stays";
  EXPECT_EQ(model.GetAvaiableHeroUuid(), 0);

  // 90061 s are 1 day, 1 h, 1 min and 1 s, yet from a day on only the days are named. Below that
  // the text starts at the largest unit that is not 0, so 60 s read "1 min 0 s" and 59 s have no
  // minutes.
  const std::pair<int, std::string> rests[] = {{90061, "Days of rest left for this state: 1."},
                                               {3661, "This state rests from battle for 1 h 1 min 1 s."},
                                               {60, "This state rests from battle for 1 min 0 s."},
                                               {59, "This state rests from battle for 59 s."},
                                               {0, "This state is closed for now."}};
  for (const auto& [seconds, text] : rests) EXPECT_EQ(conquest::closedStateText(seconds), text) << seconds;
}

class Conquest : public Journey {
 protected:
  /// Level 40 with three free heroes; the world's computers hold the first three states.
  void openMap(const std::function<void(Player&)>& edit = {}) {
    signIn(sandbox::Stage::Veteran, [&](Player& player) {
      player.level = 40;
      for (sandbox::Hero& hero : player.heroes) hero.duty = rules::kHeroFree;
      // Runs after the defaults, so that a test can change the level or the heroes given here.
      if (edit) edit(player);
    });
    enterCity();
    openFunction("mitAskTripodMap");
    waitFor<AskTripodMapLayer>();
    runFor(0.3f);
  }

  // A state's id is not its index, so the id is translated before the icon is looked up.
  void touchState(int stateId) { tapAt(conquest::siteOf(conquest::cityIndexOfState(stateId)).icon); }

  // The state must have a ruler, since both lookups are dereferenced. The rest is counted from the
  // world's own clock.
  void restState(int stateId, sandbox::Seconds seconds) {
    server->editWorld([stateId, seconds](sandbox::World& world) {
      sandbox::Player* ruler = sandbox::rulerOf(world, stateId);
      sandbox::holdingOf(*ruler, stateId)->restsUntil = world.now + seconds;
    });
  }
};

// A click of the mouse goes the whole road a player's does: from a pixel of a window larger than the design, and of
// another shape once resized, through the window's events to the map's own touch handling.
TEST_F(Conquest, AMouseClickInTheWindowOpensAStateOrSaysWhyNot) {
  ASSERT_TRUE(engine::window::open({.size = {1200, 720}, .headless = true, .mute = true}));
  openMap();
  // `click` captures this by reference and works out its scale from it, so it must change together
  // with the real window.
  engine::PixelSize window{1200, 720};
  const auto click = [&](int stateId) {
    const Point at = conquest::siteOf(conquest::cityIndexOfState(stateId)).icon;
    // The design is scaled by the smaller ratio and centred, with bars on the longer side. For a
    // design of 800 by 480, a window of 1000 by 720 gives a scale of 1.25, a picture 600 high and
    // bars of 60 above and below.
    const float scale = std::min(static_cast<float>(window.width) / engine::kDesignSize.width,
                                 static_cast<float>(window.height) / engine::kDesignSize.height);
    const float left = (static_cast<float>(window.width) - engine::kDesignSize.width * scale) / 2;
    const float top = (static_cast<float>(window.height) - engine::kDesignSize.height * scale) / 2;
    // The window counts its rows from the top and the design from the bottom, so y is turned over.
    engine::window::queueClick(static_cast<int>(left + at.x * scale),
                               static_cast<int>(top + (engine::kDesignSize.height - at.y) * scale));
    engine::window::pumpEvents();
    runFrames(2);
  };
  const struct {
    engine::PixelSize size;
    const char* what;
  } windows[] = {{{1200, 720}, "as opened"}, {{1000, 720}, "resized to another shape"}};
  for (const auto& [size, what] : windows) {
    SCOPED_TRACE(what);
    window = size;
    engine::window::resize(size);
    runFrames(2);
    // The fourth state is free, so the fifth, Westmarch, is refused with the reason.
    click(5);
    EXPECT_TRUE(shows("Eastwold must be held by someone before this state opens."));
    click(2);
    waitFor<AskTripodContainerLayer>();
    // Closing brings the map back for the second window size.
    tap("mis_back");
    EXPECT_FALSE(find<AskTripodContainerLayer>());
  }
  engine::window::close();
}

TEST_F(Conquest, AStateIsScoutedWonStockedAndArranged) {
  openMap([](Player& player) { player.heroes.resize(3); });
  snapshot("conquest_map");
  // The count is taken here because the victory below must raise it to exactly 2.
  EXPECT_EQ(sent("get_all_state_info"), 1u);
  touchState(1);
  EXPECT_EQ(lastField("get_state_info", "state_id"), "1");
  waitFor<AskTripodContainerLayer>();
  // The tabs carry their words.
  for (const char* caption : {"bmf_asktripod_tab", "bmf_forging_tab"}) EXPECT_FALSE(find(caption)) << caption;
  EXPECT_FALSE(find("mis_buy_marksman"));
  // Kept from before the scouting: only the names of the cells may change, not the number of
  // soldiers.
  const std::string guard = textOf("label_hero_soldier_number_number");
  // Every cell has its label from the start, so the labels with a text are counted, not the labels
  // themselves.
  const auto namedCells = [this] {
    return std::ranges::count_if(findAll("label_phalanx_name"), [](engine::Node* name) {
      return !static_cast<engine::Label*>(name)->getString().empty();
    });
  };
  EXPECT_EQ(namedCells(), 0) << "the garrison is unknown until it is scouted";
  const int coin = player().coin;
  tap("mis_detect");
  // The price comes from the sandbox's own rule, so this test does not repeat the number.
  EXPECT_EQ(player().coin, coin - sandbox::detectPrice(1));
  EXPECT_EQ(textOf("label_hero_soldier_number_number"), guard) << "the scouts count what the record says";
  // Eight of the nine cells hold soldiers.
  EXPECT_EQ(namedCells(), 8);
  runFor(0.5f);
  snapshot("conquest_state");

  tap("mis_fight_button");
  const engine::Node* preFight = waitFor<AskTripodPreFightingLayer>();
  EXPECT_FALSE(find<AskTripodContainerLayer>());
  // Its children by tag; the food's caption comes before its icon.
  const std::pair<const char*, int> tagged[] = {{"sprite_need_food", 0},
                                                {"label_need_food_number", 1},
                                                {"sprite_my_hero_icon", 10},
                                                {"sprite_my_hero_frame", 11},
                                                {"sprite_my_player_name_background", 12},
                                                {"sprite_my_hero_name_background", 13},
                                                {"label_my_hero_name", 14},
                                                {"label_my_player_name", 15},
                                                {"label_my_hero_soldier_number", 16},
                                                {"sprite_protect_hero_icon", 17},
                                                {"sprite_protect_hero_frame", 18},
                                                {"sprite_protect_hero_name_background", 19},
                                                {"sprite_protect_player_name_background", 20},
                                                {"label_protect_hero_name", 21},
                                                {"label_protect_player_name", 22},
                                                {"label_protect_hero_soldier_number", 23},
                                                {"label_protect_hero_word", 24}};
  for (const auto& [name, tag] : tagged) {
    // A missing child gives an empty name, which fails the comparison without ending the test.
    const engine::Node* child = preFight->getChildByTag(tag);
    EXPECT_EQ(child ? child->getName() : "", name) << tag;
  }
  EXPECT_EQ(find("mis_close")->getTag(), 5);
  // The cast checks presence and type at once: a missing child and one of another class both give
  // null.
  EXPECT_TRUE(dynamic_cast<SimpleTipDialog*>(preFight->getChildByTag(8)));
  EXPECT_TRUE(dynamic_cast<LiteLoadingBar*>(preFight->getChildByTag(9)));
  std::vector<std::string> food;
  for (const engine::Node* child : preFight->getChildren()) {
    if (child->getName() == "bmf_need_food" || child->getName() == "sprite_need_food") food.push_back(child->getName());
  }
  EXPECT_EQ(food, (std::vector<std::string>{"bmf_need_food", "sprite_need_food"}));
  runFor(0.5f);
  snapshot("conquest_pre_fight");
  tap("mis_selected_hero");
  runFor(0.5f);
  snapshot("conquest_hero_picker");
  tap("misOKMenuItem");
  tap("mis_start_fighting");
  EXPECT_EQ(runningFight(*this)->getFightType(), FightType::Conquest);
  winFight(*this);
  EXPECT_EQ(textOf("lbEnemySoldierCount"), "0") << "the garrison fell, and the state is left with none";
  leaveFight(*this);
  settle();
  // The victory leads to a second fetch of all the states, and only after it can the map show the
  // new holder's name.
  waitUntil([&] { return sent("get_all_state_info") == 2u; }, "the states again");
  settle();
  EXPECT_FALSE(find<AskTripodPreFightingLayer>());
  EXPECT_TRUE(shows(std::string("[") + kName + "]"));

  touchState(1);
  waitFor<AskTripodContainerLayer>();
  runFor(0.5f);
  snapshot("conquest_own_state");
  const int coinBefore = player().coin;
  tap("mis_buy_marksman");
  auto* purchase = waitFor<AskTripodBuySoldierLayer>();
  // The arrows' glows, then the slider, then the buttons over them.
  std::vector<std::string> drawn;
  // Puts the children in drawing order before they are listed, because the check is about what
  // lies over what.
  purchase->sortChildren();
  for (const engine::Node* child : purchase->getChildren()) {
    const int tag = child->getTag();
    if (tag == 20 || tag == 25) drawn.push_back(tag == 20 ? "slider" : "buttons");
    if (child->getName() == "sprite_left_background" || child->getName() == "sprite_right_background")
      drawn.push_back(child->getName());
  }
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"sprite_left_background", "sprite_right_background", "slider", "buttons"}));
  // Each tap adds one soldier. Ten cost 300, so a marksman costs 30 coins.
  for (int step = 0; step < 10; ++step) tap("mis_right_button");
  runFor(0.2f);
  snapshot("conquest_buy_soldiers");
  EXPECT_EQ(textOf("lable_cost_number"), "300");
  tap("mis_buy_soldier");
  EXPECT_FALSE(find<AskTripodBuySoldierLayer>());
  EXPECT_EQ(player().coin, coinBefore - 300);
  EXPECT_EQ(textOf("bmf_marksman_number"), "10");
  // The fight left the state without soldiers, so the ten bought are all that it has.
  EXPECT_EQ(textOf("label_hero_soldier_number_number"), "10");

  // Button 47 is the first cell. The tap changes its kind, and going back sends the whole
  // formation: nine codes in cell order, with 0 for an empty cell.
  tap("mis_phalanx", 47);
  tap("mis_back");
  const std::string formation = lastField("state_change_battle_array", "battle_array");
  EXPECT_EQ(formation.substr(0, 3), "34,");
  EXPECT_EQ(formation, "34,24,34,14,0,24,34,14,24");
  settle();
  EXPECT_FALSE(find<AskTripodContainerLayer>());
}

TEST_F(Conquest, ALockedStateSaysWhyAndAFailedFetchLeavesTheMapUsable) {
  signIn(sandbox::Stage::Veteran, [](Player& player) { player.level = 40; });
  // The hour and 61 s beyond the day allow for the time that passes until the touch, so the text
  // still says one day.
  restState(2, 86400 + 3600 + 61);
  enterCity();
  openFunction("mitAskTripodMap");
  waitFor<AskTripodMapLayer>();
  touchState(5);
  EXPECT_TRUE(shows("Eastwold must be held by someone before this state opens."));
  touchState(2);
  EXPECT_TRUE(shows("Days of rest left for this state: 1."));
  runFor(0.3f);
  snapshot("conquest_map_refusal");
  // Both refusals are decided on the map, before a request for the state goes out.
  EXPECT_EQ(sent("get_state_info"), 0u);

  // The fault meets one request: the first touch fails with the tip, and the same touch right
  // after it opens the state.
  server->inject("get_state_info", Fault::refuse(kNotEnoughCoin));
  touchState(1);
  waitUntil([&] { return showsErrorTip(kNotEnoughCoin); }, "the error tip");
  EXPECT_FALSE(find<AskTripodContainerLayer>());
  touchState(1);
  waitFor<AskTripodContainerLayer>();
  tap("mis_back");
  EXPECT_FALSE(find<AskTripodContainerLayer>()) << "a state of another closes at once";
  tap("mis_back");
  EXPECT_FALSE(find<AskTripodMapLayer>());
  // The map is opened a second time to show that closing it left nothing behind that blocks the
  // next visit.
  openFunction("mitAskTripodMap");
  waitFor<AskTripodMapLayer>();
  touchState(1);
  waitFor<AskTripodContainerLayer>();
}

TEST_F(Conquest, ALostFightLeavesTheMapAsItWasAndAClosedStateSaysWhenItOpens) {
  openMap([](Player& player) { player.level = 60; });
  touchState(4);
  tap("mis_fight_button");
  waitFor<AskTripodPreFightingLayer>();
  // The 125 seconds in the answer become 2 min 5 s in the message. The window stays open, so the
  // second tap can start the fight with nothing chosen again.
  server->inject("fight_state_start", Fault::answer(R"({"errorcode":93,"open_time_remain":125})"));
  tap("mis_start_fighting");
  EXPECT_TRUE(shows("The state opens for battle in 2 min 5 s."));
  EXPECT_TRUE(find<AskTripodPreFightingLayer>());

  tap("mis_start_fighting");
  loseFight(*this);
  leaveFight(*this);
  settle();
  EXPECT_FALSE(find<AskTripodPreFightingLayer>());
  EXPECT_EQ(sent("get_all_state_info"), 1u) << "only a victory changes the map";
  EXPECT_TRUE(shows("[Unclaimed]"));
}

TEST_F(Conquest, AHolderChoosesAnotherProtector) {
  openMap();
  // The garrison is added with the map already open, so it shows only if touching the state reads
  // its record from the server. The hero's duty is set with it, to agree with his post.
  server->editWorld([this](sandbox::World& world) {
    sandbox::Player& player = world.player(playerId);
    player.heroes.front().duty = rules::kHeroHoldingState;
    // Of the three counts, the second is the marksmen and the third the palace guards, as the
    // labels checked below show.
    player.garrisons.push_back({4, player.heroes.front().id, {5, 6, 7}, {14, 14, 0, 0, 0, 0, 0, 0, 0}, 0});
  });
  touchState(4);
  waitFor<AskTripodContainerLayer>();
  EXPECT_EQ(textOf("bmf_palaceguard_number"), "7");
  // Changes only the coins that the game holds on its side, from which the dialog works out how
  // many soldiers can be bought.
  GameState::shareState()->getPlayerState()->setCoin(1000);
  tap("mis_buy_palaceguard");
  tap("mis_buy_soldier");
  EXPECT_EQ(lastField("state_recruit_soldier", "soldier_num"), "0") << "the server judges a count of 0";
  waitUntil([&] { return showsErrorTip(kBadRequest); }, "the refusal");
  EXPECT_TRUE(find<AskTripodBuySoldierLayer>());
  EXPECT_EQ(find("bmf_cancel_buy_soldier")->getTag(), 22);
  EXPECT_EQ(find("bmf_buy_soldier")->getTag(), 24);
  // One tap more than the coins allow, so the last must have no effect. A step back then gives 24
  // * 40 = 960.
  for (int step = 0; step < 26; ++step) tap("mis_right_button");
  EXPECT_EQ(textOf("lable_buy_soldier_number_number"), "25") << "1000 coins buy 25 palace guards at 40";
  tap("mis_left_button");
  EXPECT_EQ(textOf("lable_cost_number"), "960");
  tap("mis_cancel_buy_soldier");

  tap("mis_buy_marksman");
  // The model's choice is changed behind the open dialog. The purchase must still carry 24, the
  // kind on the screen.
  conquestModel().setSelectedBuySoldierType(14);
  // Touches the place of a button that the dialog covers. Had the touch gone through, a second
  // purchase dialog would be found.
  tapAt(middleOf(find("mis_buy_heavyarmedinfantry")));
  EXPECT_EQ(findAll("mis_buy_soldier").size(), 1u) << "nothing beneath the dialog takes a touch";
  tap("mis_right_button");
  tap("mis_buy_soldier");
  EXPECT_EQ(lastField("state_recruit_soldier", "soldier_type"), "24") << "the kind that the dialog shows";
  // The 6 marksmen of the garrison and the one just bought.
  EXPECT_EQ(textOf("bmf_marksman_number"), "7");
  tap("mis_selected_hero");
  tap(findAll("sprite_icon").at(1));
  const std::string chosen = textOf("label_introduce_hero_name");
  tap("misOKMenuItem");
  settle();
  EXPECT_EQ(sent("set_state_general"), 1u);
  EXPECT_EQ(textOf("label_hero_name"), chosen);
  EXPECT_EQ(player().garrisons.at(0).protector, std::stoll(lastField("set_state_general", "general_id")));
  // With no free hero the picker lists none, and its OK hands no hero on.
  for (const auto& [id, hero] : conquestModel().GetDictHeroList()->entries<HeroState>()) {
    // Takes away each free hero in the model alone, without a request, before the picker is opened
    // again.
    hero->setState(hero_state::kAtArmyFlag);
  }
  tap("mis_selected_hero");
  EXPECT_TRUE(findAll("sprite_icon").empty());
  snapshot("conquest_hero_picker_empty");
  tap("misOKMenuItem");
  settle();
  EXPECT_EQ(sent("set_state_general"), 2u);
  // Confirming an empty picker still sends a request, and it names hero 0.
  EXPECT_EQ(lastField("set_state_general", "general_id"), "0");

  // There are three kinds, so three taps lead the first cell round to 14 again, while one tap on
  // the third cell fills it with 24.
  for (int time = 0; time < 3; ++time) tap("mis_phalanx", 47);
  tap("mis_phalanx", 49);
  // Must be in place before the back button, which is what sends the formation.
  server->inject("state_change_battle_array", Fault::refuse(kNotEnoughCoin));
  tap("mis_back");
  EXPECT_EQ(lastField("state_change_battle_array", "battle_array"), "14,14,24,0,0,0,0,0,0")
      << "three taps bring a cell back, and an empty one becomes marksmen";
  EXPECT_TRUE(shows("The formation could not be saved."));
  // A refused formation does not hold the window open: it is gone within 1.2 s of the message.
  runFor(1.2f);
  EXPECT_FALSE(find<AskTripodContainerLayer>());
}

TEST_F(Conquest, LevelsAndFreeHeroesDecideWhoMayEnter) {
  signIn(sandbox::Stage::Veteran, [](Player& player) {
    player.level = 40;
    // All heroes are made busy and then one is freed, which leaves exactly one: too few to contest
    // a state, but enough to look at one's own.
    for (sandbox::Hero& hero : player.heroes) hero.duty = rules::kHeroDefending;
    player.heroes.at(0).duty = rules::kHeroFree;
    player.garrisons.push_back({6, player.heroes.at(1).id, {}, {}, 0});
  });
  // State 5 asks first that state 4 be held. With a holder there, the touch gets as far as the
  // check of the level.
  server->editWorld([](sandbox::World& world) {
    world.player(world.computerIds().at(0)).garrisons.push_back({4, 0, {}, {}, 0});
  });
  enterCity();
  openFunction("mitAskTripodMap");
  waitFor<AskTripodMapLayer>();
  touchState(1);
  EXPECT_TRUE(shows("You need two free heroes to contest a state."));
  touchState(5);
  EXPECT_TRUE(shows("Reach level 70 to contest this state.")) << "from state 5 on, the level refuses";
  EXPECT_EQ(sent("get_state_info"), 0u);
  // State 6 also lies past the level limit, but the player holds it, so neither the level nor the
  // number of free heroes is asked.
  touchState(6);
  waitFor<AskTripodContainerLayer>();
  EXPECT_EQ(lastField("get_state_info", "state_id"), "6") << "one's own state opens with one free hero, and closed";
  EXPECT_TRUE(find("mis_buy_marksman"));
}

// Each state's overlay is drawn from its touch area; away from the outlines and the state's name, a point is lit by the
// overlay of exactly the state that a touch there opens.
TEST_F(Conquest, EachStateLightsUpExactlyWhereATouchOpensIt) {
  openMap();
  engine::Node* map = find<AskTripodMapLayer>();
  // Hides all that the map draws, so that a lit pixel can only come from the overlay shown in the
  // loop.
  for (engine::Node* child : map->getChildren()) child->setVisible(false);
  const auto nearAnOutline = [](Point point) {
    for (int index = 0; index < conquest::kStateCount; ++index) {
      const auto region = conquest::regionOf(index);
      for (std::size_t corner = 0; corner < region.size(); ++corner) {
        const Point from = region[corner];
        const Point to = region[(corner + 1) % region.size()];
        const Point edge = to - from;
        // Projects the point onto the edge and keeps the result between its ends. For the edge
        // from (0, 0) to (10, 0) and the point (13, 4), 1.3 becomes 1, the nearest point is (10,
        // 0) and the distance is 5.
        const float along = std::clamp(
            ((point - from).x * edge.x + (point - from).y * edge.y) / (edge.x * edge.x + edge.y * edge.y), 0.0f, 1.0f);
        const Point nearest = from + edge * along;
        // Within 3 units of an edge, the rounding of the drawn shape may differ from that of the
        // touch test.
        if (std::hypot(point.x - nearest.x, point.y - nearest.y) < 3) return true;
      }
    }
    return false;
  };
  for (int index = 0; index < conquest::kStateCount; ++index) {
    engine::Node* region = map->getChildByTag(index);
    region->setVisible(true);
    // Hides the parts laid over the region, which leaves the shape itself.
    for (engine::Node* part : region->getChildren()) part->setVisible(false);
    // One pixel for each unit of the map, so the same x and y serve for the picture and for the
    // touch.
    const engine::Image image = engine::Director::shared().capture({800, 480});
    // The name stands 28 above the icon; a box of 112 by 28 around it is skipped below, since its
    // letters are no part of the shape.
    const Point name = conquest::siteOf(index).icon + Point{0, 28};
    int lit = 0;
    // Every sixth point in both directions gives 80 rows of 133 points for each state.
    for (int y = 3; y < 480; y += 6) {
      for (int x = 3; x < 800; x += 6) {
        const Point point{static_cast<float>(x), static_cast<float>(y)};
        if (nearAnOutline(point) || (std::abs(point.x - name.x) < 56 && std::abs(point.y - name.y) < 14)) continue;
        // The picture's rows run from the top, so y = 3 is read from row 476.
        const engine::Color4 pixel = image.pixelAt(x, 479 - y);
        // A sum of up to 24 over the three colours still counts as black.
        const bool shown = pixel.r + pixel.g + pixel.b > 24;
        lit += shown;
        // Catches both errors: light where a touch opens another state or none, and darkness where
        // it opens this one.
        if (shown != (conquest::cityIndexAt(point) == index))
          ADD_FAILURE() << "state " << index << " at " << x << "," << y;
        if (HasFailure()) return;
      }
    }
    // Had every point of a state been skipped, nothing would have been compared; this demands more
    // than 50 lit ones.
    EXPECT_GT(lit, 50) << index;
    // Hidden again, or it would light the picture of the next state.
    region->setVisible(false);
  }
}

TEST_F(Conquest, AnAttackerWhoLeavesDuringEditingIsReplaced) {
  openMap();
  touchState(1);
  tap("mis_fight_button");
  waitFor<AskTripodPreFightingLayer>();
  HeroScreenRoute heroScreen(*this);
  const std::string first = textOf("label_my_hero_name");
  tap("mis_edit");
  // The first hero, chosen as attacker, leaves while the hero screen covers the window. Closing
  // that screen must make the window choose again.
  editPlayer([](Player& player) { player.heroes.erase(player.heroes.begin()); });
  heroScreen.close();
  EXPECT_NE(textOf("label_my_hero_name"), first);
  // The hero now first in the list takes over, and the food is worked out anew from his own
  // soldiers and level.
  const sandbox::Hero hero = player().heroes.at(0);
  EXPECT_EQ(textOf("label_need_food_number"),
            std::to_string(rules::fightFoodCost(sandbox::soldiersIn(hero.formation), hero.level)));

  // Both requests must carry the new hero's id; the one who left would still be named if the
  // window had changed only its labels.
  tap("mis_recover");
  EXPECT_EQ(lastField("fast_recover", "general_id"), std::to_string(hero.id));
  tap("mis_start_fighting");
  EXPECT_EQ(lastField("fight_state_start", "selected_general_id"), std::to_string(hero.id));
}

}  // namespace
}  // namespace tolvar::test
