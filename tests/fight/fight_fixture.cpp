/*
 * Builds the small world in which the fight tests run: a language file on disk, tables held in
 * memory and dice that give one fixed value. The constructor lays down the hero and soldier rows,
 * tests add skills or further rows, and deploying turns two hosts into armies and ties the log to
 * the new fight. Tables, language and dice are shared by the whole program, so the constructor
 * clears what an earlier test left.
 */
#include "tests/fight/fight_fixture.h"

#include <sstream>

#include "platform/ini_file_cache.h"

namespace tolvar::test {
namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

Army armyOf(const Host& host) {
  Army army{engine::make<HeroState>(), engine::Array::create()};
  army.hero->initWithParams(1, 1, 0, 0, 0, 200, host.strength, 200, 100, 50, 9, 0, 0, host.skills,
                            engine::Dictionary::create(), false, 0, 0, 0, 0, 0, 0, -300, 0, 0, 0);
  // Each cell gets an empty phalanx first, so a troop can be set by its cell in any order; its
  // cell must be below kFormationCellCount.
  for (int cell = 0; cell < kFormationCellCount; ++cell) army.phalanxes->add(engine::make<SoldierPhalanxState>());
  for (const Troop& troop : host.troops) {
    army.phalanxes->at<SoldierPhalanxState>(troop.cell)
        ->initWithParams(0, soldierTypeOfCode(troop.code), soldierRankOfCode(troop.code), troop.count);
  }
  return army;
}

}  // namespace

FightFixture::FightFixture() {
  engine::setRandomSource([] { return 3L; });

  std::string prompts = std::string(kByteOrderMark) + "[FightLayer]\r\n";
  // Each prompt is its own digit, so a logged "prompt 3" names the message that was shown.
  for (const char digit : std::string("01234567"))
    prompts += std::string("PromptMessage_") + digit + "=\"" + digit + "\"\r\n";
  engine::files::setContentRoot(content_.path());
  // What an earlier test read came from a folder of its own.
  kvo::KVOIniFileCache::sharedKVOIniFileCache()->forgetFiles();
  GameInfo::purgeSharedInfo();
  engine::files::writeAtomically(content_.path() / kLanguageFile, prompts);
  LanguageMgr::sharedLanguageMgr()->init(kLanguageFile);

  addRow("HeroInfo", 1, "quality=1");
  for (int type = 1; type <= kSoldierTypeCount; ++type) {
    std::ostringstream entries;
    for (int rank = 1; rank <= kSoldierRankCount; ++rank) {
      const std::map<std::string, int> values = {{"hp", 50},
                                                 {"atk", 100},
                                                 {"atkr", 1000},
                                                 {"atkd", type == 2 ? 260 : 40},
                                                 {"def", rank == 4 ? 6500 : 0},
                                                 {"spd", 100},
                                                 {"restraintType", type == 1 ? 3 : type - 1}};
      for (const auto& [key, value] : values) entries << " level_" << rank << '_' << key << '=' << value;
    }
    addRow("SoldierInfo", type, entries.str());
  }
}

FightFixture::~FightFixture() {
  // The fight is let go before the pool is drained, so that what it held is freed while the tables
  // still exist.
  fight = nullptr;
  engine::drainPool();
  engine::setRandomSource(nullptr);
  GameInfo::purgeSharedInfo();
}

void FightFixture::addRow(const std::string& table, int id, const std::string& entries) {
  // Entries are kept by key and a later one replaces an earlier: a skill added with "damage=900"
  // overrides the default "damage=400" that stands before it.
  std::map<std::string, std::string> lines;
  std::istringstream words(entries);
  for (std::string word; words >> word;) lines[word.substr(0, word.find('='))] = word;

  std::string& file = tables_["ini/" + table + ".ini"];
  file += "[" + std::to_string(id) + "]\r\n";
  for (const auto& [key, line] : lines) file += line + "\r\n";
  // A new GameInfo is put in place for each row, so no value read before the row was added
  // lingers. It reads through this fixture, which is why the destructor purges it.
  GameInfo::replaceSharedInfo(std::make_unique<GameInfo>([this](const std::string& path) {
    return kByteOrderMark + (tables_.contains(path) ? tables_[path] : "[0]\r\n");
  }));
}

void FightFixture::addSkill(int id, const std::string& entries) {
  addRow("SkillInfo", id,
         "skillCateGory=1 skillEffectType=1 skillTargetType=4 castSize={8000,2000} effectSize={160,80} "
         "relativePosition={0,0} targetCountMax=9 damage=400 damageTimes=1 " +
             entries);
}

void FightFixture::deploy(const Host& own, const Host& foe, FightType type, int effect) {
  auto* params = engine::make<FightParams>();
  params->setFightType(type);
  params->setEffect(effect);
  fight = deployFight(armyOf(own), armyOf(foe), params);
  // Followed before the start message, so the log also hears what that message sets off.
  log.follow(fight);
  fight->onMessage(FMStart::create());
}

void FightFixture::begin(const Host& own, const Host& foe) {
  deploy(own, foe);
  fight->start();
  // The whole remaining countdown passes in one step, and the lines it caused are dropped, so a
  // test sees what follows the opening.
  fight->countdown(fight->getCountdown());
  log.lines.clear();
}

void FightFixture::ticks(int count) {
  for (int i = 0; i < count; ++i) {
    fight->tick(kTick);
    // Drained after each tick, so objects that nobody retained do not outlive the tick that made
    // them.
    engine::drainPool();
  }
}

}  // namespace tolvar::test
