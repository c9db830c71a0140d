/*
 * Collects the file names of the pictures a fight draws from. Apart from the fixed lists in the
 * header, a name is found by looking up a frame in the shared frame cache and reading the file
 * name from the record of its texture. What cannot be resolved is left out without an error, so
 * the frames have to be known to the cache before these functions run.
 */
#include "fight_view/scenes/fight_sheets.h"

#include <algorithm>

#include "data/fight_enums.h"
#include "data/game_info.h"
#include "data/hero_state.h"
#include "effects/special_effect_manager.h"
#include "effects/track.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture_cache.h"
#include "fight/fight_params.h"

namespace tolvar {
namespace {

// The first frames of the shots of heroes and of archers, which the fight draws without a skill.
constexpr std::array<const char*, 2> kShotFrames = {"e_33_00.png", "e_32_00.png"};

// Keeps the order of first sight. Ignoring an empty name lets `fightSheetsOf` pass on the result
// of `heroSheetOf` unchecked, even for a null hero.
void addOnce(std::vector<std::string>& sheets, const std::string& sheet) {
  if (!sheet.empty() && std::ranges::find(sheets, sheet) == sheets.end()) sheets.push_back(sheet);
}

void addSheetOfFrame(std::vector<std::string>& sheets, const std::string& frameName) {
  const engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().find(frameName);
  if (frame && frame->getTexture()) addOnce(sheets, frame->getTexture()->getRecord().fileName);
}

// Each family of an effect's frames lies whole on one sheet; not every family has a frame 0.
void addEffectSheets(std::vector<std::string>& sheets, const std::string& effectId) {
  // The first known frame decides for the whole family: one that starts at frame 1 is found on the
  // second try, and one with none of the frames 0 to 2 adds nothing.
  constexpr int kFirstFramesTried = 3;
  for (const int family : SpecialEffectManager::sharedManager()->familiesById(effectId)) {
    for (int frame = 0; frame < kFirstFramesTried; ++frame) {
      if (engine::SpriteFrameCache::shared().find(effects::frameName(family, frame))) {
        addSheetOfFrame(sheets, effects::frameName(family, frame));
        break;
      }
    }
  }
}

void addSkillSheets(std::vector<std::string>& sheets, const HeroState* hero) {
  if (!hero) return;
  for (const int id : hero->getVecSkillId()) {
    const SkillInfo* skill = GameInfo::sharedInfo()->getSkillInfo(id);
    if (!skill) continue;
    for (const std::string& effect :
         {skill->getSkillAnimation(), skill->getCastAnimation(), skill->getAttackedAnimation()})
      addEffectSheets(sheets, effect);
  }
}

}  // namespace

std::string heroSheetOf(const HeroState* hero) {
  if (!hero || hero->getSkeleton().empty()) return {};
  // Every part of a hero lies on the sheet of its trunk, which every figure has.
  const engine::SpriteFrame* trunk = engine::SpriteFrameCache::shared().find(hero->getSkeleton() + "_trunk.png");
  if (!trunk || !trunk->getTexture()) return {};
  return trunk->getTexture()->getRecord().fileName;
}

void readyHeroSheet(const HeroState* hero) {
  if (const std::string sheet = heroSheetOf(hero); !sheet.empty()) engine::TextureCache::shared().decodeAhead(sheet);
}

std::vector<std::string> fightSheetsOf(const FightParams& params) {
  std::vector<std::string> sheets;
  // Names are compared as plain text, so a later duplicate is noticed only if the texture's record
  // spells it the same way, as in "plist/weapon.png".
  for (const char* sheet : kSharedFightSheets) sheets.push_back(std::string("plist/") + sheet + ".png");
  const HeroState* heroes[] = {params.getMyHeroState(), params.getEnemyHeroState()};
  for (const HeroState* hero : heroes) addOnce(sheets, heroSheetOf(hero));
  // The demo names its effect sheets outright and returns before the heroes' skills and the shots
  // are looked up.
  if (params.getFightType() == FightType::Demo) {
    for (const char* sheet : kEffectSheets) addOnce(sheets, std::string("plist/") + sheet + ".png");
    return sheets;
  }
  for (const HeroState* hero : heroes) addSkillSheets(sheets, hero);
  for (const char* frame : kShotFrames) addSheetOfFrame(sheets, frame);
  return sheets;
}

}  // namespace tolvar
