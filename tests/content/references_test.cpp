/*
 * Follows names from one piece of content to another: from XML and ini files to pictures, fonts
 * and maps, and from table records to effects and skeletons. The generic tests walk raw files and
 * recognise a name by its ending. The others load the tables and build the names or objects as
 * their records describe them. Most failures go through expectExists, which reports both the
 * missing name and the file or record that names it.
 */
#include <tinyxml.h>

#include "data/game_info.h"
#include "effects/special_effect_manager.h"
#include "engine/base/files.h"
#include "platform/quoted_text.h"
#include "platform/ui_utilities.h"
#include "tests/content/baked_content.h"
#include "tests/paths.h"

namespace tolvar::test {
namespace {

/// Checks the names by which one file of the content points at another.
class References : public BakedContent {
 protected:
  // Sheets are loaded ahead of the test body, before names are looked up or effects built.
  References() { loadEverySheet(); }

  static void expectExists(const std::string& name, const std::string& namedBy) {
    EXPECT_TRUE(exists(name)) << namedBy << " names " << name;
  }

  /// Checks the element, its later siblings and all that they hold.
  static void expectNamedFilesExist(const TiXmlElement* element, const std::string& file) {
    // Siblings are walked by the loop and children by recursion; a null element ends either, so an
    // empty document needs no special case.
    for (; element != nullptr; element = element->NextSiblingElement()) {
      // GetText gives null for an element that does not begin with text.
      const std::string text = element->GetText() ? element->GetText() : "";
      for (const char* extension : {".png", ".jpg", ".fnt", ".plist"}) {
        if (text.ends_with(extension)) expectExists(text, file);
      }
      // An image attribute is checked whatever its ending, whereas text needs one of the four
      // endings to count as a file name.
      if (const char* image = element->Attribute("image"); image && *image) expectExists(image, file);
      expectNamedFilesExist(element->FirstChildElement(), file);
    }
  }
};

// The layout reader keeps silent about parse errors, so the parser is asked directly.
TEST_F(References, EveryXmlFileParsesAndWhatItNamesExists) {
  for (const auto& file : filesIn("xml", ".xml")) {
    TiXmlDocument document;
    document.Parse(engine::files::read(file).value_or("").c_str(), nullptr, TIXML_ENCODING_UTF8);
    // An expectation rather than an assertion, so the names read before the error, and the
    // remaining files, are still checked.
    EXPECT_FALSE(document.Error()) << file << ": " << document.ErrorDesc();
    expectNamedFilesExist(document.FirstChildElement(), file);
  }
}

TEST_F(References, EveryPictureAndMapThatATableNamesExists) {
  int pictures = 0;
  for (const auto& table : filesIn("ini")) {
    const auto file = openIni(table);
    for (const auto& section : file->getSectionList()) {
      for (const auto& value : file->getValueList(section)) {
        // A value may be a bare name or a list of quoted ones. From 'a.png','b.png' come a.png and
        // b.png; the whole value, added next, ends in a quote mark and matches no ending.
        auto names = kvo::quotedTexts(value);
        names.push_back(value);
        for (const auto& name : names) {
          // Tables name maps without their folder, but pictures by the name that is looked up.
          if (name.ends_with(".tmx")) expectExists("tmx/" + name, table);
          if (!name.ends_with(".png")) continue;
          expectExists(name, table);
          ++pictures;
        }
      }
    }
  }
  // Guards against a pass in which the loops recognised no picture.
  EXPECT_GT(pictures, 0);
}

TEST_F(References, EveryEffectThatASkillNamesCanBeBuilt) {
  const auto info = GameInfo::fromContentFolder(contentDir());
  int effects = 0;
  for (const auto& [id, skill] : info->getSkillInfoList()) {
    for (const auto& effect : {skill->getSkillAnimation(), skill->getCastAnimation(), skill->getAttackedAnimation()}) {
      // An empty text and "0" both mean that the skill has no such effect.
      if (effect.empty() || effect == "0") continue;
      EXPECT_NE(SpecialEffectManager::sharedManager()->specialEffectNodeById(effect, 255), nullptr)
          << id << " names " << effect;
      ++effects;
    }
  }
  EXPECT_GT(effects, 0);
}

// The bag's and the equipment screen's cells cut a name to a width of ten, as the row of a list does.
TEST_F(References, EveryPieceAndItemNameFitsItsCellWhole) {
  constexpr int kCellNameHalfWidth = 5;
  const auto info = GameInfo::fromContentFolder(contentDir());
  const auto expectWhole = [](const std::string& name) {
    // A name that fits comes back unchanged, so a difference means that it was cut.
    EXPECT_EQ(kvo::UIUtilities::getProperString(name, kCellNameHalfWidth), name);
  };
  for (const auto& [id, piece] : info->getEquipmentInfoList()) expectWhole(piece->getName());
  for (const auto& [id, item] : info->getItemInfoList()) expectWhole(item->getName());
  for (const auto& [id, treasure] : info->getTreasureInfoList()) expectWhole(treasure->getName());
}

TEST_F(References, EveryHeroAndSoldierHasItsSkeletons) {
  constexpr int kSoldierRanks = 4;
  constexpr int kPhalanxStrengths = 4;
  const auto info = GameInfo::fromContentFolder(contentDir());
  const auto expectSkeleton = [](const std::string& name, const std::string& owner) {
    expectExists("xml/skeleton/" + name + ".xml", owner);
  };
  // The hero's own name serves as the owner in the message.
  for (const auto& [id, hero] : info->getHeroInfoList()) expectSkeleton(hero->getSkeleton(), hero->getName());
  for (const auto type : {SoldierType::Infantry, SoldierType::Archer, SoldierType::Cavalry}) {
    for (int rank = 1; rank <= kSoldierRanks; ++rank) {
      const SoldierInfo* soldier = info->getSoldierInfo(type, rank);
      ASSERT_NE(soldier, nullptr);
      // Three types, four ranks, four strengths and two stances make 96 skeleton files, with
      // suffixes _0 to _3.
      for (int strength = 0; strength < kPhalanxStrengths; ++strength) {
        const std::string suffix = "_" + std::to_string(strength);
        expectSkeleton(soldier->getPhalanxAtkSkeletonId() + suffix, soldier->getName());
        expectSkeleton(soldier->getPhalanxDefSkeletonId() + suffix, soldier->getName());
      }
    }
  }
}

}  // namespace
}  // namespace tolvar::test
