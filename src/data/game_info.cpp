/*
 * Loads the game's static tables once and answers lookups from memory. The constructor pulls each
 * file through a FileReader, so the same code serves the shared instance and a content folder, and
 * turns sections into retained records keyed by id, by level, by type and rank, or by section
 * name. The tables own the records; getters hand out plain pointers, null when the key is unknown,
 * while the tip methods fall back to a common text. Parameters are the exception: their file is
 * kept open as a table and read on demand.
 */
#include "data/game_info.h"

#include <utility>

#include "data/language_mgr.h"
#include "data/table_section.h"
#include "engine/base/files.h"

namespace tolvar {

namespace {

// Inclusive: loadErrorTips asks for the 256 codes from 0 to 255, and a tip with a higher code is
// never loaded.
constexpr int kHighestErrorCode = 255;

// An owning raw pointer, deleted only through replaceSharedInfo.
GameInfo* s_shareInfo = nullptr;

// A missing or refused file gives an empty table.
engine::Retained<kvo::KVOIniFile> openTable(const GameInfo::FileReader& read, const std::string& name) {
  auto file = engine::makeRetained<kvo::KVOIniFile>();
  std::string bytes = read("ini/" + name + ".ini");
  file->initWithCString(bytes.data(), bytes.size());
  return file;
}

// Reads one record from each section, and gives them in the order of the section names.
template <class Info>
std::vector<Info*> load(const GameInfo::FileReader& read, const std::string& name, Table<Info>& table) {
  std::vector<Info*> loaded;
  const auto file = openTable(read, name);
  for (const std::string& sectionName : file->getSectionList()) {
    const TableSection section(*file, sectionName);
    auto record = engine::makeRetained<Info>();
    // try_emplace keeps the first record of an id and reports false for a repeat, so a duplicate
    // is dropped and left out of the returned list. The returned pointers are borrowed from the
    // table.
    if (record->initWithSection(section) && table.try_emplace(section.id(), record).second)
      loaded.push_back(record.get());
  }
  return loaded;
}

template <class Info, class Key>
Info* find(const Table<Info, Key>& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second.get();
}

// Looked up at each call, not stored with the tables.
std::string commonErrorTip() { return languageText("commonTips", "errorCodeByServer"); }

}  // namespace

GameInfo* GameInfo::sharedInfo() {
  // Loads every table on the first call, and again on the first call after a purge.
  if (!s_shareInfo)
    s_shareInfo = new GameInfo([](const std::string& path) { return engine::files::read(path).value_or(""); });
  return s_shareInfo;
}

void GameInfo::purgeSharedInfo() { replaceSharedInfo(nullptr); }

// The new instance is in place before the old one is deleted. Deleting the old one releases its
// tables, so pointers its getters gave out must not be used afterwards unless they were retained.
void GameInfo::replaceSharedInfo(std::unique_ptr<GameInfo> info) { delete std::exchange(s_shareInfo, info.release()); }

std::unique_ptr<GameInfo> GameInfo::fromContentFolder(const std::string& folder) {
  // Capturing the folder by reference is enough, because the constructor does all its reading
  // before it returns and doesn't keep the reader.
  return std::make_unique<GameInfo>(
      [&](const std::string& path) { return engine::files::readPath(folder + "/" + path).value_or(""); });
}

GameInfo::GameInfo(const FileReader& read) : parameters_(openTable(read, "Parameter")) {
  loadErrorTips(read);
  loadSoldiers(read);
  load(read, "HeroInfo", heroes_);
  load(read, "AddSpriteInfo", spiritSteps_);
  // Must come before loadBuildingLevels, which links each level to its kind through
  // getBuildingBaseInfo; in the other order every link would be null.
  load(read, "BuildingBaseInfo", buildingKinds_);
  loadBuildingLevels(read);
  load(read, "ItemInfo", items_);
  load(read, "EquipmentInfo", equipment_);
  load(read, "TreasureInfo", treasures_);
  load(read, "SkillInfo", skills_);
  load(read, "AdditionalEffectInfo", additionalEffects_);
  load(read, "FightGlobalStateInfo", fightGlobalStates_);
  load(read, "FiveBattleInfo", chapters_);
  load(read, "BattleInfo", battles_);
  load(read, "BattleViewInfo", battleViews_);
  load(read, "BattleCityInfo", battleCities_);
  load(read, "BattleWordInfo", dialogues_);
  // Grouping runs only over records that entered the table, so a repeated id can't be listed twice
  // in its group.
  for (AchievementInfo* achievement : load(read, "AchievementInfo", achievements_)) groupAchievement(achievement);
  load(read, "AchievementAwardInfo", achievementAwards_);
  load(read, "PlayerGlobalInfo", playerGlobals_);
  load(read, "LevelGrowUpInfo", levels_);
  load(read, "PrestigeGrowUpInfo", prestigeRanks_);
  loadServerTips(read);
  loadSkyLevels(read);
}

GameInfo::~GameInfo() = default;

void GameInfo::loadErrorTips(const FileReader& read) {
  const auto gameTips = openTable(read, "ErrorTip");
  for (int code = 0; code <= kHighestErrorCode; ++code) {
    std::string tip = gameTips->getString("errorTip", std::to_string(code));
    // A code without a text gets no entry, which is what makes getErrorTip fall back to the common
    // tip.
    if (tip.empty()) continue;
    keepFirstVariant({&tip});
    errorTips_[code] = std::move(tip);
  }
}

void GameInfo::loadServerTips(const FileReader& read) {
  const auto serverTips = openTable(read, "ErrorTipServers");
  for (const std::string& service : serverTips->getSectionList()) {
    // Kept as read, blanks included, so that a code can index the list directly; the variant is
    // chosen in getServersTip.
    serverTips_[service] = TableSection(*serverTips, service).numberedTexts();
  }
}

void GameInfo::loadSoldiers(const FileReader& read) {
  const auto file = openTable(read, "SoldierInfo");
  for (const std::string& type : file->getSectionList()) {
    for (int rank = 1; rank <= kSoldierRankCount; ++rank) {
      auto soldier = engine::makeRetained<SoldierInfo>();
      soldier->initWithSection({*file, type}, rank);
      // Each section yields one record for each rank from 1 to 4. The key takes the type from the
      // record, not the section name, and a later section of the same type replaces the earlier
      // one, unlike in load.
      soldiers_[{soldier->getType(), rank}] = soldier;
    }
  }
}

void GameInfo::loadBuildingLevels(const FileReader& read) {
  const auto file = openTable(read, "BuildingInfo");
  for (const std::string& section : file->getSectionList()) {
    auto level = engine::makeRetained<BuildingInfo>();
    level->initWithIniFile(file.get(), section);
    // The kind may be null when no BuildingBaseInfo section has this id.
    level->setKind(getBuildingBaseInfo(level->getId()));
    buildingLevels_[section] = level;
  }
}

void GameInfo::groupAchievement(AchievementInfo* achievement) {
  const int group = achievementGroupOfId(achievement->getid());
  const auto addTo = [&](AchievementGroups& groups, std::vector<int>& groupIds) {
    // Must be tested before the next line, whose operator[] creates the group. Achievements of
    // groups 7, 7 and 9 thus give the ids 7, 9, each once and in the order of first appearance.
    if (!groups.contains(group)) groupIds.push_back(group);
    groups[group].push_back(achievement);
  };
  if (achievement->gettype() == achievement_type::kRoad) addTo(roadGroups_, roadGroupIds_);
  if (achievement->gettype() == achievement_type::kFight) addTo(fightGroups_, fightGroupIds_);
}

// Every level gets a record, of zeros when the file has no section for it.
void GameInfo::loadSkyLevels(const FileReader& read) {
  const auto file = openTable(read, "SkyLevelInfo");
  for (int level = 1; level <= kSkyLevelCount; ++level) {
    skyLevels_[level] = engine::makeRetained<SkyLevelInfo>();
    // The result is ignored on purpose of the rule above: the record is already in the table,
    // whatever the section holds.
    skyLevels_[level]->initWithSection({*file, std::to_string(level)});
  }
}

HeroInfo* GameInfo::getHeroInfo(int id) const { return find(heroes_, id); }

AddSpriteInfo* GameInfo::getAddSpriteInfo(int step) const { return find(spiritSteps_, step); }

BuildingBaseInfo* GameInfo::getBuildingBaseInfo(int id) const { return find(buildingKinds_, id); }

ItemInfo* GameInfo::getItemInfo(int id) const { return find(items_, id); }

EquipmentInfo* GameInfo::getEquipmentInfo(int id) const { return find(equipment_, id); }

TreasureInfo* GameInfo::getTreasureInfo(int id) const { return find(treasures_, id); }

SkillInfo* GameInfo::getSkillInfo(int id) const { return find(skills_, id); }

AdditionalEffectInfo* GameInfo::getAdditionalEffectInfo(int id) const { return find(additionalEffects_, id); }

FightGlobalStateInfo* GameInfo::getFightGlobalStateInfo(int id) const { return find(fightGlobalStates_, id); }

FiveBattleInfo* GameInfo::getFiveBattleInfo(int id) const { return find(chapters_, id); }

BattleInfo* GameInfo::getBattleInfo(int id) const { return find(battles_, id); }

BattleViewInfo* GameInfo::getBattleViewInfo(int id) const { return find(battleViews_, id); }

BattleCityInfo* GameInfo::getBattleCityInfo(int id) const { return find(battleCities_, id); }

BattleWordInfo* GameInfo::getBattleWordInfo(int id) const { return find(dialogues_, id); }

AchievementInfo* GameInfo::getAchievementInfo(int id) const { return find(achievements_, id); }

AchievementAwardInfo* GameInfo::getAchievementAwardInfo(int id) const { return find(achievementAwards_, id); }

PlayerGlobalInfo* GameInfo::getPlayerGlobalInfo(int id) const { return find(playerGlobals_, id); }

LevelGrowUpInfo* GameInfo::getLevelGrowUpInfo(int level) const { return find(levels_, level); }

PrestigeGrowUpInfo* GameInfo::getPrestigeGrowUpInfo(int rank) const { return find(prestigeRanks_, rank); }

SkyLevelInfo* GameInfo::getSkyLevelInfo(int level) const { return find(skyLevels_, level); }

SoldierInfo* GameInfo::getSoldierInfo(SoldierType type, int rank) const {
  return find(soldiers_, std::pair(type, rank));
}

BuildingInfo* GameInfo::getBuildingInfo(int id, int level) const {
  // Rebuilds the section name that loadBuildingLevels used as the key: id 3 at level 12 looks for
  // "3_12". A section named "03_12" would not be found.
  return find(buildingLevels_, std::to_string(id) + "_" + std::to_string(level));
}

BaseItemInfo* GameInfo::getBaseItemInfo(int id) const {
  // The id alone decides the kind, and only that kind's table is searched; an id missing there
  // gives null even if another table has it.
  switch (itemKindOfId(id)) {
    case ItemKind::Item:
      return getItemInfo(id);
    case ItemKind::Equipment:
      return getEquipmentInfo(id);
    case ItemKind::Treasure:
      return getTreasureInfo(id);
    default:
      return nullptr;
  }
}

// Borrowed: the file belongs to this GameInfo and goes away with it.
kvo::KVOIniFile* GameInfo::getParameterFile() const { return parameters_.get(); }

int GameInfo::getParameter(const std::string& table, int index) const {
  return parameters_->getInt(table, std::to_string(index));
}

std::string GameInfo::getErrorTip(int code) const {
  const auto found = errorTips_.find(code);
  return found == errorTips_.end() ? commonErrorTip() : found->second;
}

std::string GameInfo::getServersTip(const std::string& section, int code) const {
  const auto found = serverTips_.find(section);
  // The code is an index from 0, so a list of 5 texts accepts 0 to 4. std::ssize is signed, which
  // keeps the comparison with an int free of sign conversion.
  if (found == serverTips_.end() || code < 0 || code >= std::ssize(found->second)) return commonErrorTip();
  // A copy, because keepFirstVariant edits the string it is given and the stored list must stay as
  // loaded.
  std::string tip = found->second[code];
  if (tip.empty()) return commonErrorTip();
  keepFirstVariant({&tip});
  return tip;
}

}  // namespace tolvar
