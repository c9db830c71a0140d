#pragma once

#include <string>
#include <vector>

#include "data/campaign_state.h"
#include "data/fight_enums.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "engine/base/geometry.h"

namespace tolvar {

/// The tags under which the campaign's screens lie on the running scene.
inline constexpr int kCampaignScreenTag = 499;
inline constexpr int kBattleMapTag = 500;

inline constexpr char kIntroducePreference[] = "IsNeedBattleIntroduce";

/// A chapter's id is a multiple of this, and its battles follow it.
inline constexpr int kChapterStep = 10000;
constexpr int chapterIdOfTab(int tab) { return (tab + 1) * kChapterStep; }

enum class StoryState { Idle = 1, Advancing = 2 };

/// What the campaign's screens leave for each other, and the rules of its progress. Main thread only.
class BattleModel3Object : public engine::Object {
 public:
  static BattleModel3Object* sharedHeroModel3Object();
  static void purgeHeroModel3Object();

  bool getHasUpdateBattleStateDict() const { return hasUpdateBattleStateDict_; }
  void setHasUpdateBattleStateDict(bool value) { hasUpdateBattleStateDict_ = value; }
  int getBattleProgress() const { return battleProgress_; }
  void setBattleProgress(int value) { battleProgress_ = value; }
  bool getIsFinishAllBattleCity() const { return isFinishAllBattleCity_; }
  void setIsFinishAllBattleCity(bool value) { isFinishAllBattleCity_ = value; }
  bool getIsPassLvToOpenNextBattle() const { return isPassLvToOpenNextBattle_; }
  void setIsPassLvToOpenNextBattle(bool value) { isPassLvToOpenNextBattle_ = value; }
  bool getIsFirstTimeEnterBattle() const { return isFirstTimeEnterBattle_; }
  void setIsFirstTimeEnterBattle(bool value) { isFirstTimeEnterBattle_ = value; }
  bool getIsBattleFinish() const { return isBattleFinish_; }
  void setIsBattleFinish(bool value) { isBattleFinish_ = value; }
  bool getIsWin() const { return isWin_; }
  void setIsWin(bool value) { isWin_ = value; }
  int getCompleteCityNum() const { return completeCityNum_; }
  void setCompleteCityNum(int value) { completeCityNum_ = value; }
  int getCurFiveCityIndex() const { return curFiveCityIndex_; }
  void setCurFiveCityIndex(int value) { curFiveCityIndex_ = value; }
  int getCurBattleID() const { return curBattleId_; }
  void setCurBattleID(int value) { curBattleId_ = value; }
  int getCurBattleCityID() const { return curBattleCityId_; }
  void setCurBattleCityID(int value) { curBattleCityId_ = value; }
  int getSelectedUuid() const { return selectedUuid_; }
  void setSelectedUuid(int value) { selectedUuid_ = value; }
  engine::Point getSlideLayerPos() const { return slideLayerPos_; }
  void setSlideLayerPos(engine::Point value) { slideLayerPos_ = value; }
  bool getIsNeedToUpdateHeroShowMsg() const { return isNeedToUpdateHeroShowMsg_; }
  void setIsNeedToUpdateHeroShowMsg(bool value) { isNeedToUpdateHeroShowMsg_ = value; }
  bool getIsNeedIntroduce() const { return isNeedIntroduce_; }
  void setIsNeedIntroduce(bool value) { isNeedIntroduce_ = value; }
  bool getIsNeedSkyTab() const { return isNeedSkyTab_; }
  void setIsNeedSkyTab(bool value) { isNeedSkyTab_ = value; }
  StoryState getDialogState() const { return dialogState_; }
  void setDialogState(StoryState value) { dialogState_ = value; }
  int getIndexWord() const { return indexWord_; }
  void setIndexWord(int value) { indexWord_ = value; }

  PlayerState* getPlayerState() const { return playerState_; }
  void setPlayerState(PlayerState* player) { playerState_ = player; }
  engine::Dictionary* getHeroList() const { return heroList_; }
  /// Ignores null. The keys are read anew even from the same dictionary, which requests refill in place.
  void setHeroList(engine::Dictionary* heroes);
  const std::vector<int>& getHeroListKey() const { return heroListKey_; }
  engine::Dictionary* getBattleStateDict() const { return battleStates_; }
  void setBattleStateDict(engine::Dictionary* battles) { battleStates_ = battles; }
  engine::Dictionary* getBattleCityStateDict() const { return cityStates_; }
  /// Ignores null.
  void setBattleCityStateDict(engine::Dictionary* cities);
  HeroState* getNPCHeroState() const { return npcHero_; }
  void setNPCHeroState(HeroState* hero) { npcHero_ = hero; }
  NPCState* getNPCState() const { return npc_; }
  void setNPCState(NPCState* npc) { npc_ = npc; }

  // Each is null when the server did not send it.
  HeroState* hero(int heroId) const;
  BattleState* battleState(int battleId) const;
  BattleCityState* cityState(int cityId) const;

  bool CheckIsFinishAllBattleCity() const;
  /// False at the end of the chapter, and for a battle that the tables lack.
  bool CheckIsPassLvToOpenNextBattle() const;

  static std::string changeEvaluateToABCDEF(int grade);
  static std::string changeEvaluateToABCEEFspriteName(int grade);
  /// The frame of a point of a battle's map: 0 is a road mark.
  static std::string getCityNameByCityIndex(int index);
  static std::string getBgNameByBgIndex(int index);
  /// From the tens digit of a soldier code.
  static SoldierType getSoldierType(int digit);

 private:
  bool hasUpdateBattleStateDict_ = false;
  int battleProgress_ = 0;
  bool isFinishAllBattleCity_ = false;
  bool isPassLvToOpenNextBattle_ = false;
  bool isFirstTimeEnterBattle_ = false;
  bool isBattleFinish_ = false;
  bool isWin_ = false;
  int completeCityNum_ = 0;
  int curFiveCityIndex_ = 0;
  int curBattleId_ = 0;
  int curBattleCityId_ = 0;
  int selectedUuid_ = -1;
  engine::Point slideLayerPos_;
  bool isNeedToUpdateHeroShowMsg_ = false;
  bool isNeedIntroduce_ = false;
  bool isNeedSkyTab_ = true;
  StoryState dialogState_ = StoryState::Idle;
  int indexWord_ = -1;
  engine::Retained<PlayerState> playerState_;
  engine::Retained<engine::Dictionary> heroList_;
  std::vector<int> heroListKey_;
  engine::Retained<engine::Dictionary> battleStates_;
  engine::Retained<engine::Dictionary> cityStates_;
  engine::Retained<HeroState> npcHero_;
  engine::Retained<NPCState> npc_;
};

inline BattleModel3Object& battleModel() { return *BattleModel3Object::sharedHeroModel3Object(); }

}  // namespace tolvar
