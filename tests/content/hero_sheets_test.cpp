/*
 * Checks how heroes are spread over picture sheets and which sheets a fight asks for. The fixture
 * puts the content's tables in the shared slot and registers the sheets' frames, because
 * heroSheetOf and fightSheetsOf get no tables passed in. One test compares the skeleton files with
 * the sheets, and the others fill a FightParams and compare the resulting list. Changing the
 * params between two calls is enough to test another case.
 */
#include <tinyxml.h>

#include <map>
#include <set>

#include "data/fight_enums.h"
#include "data/game_info.h"
#include "data/hero_state.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_frame.h"
#include "fight/fight_params.h"
#include "fight_view/scenes/fight_sheets.h"
#include "tests/content/baked_content.h"
#include "tests/paths.h"

namespace tolvar::test {
namespace {

using testing::ElementsAreArray;

// A screen that shows a hero uploads its sheet in one frame, so no sheet of heroes may grow back to tens of megabytes.
constexpr std::size_t kMostSheetBytes = 4 << 20;

/// The heroes' sheets and the fight's shared ones, known as the log-in leaves them: frames without pixels.
class HeroSheets : public BakedContent {
 protected:
  // The tables come first, then the sheets, and both are in place before a test body runs.
  HeroSheets() {
    GameInfo::replaceSharedInfo(GameInfo::fromContentFolder(contentDir()));
    for (const char* sheet : kHeroSheets) addSheet(sheet);
    for (const char* sheet : kSharedFightSheets) addSheet(sheet);
    for (const char* sheet : kEffectSheets) addSheet(sheet);
  }
  // The tables are shared by the whole process, so they are dropped here and do not leak into the
  // next test.
  ~HeroSheets() override { GameInfo::purgeSharedInfo(); }

  // Takes the bare sheet name and adds folder and ending itself.
  static void addSheet(const std::string& sheet) {
    EXPECT_TRUE(engine::SpriteFrameCache::shared().addSheet("plist/" + sheet + ".plist", engine::Decoding::WhenDrawn));
  }
  // The id and the skills are what the tests vary; the other arguments are fixed filler. The id is
  // not checked here, so hero(0) can stand for a hero without a table row.
  static HeroState* hero(int id, const std::vector<int>& skills = {}) {
    auto* hero = engine::make<HeroState>();
    hero->initWithParams(1, id, 1, 0, 100, 0, 1, 1, 1, 1, 5, 0, 0, skills, nullptr, false, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0);
    return hero;
  }
  // Keeps the order of kSharedFightSheets, since the results are compared element by element.
  static std::vector<std::string> sharedSheets() {
    std::vector<std::string> files;
    for (const char* sheet : kSharedFightSheets) files.push_back(std::string("plist/") + sheet + ".png");
    return files;
  }
  // An empty table fails the expectation and gives 0, so begin() is not dereferenced.
  static int firstHero() {
    const auto& heroes = GameInfo::sharedInfo()->getHeroInfoList();
    EXPECT_FALSE(heroes.empty());
    return heroes.empty() ? 0 : heroes.begin()->first;
  }
  /// Width times height times four, from the picture's header.
  static std::size_t pixelBytesOf(const std::string& picture) {
    const std::string bytes = engine::files::read(picture).value_or("");
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each. Width is therefore at 16 and height at 20, and 24 bytes are the least that hold both.
    // A missing or shorter file counts as 0 bytes.
    if (bytes.size() < 24) return 0;
    const auto word = [&](std::size_t at) {
      std::size_t value = 0;
      // PNG numbers have their highest byte first: 00 00 04 00 becomes 1024. Without the cast, a
      // byte from 0x80 up could be negative as a char and spill ones into the higher bits.
      for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
      return value;
    };
    // A sheet of 1024 by 1024 gives 4194304, exactly kMostSheetBytes, and still passes.
    return word(16) * word(20) * 4;
  }
};

TEST_F(HeroSheets, EveryHerosOwnPartsLieOnOneSheetOfAFewMegabytes) {
  std::map<std::string, int> heroesOn;
  for (const auto& [id, info] : GameInfo::sharedInfo()->getHeroInfoList()) {
    const std::string skeleton = info->getSkeleton();
    const std::string sheet = heroSheetOf(hero(id));
    ASSERT_FALSE(sheet.empty()) << skeleton;
    ++heroesOn[sheet];
    TiXmlDocument document;
    document.Parse(engine::files::read("xml/skeleton/" + skeleton + ".xml").value_or("").c_str());
    // Text that does not parse can leave the document without a root, hence the test before the
    // root is used.
    const TiXmlElement* skin = document.RootElement() ? document.RootElement()->FirstChildElement("skin") : nullptr;
    ASSERT_NE(skin, nullptr) << skeleton;
    int ownParts = 0;
    for (const TiXmlElement* item = skin->FirstChildElement("skin_item"); item; item = item->NextSiblingElement()) {
      const std::string image = item->Attribute("image") ? item->Attribute("image") : "";
      // Parts whose image does not begin with the hero's own skeleton name may lie on another
      // sheet, so they are left out of the comparison.
      if (!image.starts_with(skeleton + "_")) continue;
      const engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().find(image);
      ASSERT_NE(frame, nullptr) << image;
      EXPECT_EQ(frame->getTexture()->getRecord().fileName, sheet) << image;
      ++ownParts;
    }
    // Proves that the loop compared something; a skin without matching images would otherwise
    // pass.
    EXPECT_GT(ownParts, 1) << skeleton;
  }
  // Besides guarding the split itself, this is what lets the next test find two heroes on
  // different sheets.
  EXPECT_GT(heroesOn.size(), 1U) << "the heroes share one sheet";
  for (const auto& [sheet, heroes] : heroesOn) {
    EXPECT_LE(pixelBytesOf(sheet), kMostSheetBytes) << sheet << " holds " << heroes << " heroes";
  }
}

TEST_F(HeroSheets, AFightReadiesItsOwnHeroesSheetsOnceBesideTheSharedOnesAndTheShots) {
  // Two heroes on different sheets.
  const int first = firstHero();
  const std::string firstSheet = heroSheetOf(hero(first));
  int other = 0;
  for (const auto& [id, info] : GameInfo::sharedInfo()->getHeroInfoList()) {
    // Ends as the last hero whose sheet differs from the first one's, or stays 0 if there is none.
    if (heroSheetOf(hero(id)) != firstSheet) other = id;
  }
  ASSERT_NE(other, 0);
  const std::string otherSheet = heroSheetOf(hero(other));
  const std::string shots = "plist/effects_04.png";

  auto* params = engine::make<FightParams>();
  params->setFightType(FightType::Npc);
  params->setMyHeroState(hero(first));
  params->setEnemyHeroState(hero(other));
  auto expected = sharedSheets();
  // The order matters: shared sheets, then the player's hero, the enemy's hero, and the shots at
  // the end. The shots are expected although neither hero has a skill.
  expected.insert(expected.end(), {firstSheet, otherSheet, shots});
  EXPECT_THAT(fightSheetsOf(*params), ElementsAreArray(expected));

  params->setEnemyHeroState(hero(first));
  expected = sharedSheets();
  expected.insert(expected.end(), {firstSheet, shots});
  EXPECT_THAT(fightSheetsOf(*params), ElementsAreArray(expected)) << "one hero's sheet on both sides";
  // The expected list is the one from the step before: without an enemy, one hero's sheet remains.
  params->setEnemyHeroState(nullptr);
  EXPECT_THAT(fightSheetsOf(*params), ElementsAreArray(expected)) << "no enemy hero";

  // The enemy is still null here, so no hero sheet is left between the shared ones and the shots.
  params->setMyHeroState(hero(0));
  expected = sharedSheets();
  expected.push_back(shots);
  EXPECT_THAT(fightSheetsOf(*params), ElementsAreArray(expected)) << "a hero that the tables lack";
}

// Arrow rain and the spark of its blows on the player's side, the thrusts of spears on the enemy's: the effect sheets
// of both heroes' skills, and only those, unless the scripted first fight casts skills of its own.
TEST_F(HeroSheets, AFightReadiesTheEffectSheetsOfBothHeroesSkills) {
  constexpr int kArrowRain = 511408;
  constexpr int kThrusts = 511201;
  auto* params = engine::make<FightParams>();
  params->setFightType(FightType::Npc);
  // The 0 among the skills adds no sheet and must not upset the lookup.
  params->setMyHeroState(hero(firstHero(), {kArrowRain, 0}));
  params->setEnemyHeroState(hero(firstHero(), {kThrusts}));
  // Reads params anew at each call, so a changed fight type takes effect. The set drops order and
  // repeats, which the test before covers.
  const auto effectSheets = [&] {
    std::set<std::string> sheets;
    for (const std::string& sheet : fightSheetsOf(*params)) {
      if (sheet.starts_with("plist/effects_")) sheets.insert(sheet);
    }
    return sheets;
  };
  EXPECT_EQ(effectSheets(),
            (std::set<std::string>{"plist/effects_00.png", "plist/effects_01.png", "plist/effects_04.png"}));

  // The heroes keep their skills, but now the number of effect sheets must equal that of
  // kEffectSheets.
  params->setFightType(FightType::Demo);
  EXPECT_EQ(effectSheets().size(), kEffectSheets.size());
}

}  // namespace
}  // namespace tolvar::test
