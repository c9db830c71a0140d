// The arrows beside the screens' slide lists, as each screen sets them at opening and as the list's reports move them.
#include <algorithm>
#include <array>
#include <span>

#include "engine/base/boxed.h"
#include "sandbox/rules/bag.h"
#include "screens/campaign/king/king_hero_record_layer.h"
#include "screens/campaign/king/king_model.h"
#include "screens/common/models/before_game_model.h"
#include "screens/entry/player_creation_layer.h"
#include "screens/entry/selected_server_layer.h"
#include "screens/heroes/learn_or_replace_skill_layer.h"
#include "screens/heroes/selected_soldier_layer.h"
#include "screens/social/achievements/achievement_layer.h"
#include "screens/social/achievements/achievement_list_layer.h"
#include "tests/heroes/hero_journey.h"

namespace tolvar::test {
namespace {

/// What happens to a screen: the player drags its list, or taps a gender.
enum class Event { kToStart, kToEnd, kOnward, kTapFemale, kTapMale };

/// Whether the arrow towards the list's start (left or up) and the one towards its end show.
struct Shown {
  bool towardsStart;
  bool towardsEnd;
  bool operator==(const Shown&) const = default;
};
constexpr Shown kNone{false, false}, kStartOnly{true, false}, kEndOnly{false, true}, kBoth{true, true};

class ArrowsOfScreens;
struct Row;
void PrintTo(const Row& row, std::ostream* out);

struct Row {
  const char* screen;
  std::function<engine::Node*(ArrowsOfScreens&)> open;
  int towardsStartTag;
  int towardsEndTag;
  bool vertical;
  Shown atOpening;
  std::vector<std::pair<Event, Shown>> events;
};

class ArrowsOfScreens : public HeroJourney, public testing::WithParamInterface<Row> {
 public:
  static engine::Dictionary* serverNamed(const std::string& name) {
    engine::Dictionary* server = engine::Dictionary::create();
    server->set("server_name", engine::Text::create(name));
    return server;
  }

  /// One zone of that many servers, in a list of three rows of two.
  engine::Node* openServers(int count) {
    signIn();
    engine::Array* servers = engine::Array::create();
    for (int index = 0; index < count; ++index) servers->add(serverNamed("Realm " + std::to_string(index + 1)));
    engine::Dictionary* zone = engine::Dictionary::create();
    zone->set("zone", engine::Text::create("North"));
    zone->set("s", servers);
    engine::Array* zones = engine::Array::create();
    zones->add(zone);
    beforeGameModel().setArrayZones(zones);
    return show(SelectedServerLayer::create());
  }

  engine::Node* openCreation() {
    signIn();
    return show(PlayerCreationLayer::create());
  }

  /// Three famous heroes, fewer than the list's seven rows.
  engine::Node* openKingRecord() {
    signIn();
    engine::Dictionary* record = engine::Dictionary::create();
    for (const int type : {312001, 311001, 315003}) record->set(type, engine::Integer::create(1));
    kingModel().setMapGetBookGenerals(record);
    return show(KingHeroRecordLayer::create());
  }

  engine::Node* openAchievements() {
    signIn();
    enterCity();
    openFunction("mitAchievement");
    waitFor<AchievementLayer>();
    tap("misOkMenuItem");  // the reminder of the rewards waiting
    settle();
    return find<AchievementRoadLayer>();
  }

  /// That many kinds of soldiers, in a list of two rows of two.
  engine::Node* openSoldiers(int kinds) {
    signIn(sandbox::Stage::Graduate, [kinds](sandbox::Player& player) {
      player.soldiers.clear();
      constexpr std::array kCodes{11, 12, 13, 21, 22, 23, 31, 32};
      for (const int code : std::span(kCodes).first(std::min<std::size_t>(kinds, kCodes.size())))
        player.soldiers[code] = 100;
    });
    openHeroes();
    tap("misSoldierPhalanx11MenuItem");
    return waitFor<SelectedSoldierLayer>();
  }

  /// That many kinds of books, the last a passive one, in a list of four cells.
  engine::Node* openSkills(int kinds) {
    signIn();
    server->editWorld([&](sandbox::World& world) {
      sandbox::Player& player = world.player(playerId);
      player.stacks.clear();
      std::vector<int> books = world.tables.treasuresOfType(treasure_type::kActiveSkillBook);
      ASSERT_GE(std::ssize(books), kinds - 1);
      books.resize(kinds - 1);
      books.push_back(world.tables.treasuresOfType(treasure_type::kPassiveSkillBook).front());
      for (const int book : books) sandbox::stow(world, player, book);
    });
    openHeroes();
    tap("misStudyMenuItem");
    return waitFor<LearnOrReplaceSkillLayer>();
  }

  Shown arrowsOf(const engine::Node& screen) const {
    const Row& row = GetParam();
    return {screen.getChildByTag(row.towardsStartTag)->isVisible(),
            screen.getChildByTag(row.towardsEndTag)->isVisible()};
  }

  static SelectedSoldierSlideLayer* listOf(engine::Node& node) {
    if (auto* list = dynamic_cast<SelectedSoldierSlideLayer*>(&node)) return list;
    for (engine::Node* child : node.getChildren()) {
      if (auto* list = listOf(*child)) return list;
    }
    return nullptr;
  }

  /// Drags the list from the middle of its window by that many points towards its end (negative: its start), and
  /// lets its snap end.
  void slide(engine::Node& screen, float towardsEnd) {
    SelectedSoldierSlideLayer* list = listOf(screen);
    ASSERT_TRUE(list);
    const engine::Point from = list->convertToWorldSpace(list->getVisibleRect().center());
    // The rows of a vertical list come up from below; the columns of a horizontal one, from the right.
    const engine::Point by = GetParam().vertical ? engine::Point{0, towardsEnd} : engine::Point{-towardsEnd, 0};
    drag(from, from + by);
    runFor(0.2f);
  }

  void happen(engine::Node& screen, Event event) {
    // Three long drags go farther than the longest list; a short one goes past the ten points that a snap forgives
    // and less than a cell, so that the list snaps on by one.
    constexpr float kLongDrag = 150, kShortDrag = 30;
    constexpr int kLongDrags = 3;
    switch (event) {
      case Event::kToStart:
      case Event::kToEnd:
        for (int drags = 0; drags < kLongDrags; ++drags) slide(screen, event == Event::kToEnd ? kLongDrag : -kLongDrag);
        break;
      case Event::kOnward:
        slide(screen, kShortDrag);
        break;
      case Event::kTapFemale:
        tap("mitFemale");
        break;
      case Event::kTapMale:
        tap("mitMale");
        break;
    }
  }
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.screen; }

std::string describe(Shown shown) {
  return std::string("towards the start ") + (shown.towardsStart ? "shown" : "hidden") + ", towards the end " +
         (shown.towardsEnd ? "shown" : "hidden");
}

TEST_P(ArrowsOfScreens, FollowWhatTheScreenMakesOfItsListsReports) {
  const Row& row = GetParam();
  engine::Node* screen = row.open(*this);
  ASSERT_TRUE(screen);
  EXPECT_EQ(arrowsOf(*screen), row.atOpening) << "at opening: " << describe(arrowsOf(*screen));
  snapshot(std::string("arrows_") + row.screen);
  int index = 0;
  for (const auto& [event, expected] : row.events) {
    happen(*screen, event);
    EXPECT_EQ(arrowsOf(*screen), expected) << "after event " << index << ": " << describe(arrowsOf(*screen));
    ++index;
  }
}

using enum Event;

const Row kRows[] = {
    // Only a list of more than four books has more at first, but its reports always move both arrows.
    {"ThreeBooks",
     [](ArrowsOfScreens& test) { return test.openSkills(3); },
     0,
     1,
     false,
     kNone,
     {{kToEnd, kStartOnly}, {kToStart, kEndOnly}, {kOnward, kStartOnly}}},
    {"SixBooks",
     [](ArrowsOfScreens& test) { return test.openSkills(6); },
     0,
     1,
     false,
     kEndOnly,
     {{kOnward, kBoth}, {kToEnd, kStartOnly}, {kOnward, kStartOnly}, {kToStart, kEndOnly}}},
    // Of four kinds or fewer the upper arrow shows until the list reports its end, and then neither.
    {"TwoSoldiers",
     [](ArrowsOfScreens& test) { return test.openSoldiers(2); },
     1,
     2,
     true,
     kStartOnly,
     {{kToStart, kStartOnly}, {kToEnd, kNone}, {kToStart, kNone}}},
    {"SixSoldiers",
     [](ArrowsOfScreens& test) { return test.openSoldiers(6); },
     1,
     2,
     true,
     kBoth,
     {{kToStart, kEndOnly}, {kToEnd, kStartOnly}, {kToStart, kEndOnly}}},
    {"KingRecord", &ArrowsOfScreens::openKingRecord, 5, 6, true, kBoth, {{kToStart, kEndOnly}, {kToEnd, kStartOnly}}},
    {"Achievements",
     &ArrowsOfScreens::openAchievements,
     11,
     12,
     true,
     kBoth,
     {{kToStart, kEndOnly}, {kOnward, kBoth}, {kToEnd, kStartOnly}}},
    // The upper arrow starts hidden as laid out, the lower one too for five servers or fewer; with fewer than seven
    // the reports only ever hide.
    {"TwoServers",
     [](ArrowsOfScreens& test) { return test.openServers(2); },
     10,
     11,
     true,
     kNone,
     {{kToEnd, kNone}, {kToStart, kNone}}},
    {"SixServers",
     [](ArrowsOfScreens& test) { return test.openServers(6); },
     10,
     11,
     true,
     kEndOnly,
     {{kToStart, kEndOnly}, {kToEnd, kNone}, {kToStart, kNone}}},
    {"NineServers",
     [](ArrowsOfScreens& test) { return test.openServers(9); },
     10,
     11,
     true,
     kEndOnly,
     {{kOnward, kBoth}, {kToEnd, kStartOnly}, {kToStart, kEndOnly}}},
    // The left arrow starts hidden as laid out; a tap on the female item hides it, a change of gender moves nothing
    // else, not even the arrows of the list that it takes back to its start.
    {"Creation",
     &ArrowsOfScreens::openCreation,
     23,
     24,
     false,
     kEndOnly,
     {{kOnward, kBoth},
      {kTapFemale, kEndOnly},
      {kToEnd, kStartOnly},
      {kTapMale, kStartOnly},
      {kTapFemale, kNone},
      {kToStart, kEndOnly}}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ArrowsOfScreens, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& shown) { return std::string(shown.param.screen); });

}  // namespace
}  // namespace tolvar::test
