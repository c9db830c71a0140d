#include "app/loading_steps.h"

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_frame.h"
#include "fight_view/scenes/fight_sheets.h"
#include "platform/audio_manager.h"
#include "platform/md5.h"
#include "platform/settings.h"

namespace tolvar {
namespace {

/// The files that each frame loads.
using Steps = std::vector<std::vector<std::string>>;

struct Sheet {
  const char* plist;
  engine::Decoding decoding;
};

// One step a frame. The city draws avatar, wupintubiao and wddt at once; the others belong to screens opened from it,
// which decode them when they first draw them: held decoded in the city, they took some twenty megabytes that it never
// drew. The lettering that outgrew its sheet lies on a second one, added in the same step.
const std::vector<std::vector<Sheet>> kCitySheets = {
    {{"plist/avatar.plist", engine::Decoding::Ahead}},
    {{"plist/skill.plist", engine::Decoding::WhenDrawn}},
    {{"plist/jinengtubiao.plist", engine::Decoding::WhenDrawn}},
    {{"plist/zhuangtaitubiao.plist", engine::Decoding::WhenDrawn}},
    {{"plist/wupintubiao.plist", engine::Decoding::Ahead}},
    {{"plist/wenzi.plist", engine::Decoding::WhenDrawn}, {"plist/wenzi_01.plist", engine::Decoding::WhenDrawn}},
    {{"plist/wddt.plist", engine::Decoding::Ahead}}};

constexpr char kFightMusic[] = "music/fight_music";

/// The heroes' own sheets, a few heroes each, all in one step: they are small, and the steps after keep their places.
std::vector<std::string> heroSheetFiles() {
  std::vector<std::string> files;
  for (const char* sheet : kHeroSheets) files.push_back(std::string("plist/") + sheet + ".plist");
  return files;
}

// The fight's sheets are only named here: the fight's loading screen has their pictures decoded, so that the city does
// not hold some hundred megabytes of pixels that it never draws.
const Steps kFightContent = {{"music/BuildingUpgrade"},  {"music/StartButton"},
                             {"music/SuccessButton"},    {"plist/shibing_00.plist"},
                             {"plist/shibing_01.plist"}, {"plist/hero_01.plist"},
                             {"plist/weapon.plist"},     heroSheetFiles(),
                             {"plist/effects_00.plist"}, {"plist/effects_01.plist"},
                             {"plist/effects_02.plist"}, {"plist/effects_03.plist"},
                             {"plist/effects_04.plist"}, {"music/SoldierAttack", "music/HeroCastSkill"},
                             {"music/HeroAttack"},       {"music/HeroRangeAttack"},
                             {"music/SoldierAttack"},    {},
                             {"music/StartFight"},       {"music/WinFight"},
                             {"music/LoseFight"},        {kFightMusic}};

void load(const std::string& file, engine::Decoding decoding) {
  if (file.ends_with(".plist")) {
    engine::SpriteFrameCache::shared().addSheet(file, decoding);
  } else if (file == kFightMusic) {
    kvo::AudioManager::sharedAudioManager()->preloadBGM(file);
  } else {
    kvo::AudioManager::sharedAudioManager()->preloadSE(file);
  }
}

/// Does step `step` of `steps` by handing each of its elements to `loadOne`.
template <typename Element, typename Loader>
bool run(const std::vector<std::vector<Element>>& steps, std::size_t step, Loader loadOne) {
  if (step >= steps.size()) return step == steps.size();
  for (const Element& element : steps[step]) loadOne(element);
  return false;
}

bool hasDigest(const char* file, const std::string& expected) {
  const auto bytes = engine::files::read(file);
  const std::string digest = kvo::md5Hex(bytes.value_or(""));
  engine::logInfo("loading", digest);
  return bytes && digest == expected;
}

}  // namespace

bool loadCitySheet(std::size_t step) {
  return run(kCitySheets, step,
             [](const Sheet& sheet) { engine::SpriteFrameCache::shared().addSheet(sheet.plist, sheet.decoding); });
}
bool preloadFightContent(std::size_t step) {
  return run(kFightContent, step, [](const std::string& file) { load(file, engine::Decoding::WhenDrawn); });
}

bool areFightTablesUnchanged() {
  const kvo::Settings& settings = kvo::Settings::current();
  const bool effects = hasDigest("ini/AdditionalEffectInfo.ini", settings.additionalEffectInfoDigest);
  const bool skills = hasDigest("ini/SkillInfo.ini", settings.skillInfoDigest);
  const bool states = hasDigest("ini/FightGlobalStateInfo.ini", settings.fightGlobalStateInfoDigest);
  return effects && skills && states;
}

}  // namespace tolvar
