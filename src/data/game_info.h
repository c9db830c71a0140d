#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/building_info.h"
#include "data/campaign_info.h"
#include "data/hero_info.h"
#include "data/item_info.h"
#include "data/progress_info.h"
#include "data/skill_info.h"
#include "data/soldier_info.h"
#include "engine/base/object.h"

namespace tolvar {

/// A static table, in order of its keys.
template <class Info, class Key = int>
using Table = std::map<Key, engine::Retained<Info>>;

/// Achievements by group number, each group in the order of the file's sections.
using AchievementGroups = std::map<int, std::vector<AchievementInfo*>>;

/// The static data of the game, read from the 25 tables under "ini/". It never changes once built,
/// so any thread may read it. A lookup gives null for an id that its table lacks.
class GameInfo {
 public:
  /// Gives the bytes of a file such as "ini/HeroInfo.ini"; none when it is missing.
  using FileReader = std::function<std::string(const std::string& path)>;

  /// The game's registry, built from its resources at the first call.
  static GameInfo* sharedInfo();
  /// Frees the registry and its records; the next sharedInfo reads the files again.
  static void purgeSharedInfo();
  static void replaceSharedInfo(std::unique_ptr<GameInfo> info);

  /// A registry of the caller's own. Building it and looking up records touch no shared state.
  explicit GameInfo(const FileReader& read);
  static std::unique_ptr<GameInfo> fromContentFolder(const std::string& folder);
  ~GameInfo();

  HeroInfo* getHeroInfo(int id) const;
  AddSpriteInfo* getAddSpriteInfo(int step) const;
  BuildingBaseInfo* getBuildingBaseInfo(int id) const;
  ItemInfo* getItemInfo(int id) const;
  EquipmentInfo* getEquipmentInfo(int id) const;
  TreasureInfo* getTreasureInfo(int id) const;
  SkillInfo* getSkillInfo(int id) const;
  AdditionalEffectInfo* getAdditionalEffectInfo(int id) const;
  FightGlobalStateInfo* getFightGlobalStateInfo(int id) const;
  FiveBattleInfo* getFiveBattleInfo(int id) const;
  BattleInfo* getBattleInfo(int id) const;
  BattleViewInfo* getBattleViewInfo(int id) const;
  BattleCityInfo* getBattleCityInfo(int id) const;
  BattleWordInfo* getBattleWordInfo(int id) const;
  AchievementInfo* getAchievementInfo(int id) const;
  AchievementAwardInfo* getAchievementAwardInfo(int id) const;
  PlayerGlobalInfo* getPlayerGlobalInfo(int id) const;
  LevelGrowUpInfo* getLevelGrowUpInfo(int level) const;
  PrestigeGrowUpInfo* getPrestigeGrowUpInfo(int rank) const;
  SoldierInfo* getSoldierInfo(SoldierType type, int rank) const;
  BuildingInfo* getBuildingInfo(int id, int level) const;
  /// An item, a piece of equipment or a treasure, by the kind digit of the id.
  BaseItemInfo* getBaseItemInfo(int id) const;
  SkyLevelInfo* getSkyLevelInfo(int level) const;
  /// No table describes players.
  engine::Object* getPlayerInfo(int /*n*/) const { return nullptr; }

  const Table<HeroInfo>& getHeroInfoList() const { return heroes_; }
  const Table<BuildingBaseInfo>& getBuildingBaseInfoList() const { return buildingKinds_; }
  const Table<ItemInfo>& getItemInfoList() const { return items_; }
  const Table<EquipmentInfo>& getEquipmentInfoList() const { return equipment_; }
  const Table<TreasureInfo>& getTreasureInfoList() const { return treasures_; }
  const Table<SkillInfo>& getSkillInfoList() const { return skills_; }
  const Table<AdditionalEffectInfo>& getAdditionalEffectInfoList() const { return additionalEffects_; }
  const Table<FightGlobalStateInfo>& getFightGlobalStateInfoList() const { return fightGlobalStates_; }
  const Table<BattleInfo>& getBattleInfoList() const { return battles_; }
  const Table<BattleCityInfo>& getBattleCityInfoList() const { return battleCities_; }
  const Table<AchievementInfo>& getAchievementInfoList() const { return achievements_; }
  const Table<PlayerGlobalInfo>& getPlayerGlobalInfoList() const { return playerGlobals_; }
  /// Keyed by "<id>_<level>".
  const Table<BuildingInfo, std::string>& getBuildingInfoList() const { return buildingLevels_; }

  const AchievementGroups& getAchievementMapRoad() const { return roadGroups_; }
  const AchievementGroups& getAchievementMapFight() const { return fightGroups_; }
  const std::vector<int>& getAchievementVecRoadId() const { return roadGroupIds_; }
  const std::vector<int>& getAchievementVecFightId() const { return fightGroupIds_; }

  kvo::KVOIniFile* getParameterFile() const;
  /// One number of a table of the parameter file; 0 when absent.
  int getParameter(const std::string& table, int index) const;

  /// The text for a result code of the game server, and for one of the service that `section`
  /// names. A code without a text gives the language file's common one.
  std::string getErrorTip(int code) const;
  std::string getServersTip(const std::string& section, int code) const;

 private:
  void loadErrorTips(const FileReader& read);
  void loadServerTips(const FileReader& read);
  void loadSoldiers(const FileReader& read);
  void loadBuildingLevels(const FileReader& read);
  void groupAchievement(AchievementInfo* achievement);
  void loadSkyLevels(const FileReader& read);

  engine::Retained<kvo::KVOIniFile> parameters_;
  Table<HeroInfo> heroes_;
  Table<AddSpriteInfo> spiritSteps_;
  Table<BuildingBaseInfo> buildingKinds_;
  Table<ItemInfo> items_;
  Table<EquipmentInfo> equipment_;
  Table<TreasureInfo> treasures_;
  Table<SkillInfo> skills_;
  Table<AdditionalEffectInfo> additionalEffects_;
  Table<FightGlobalStateInfo> fightGlobalStates_;
  Table<FiveBattleInfo> chapters_;
  Table<BattleInfo> battles_;
  Table<BattleViewInfo> battleViews_;
  Table<BattleCityInfo> battleCities_;
  Table<BattleWordInfo> dialogues_;
  Table<AchievementInfo> achievements_;
  Table<AchievementAwardInfo> achievementAwards_;
  Table<PlayerGlobalInfo> playerGlobals_;
  Table<LevelGrowUpInfo> levels_;
  Table<PrestigeGrowUpInfo> prestigeRanks_;
  Table<SoldierInfo, std::pair<SoldierType, int>> soldiers_;
  Table<BuildingInfo, std::string> buildingLevels_;
  Table<SkyLevelInfo> skyLevels_;
  AchievementGroups roadGroups_;
  AchievementGroups fightGroups_;
  std::vector<int> roadGroupIds_;
  std::vector<int> fightGroupIds_;
  std::map<int, std::string> errorTips_;
  std::map<std::string, std::vector<std::string>> serverTips_;
};

}  // namespace tolvar
