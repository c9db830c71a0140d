/*
 * Runs the baked content through the engine's own loaders, so a picture, sheet, sound or font that
 * the game could not open shows up here. The tests walk folders through the fixture or build names
 * in loops, then ask the shared frame cache, the sound device or a bitmap label for them. Frames
 * are found by name alone, so their sheets have to be in the cache before expectFrames is called.
 */
#include <filesystem>
#include <map>

#include "engine/base/files.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/system/sound.h"
#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/particle_emitter.h"
#include "tests/content/baked_content.h"

namespace tolvar::test {
namespace {

using Files = BakedContent;

// Both ends of the range count, and numbers are joined without padding. It has no expectation of
// its own: a gap shows through what require does with an unknown name.
void expectFrames(const std::string& stem, int first, int last, const std::string& ending = ".png") {
  for (int number = first; number <= last; ++number) {
    engine::SpriteFrameCache::shared().require(stem + std::to_string(number) + ending);
  }
}

TEST_F(Files, EveryIniFileIsAccepted) {
  for (const auto& name : filesIn("ini")) EXPECT_FALSE(openIni(name)->getSectionList().empty()) << name;
}

// An update stores a file under the last part of its name alone. A resource folder holds copies of a few pictures at
// the density of its windows.
TEST_F(Files, NoTwoShareTheirLastNamePart) {
  // Maps the last part of a name to the full name that claimed it first.
  std::map<std::string, std::string> seen;
  for (const auto& name : filesIn("")) {
    if (name.starts_with("ipad/")) {
      // The copy ipad/png/a.png needs an original at png/a.png. It must not reach the map, where
      // it would clash with that original.
      EXPECT_TRUE(engine::files::exists(name.substr(name.find('/') + 1))) << name << " is a copy of nothing";
      continue;
    }
    // On a duplicate, emplace keeps the earlier entry and returns it, which lets the message name
    // both files.
    const auto [other, isNew] = seen.emplace(std::filesystem::path(name).filename(), name);
    EXPECT_TRUE(isNew) << name << " and " << other->second;
  }
}

TEST_F(Files, FramesWithComputedNamesAreInTheSheetsOfTheTitle) {
  auto& frames = engine::SpriteFrameCache::shared();
  for (const std::string sheet : {"button_04", "button_05", "button_06", "avatar_01", "texture_02", "texture"}) {
    frames.addSheet("plist/" + sheet + ".plist");
  }
  // With an empty stem the names are plain numbers, 1.png to 40.png.
  expectFrames("", 1, 40);
  expectFrames("u_01_", 129, 130);
  expectFrames("u_01_", 190, 193);
  expectFrames("u_01_", 199, 203);
  expectFrames("u_01_", 306, 311);
  expectFrames("u_02_", 100, 104);
  // The zero in the stem pads single digits: u_05_00_01.png to u_05_09_01.png. From 10 on, the
  // stem goes without it.
  expectFrames("u_05_0", 0, 9, "_01.png");
  expectFrames("u_05_", 10, 15, "_01.png");
  // Sheets are in pixels, and the game must see points.
  ASSERT_NE(frames.find("button_jade.png"), nullptr);
  EXPECT_EQ(frames.find("button_jade.png")->getOriginalSize(), (engine::Size{124, 44}));
}

TEST_F(Files, LogoSpinnerAndSparksLoad) {
  for (int frame = 0; frame < 28; ++frame) {
    EXPECT_NE(engine::SpriteFrame::createWithFile("logo/" + std::to_string(frame) + ".jpg"), nullptr);
  }
  EXPECT_NE(engine::SpriteFrame::createWithFile("png/juhua.png"), nullptr);
  EXPECT_NE(engine::ParticleEmitter::create("plist/dynamic_rect_border.plist"), nullptr);

  const auto point = engine::Image::decode(engine::files::read("png/point.png").value_or(""));
  ASSERT_TRUE(point);
  EXPECT_THAT(point->pixels, testing::Each(0)) << "dialogs stretch it over themselves";
}

TEST_F(Files, EverySoundDecodes) {
  auto& sound = engine::Sound::shared();
  // Effects and music are decoded with the device open, and the shared object outlives the test,
  // so it is closed again at the end.
  ASSERT_TRUE(sound.openDevice());
  for (const std::string name :
       {"Button", "BuildingUpgrade", "StartButton", "SuccessButton", "SoldierAttack", "HeroCastSkill", "HeroAttack",
        "HeroRangeAttack", "StartFight", "WinFight", "LoseFight"}) {
    sound.preloadEffect("music/" + name + ".ogg");
  }
  for (const char* name : {"music/fight_music.ogg", "music/background_music.ogg"}) sound.preloadMusic(name);
  sound.closeDevice();
}

TEST_F(Files, BitmapFontsHoldEveryCharacterOfTheTexts) {
  const auto texts = openIni("ini/languageText.ini");
  for (const char* font : {"font/NewWord1.fnt", "font/NewWord3.fnt", "font/NewButtonFont.fnt"}) {
    // One label serves all texts of a font; setString replaces the text before the glyphs are
    // checked.
    auto* label = engine::BitmapLabel::create("", font);
    for (const auto& section : texts->getSectionList()) {
      for (const auto& text : texts->getValueList(section)) {
        label->setString(text);
        EXPECT_TRUE(label->hasAllGlyphs()) << font << " lacks part of " << text;
      }
    }
  }
  // These three fonts are held to signs and digits, not to the language texts.
  for (const char* font : {"font/NewFont3.fnt", "font/NewFont4.fnt", "font/NewFont5.fnt"}) {
    EXPECT_TRUE(engine::BitmapLabel::create("+-0123456789", font)->hasAllGlyphs()) << font;
  }
}

}  // namespace
}  // namespace tolvar::test
