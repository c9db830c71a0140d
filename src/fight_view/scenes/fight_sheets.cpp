#include "fight_view/scenes/fight_sheets.h"

#include <algorithm>

#include "data/hero_state.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture_cache.h"
#include "fight/fight_params.h"

namespace tolvar {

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
  for (const char* sheet : kSharedFightSheets) sheets.push_back(std::string("plist/") + sheet + ".png");
  for (const HeroState* hero : {params.getMyHeroState(), params.getEnemyHeroState()}) {
    const std::string sheet = heroSheetOf(hero);
    if (!sheet.empty() && std::ranges::find(sheets, sheet) == sheets.end()) sheets.push_back(sheet);
  }
  return sheets;
}

}  // namespace tolvar
