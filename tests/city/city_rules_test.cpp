#include <regex>

#include "data/building_state.h"
#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/player_state.h"
#include "data/rules/city_rules.h"
#include "engine/graphics/picture_loader.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/system/window.h"
#include "screens/city/city_texts.h"
#include "screens/common/city/city_map.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using namespace building_id;
using CityRules = ScreenTest;

TEST_F(CityRules, AnUpgradeIsRefusedWithItsReason) {
  constexpr int kRich = 9000000;
  const struct {
    int id, level, palace, playerLevel, grade, coin;
    std::optional<std::string> refusal;
  } cases[] = {
      {kPalace, 8, 8, 16, 3, kRich, {}},
      {kPalace, 8, 8, 15, 3, kRich, cityText("tip3") + "16"},
      {kPalace, 8, 8, 99, 0, kRich, cityText("tip") + rankTitle(3)},
      {kPalace, 8, 8, 99, 500, kRich, cityText("maxBuildingLv")},
      {kPalace, 8, 8, 99, 3, 0, cityText("notEnoughCoin")},
      {kFarm, 7, 8, 1, 0, kRich, {}},
      {kFarm, 8, 8, 99, 9, kRich, cityText("upgradePalaceLevel")},
      {kFarm, 30, 30, 99, 9, 0, cityText("maxBuildingLv")},
  };
  for (const auto& example : cases) {
    PlayerState player;
    player.setPalaceLevel(example.palace);
    player.setLv(example.playerLevel);
    player.setIntRank(example.grade);
    player.setCoin(example.coin);
    BuildingState building;
    building.initWithParams(1, example.id, example.level, 0);
    EXPECT_EQ(upgradeRefusal(player, building), example.refusal) << "row " << &example - cases;
  }
}

// Every city draws the first sheet's buildings, decoded ahead; the sheets of higher levels and of the army are decoded
// only once drawn, for a city that shows none of them would hold their pixels for good.
TEST_F(CityRules, OnlyTheSheetThatEveryCityDrawsIsDecodedAhead) {
  // Sheets that earlier cities added without a window were never asked for.
  engine::Director::shared().purgeCaches();
  ASSERT_TRUE(engine::window::open({.size = {800, 480}, .headless = true}));
  { const CityMap map; }
  const auto asked = [](const std::string& picture) {
    return engine::pictures::isDecoding(picture) || engine::pictures::take(picture, true).asked;
  };
  // A screen that draws none of them, shown before the city, lets the pixels of what it does not draw go: the first
  // sheet's stay on their way to the device for the city.
  engine::TextureCache::shared().releaseAllBut({}, engine::TextureCache::Afterwards::ReadiedAgain);
  EXPECT_TRUE(asked("plist/building01.png"));
  for (const char* picture : {"plist/building02.png", "plist/building03.png", "plist/npc.png"}) {
    const engine::Texture* sheet = engine::TextureCache::shared().find(picture);
    ASSERT_TRUE(sheet) << picture;
    EXPECT_TRUE(sheet->isDecodedLater()) << picture;
    EXPECT_FALSE(asked(picture)) << picture;
  }
  engine::window::close();
}

// The help line runs in the tutorial too, beside the guide's own bidding: it states facts and bids nothing. The
// upgrade question ends on a level and the game's "/30 ", with no stop: it reads as a label.
TEST_F(CityRules, TheHelpLineBidsNothingAndTheUpgradeQuestionReadsAsALabel) {
  const std::regex order(R"((^|[.:;!?] )(Click|Tap|Drag|Turn|Visit|Raise|Choose|Build|Use|Open|Press|Send)\b)",
                         std::regex::icase);
  const int count = std::stoi(languageText("helpInfo", "count"));
  for (int line = 0; line < count; ++line) {
    const std::string text = languageText("helpInfo", std::to_string(line));
    EXPECT_FALSE(std::regex_search(text, order)) << text;
  }
  BuildingState farm;
  farm.initWithParams(1, kFarm, 7, 0);
  const std::string question = upgradeQuestion(farm);
  EXPECT_THAT(question.substr(0, question.find('\n')), testing::MatchesRegex(R"([A-Z][a-z ]*: [0-9]+ coin, .*8/30 )"));
}

TEST_F(CityRules, EverySizeOfCityHasItsWholeSquareFreeAndAGateOutsideIt) {
  CityMap map;
  for (int level = rules::kMaxBuildingLevel; level > 0; level -= 3) {
    const auto gate = map.layGround(level, CityGround::Lawn);
    const rules::Footprint square = rules::buildableGround(level);
    ASSERT_TRUE(gate) << level;
    EXPECT_FALSE(square.covers(gate->column, gate->row));
    for (int cell = 0; cell < CityMap::kTiles * CityMap::kTiles; ++cell) {
      const CityTile tile{cell / CityMap::kTiles, cell % CityMap::kTiles};
      ASSERT_EQ(map.isBuildable(tile), square.covers(tile.column, tile.row)) << level << " at " << tile.position();
    }
  }
}

TEST_F(CityRules, TheViewStaysOnTheMap) {
  CityMap map;
  const float base = map.node()->getScale();
  const auto pinch = [&](float from, float to) { map.follow({{1, {0, 0}, {0, 0}, {}}, {2, {to, 0}, {from, 0}, {}}}); };
  const CityTile middle = map.tileAt({400, 245});
  pinch(10, 900);
  EXPECT_EQ(map.node()->getScale(), 1);
  EXPECT_EQ(map.tileAt({400, 245}), middle);
  map.follow({{1, {5000, 5000}, {0, 0}, {}}});
  EXPECT_EQ(map.node()->getPosition(), engine::Point(0, 80));
  map.follow({{1, {0, 0}, {5000, 5000}, {}}});
  EXPECT_EQ(map.node()->getPosition(), engine::Point(800 - 1932, 400 - 966));
  pinch(900, 10);
  EXPECT_EQ(map.node()->getScale(), base);
  EXPECT_EQ(map.tileAt({400, -9000}), (CityTile{22, 22}));
}

}  // namespace
}  // namespace tolvar::test
