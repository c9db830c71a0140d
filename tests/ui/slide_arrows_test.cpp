// The arrows beside the screens' slide lists, as each screen sets them at opening and as the list's reports move them.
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

/// What happens to a screen: a report of its list, or a tap of the player.
enum class Event { kAtStart, kAtEnd, kBetween, kTapFemale, kTapMale };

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

  /// One zone of two servers, the list's three rows of two far from full.
  engine::Node* openServers() {
    signIn();
    engine::Array* servers = engine::Array::create();
    for (const char* name : {"Ashford", "Brinmoor"}) servers->add(serverNamed(name));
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
    settle();
    return find<AchievementRoadLayer>();
  }

  /// Two kinds of soldiers, fewer than the list's four cells.
  engine::Node* openSoldiers() {
    signIn(sandbox::Stage::Graduate, [](sandbox::Player& player) { player.soldiers = {{11, 500}, {12, 300}}; });
    openHeroes();
    tap("misSoldierPhalanx11MenuItem");
    return waitFor<SelectedSoldierLayer>();
  }

  /// Three books, fewer than the list's four cells.
  engine::Node* openSkills() {
    signIn();
    server->editWorld([&](sandbox::World& world) {
      sandbox::Player& player = world.player(playerId);
      player.stacks.clear();
      const int passive = world.tables.treasuresOfType(treasure_type::kPassiveSkillBook).front();
      for (const int book : {passive, 432117, 431201}) sandbox::stow(world, player, book);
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

  void happen(engine::Node& screen, Event event) {
    auto& list = dynamic_cast<SelectedDelegate&>(screen);
    const bool vertical = GetParam().vertical;
    switch (event) {
      case Event::kAtStart:
        vertical ? list.hasMoveTop() : list.hasMoveLeft();
        break;
      case Event::kAtEnd:
        vertical ? list.hasMoveBottom() : list.hasMoveRight();
        break;
      case Event::kBetween:
        list.inMiddles();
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
    // Only a list of more than four books scrolls at first, but its reports always move both arrows.
    {"SkillBooks",
     &ArrowsOfScreens::openSkills,
     0,
     1,
     false,
     kNone,
     {{kAtStart, kEndOnly}, {kAtEnd, kStartOnly}, {kBetween, kBoth}, {kAtStart, kEndOnly}}},
    // Of four kinds or fewer the upper arrow shows until the list reports its end or its middle, and then neither.
    {"Soldiers",
     &ArrowsOfScreens::openSoldiers,
     1,
     2,
     true,
     kStartOnly,
     {{kAtStart, kStartOnly}, {kAtEnd, kNone}, {kAtStart, kNone}, {kBetween, kNone}}},
    {"KingRecord",
     &ArrowsOfScreens::openKingRecord,
     5,
     6,
     true,
     kBoth,
     {{kAtStart, kEndOnly}, {kAtEnd, kStartOnly}, {kBetween, kBoth}}},
    {"Achievements",
     &ArrowsOfScreens::openAchievements,
     11,
     12,
     true,
     kBoth,
     {{kAtStart, kEndOnly}, {kAtEnd, kStartOnly}, {kBetween, kBoth}}},
    // With fewer than seven servers the reports only ever hide.
    {"Servers",
     &ArrowsOfScreens::openServers,
     10,
     11,
     true,
     kStartOnly,
     {{kBetween, kStartOnly}, {kAtEnd, kStartOnly}, {kAtStart, kNone}, {kBetween, kNone}}},
    // A tap on the female item hides the left arrow; a change of gender moves nothing else.
    {"Creation",
     &ArrowsOfScreens::openCreation,
     23,
     24,
     false,
     kBoth,
     {{kTapMale, kBoth},
      {kTapFemale, kEndOnly},
      {kBetween, kBoth},
      {kTapMale, kBoth},
      {kAtEnd, kStartOnly},
      {kAtStart, kEndOnly}}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ArrowsOfScreens, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& shown) { return std::string(shown.param.screen); });

}  // namespace
}  // namespace tolvar::test
