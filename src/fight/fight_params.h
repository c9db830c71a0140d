/*
 * Holds the settings of one fight together with its result, as plain values behind getters and
 * setters. `initWithParams` sets the main part at once, and the setters add or replace the rest.
 * `FightState` reads the type, the effect and the player state from here. No setter checks its
 * value or touches another field, so keeping them consistent is up to the caller.
 */
#pragma once

#include <string>

#include "data/fight_enums.h"
#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "engine/base/object.h"

namespace tolvar {

/// Describes a fight before it starts, and carries its outcome back to the screen that started it.
class FightParams : public engine::Object {
 public:
  /// The values of `getResult`.
  static constexpr int kUndecided = -1;
  // Compare with these names and do not use the result as a condition: `kUndecided` is -1, which
  // would count as true just like `kWon`.
  static constexpr int kLost = 0;
  static constexpr int kWon = 1;

  // Has to be called on an object that exists already; the defaults below apply until then.
  bool initWithParams(FightType fightType, PlayerState* playerState, engine::Dictionary* playerGlobalState,
                      HeroState* myHeroState, engine::Array* vecMyHeroSkillStateList, engine::Array* myPhalanxes,
                      const std::string& enemyName, HeroState* enemyHeroState,
                      engine::Array* vecEnemyHeroSkillStateList, engine::Array* enemyPhalanxes, int aiHeroComboRate,
                      int aiSoldierComboRate);

  // Decides the defence's bonus in `FightState`: `Player` takes it from `getEffect`, `Conquest`
  // works it out from the defending hero's strength, and other types give none.
  FightType getFightType() const { return fightType_; }
  void setFightType(FightType value) { fightType_ = value; }
  int getFightUuid() const { return fightUuid_; }
  void setFightUuid(int value) { fightUuid_ = value; }
  /// The defender's side-wide bonus when a player's city is attacked to occupy it.
  int getEffect() const { return effect_; }
  // Read when the fight is created, so a later change has no influence on a fight that is already
  // set up.
  void setEffect(int value) { effect_ = value; }
  int getCityId() const { return cityId_; }
  void setCityId(int value) { cityId_ = value; }
  const std::string& getBattleTmx() const { return battleTmx_; }
  void setBattleTmx(const std::string& text) { battleTmx_ = text; }
  // May be null, in which case `FightState::getPlayerId` answers 0. Like the other object getters
  // it lends the pointer without passing on ownership; a caller that keeps it beyond the next set
  // must retain it.
  PlayerState* getPlayerState() const { return playerState_.get(); }
  void setPlayerState(PlayerState* value) { playerState_ = value; }
  engine::Dictionary* getPlayerGlobalState() const { return playerGlobalState_.get(); }
  void setPlayerGlobalState(engine::Dictionary* value) { playerGlobalState_ = value; }
  HeroState* getMyHeroState() const { return myHeroState_.get(); }
  void setMyHeroState(HeroState* value) { myHeroState_ = value; }
  engine::Array* getVecMyHeroSkillStateList() const { return vecMyHeroSkillStateList_.get(); }
  void setVecMyHeroSkillStateList(engine::Array* value) { vecMyHeroSkillStateList_ = value; }
  /// One `SoldierPhalanxState` per formation cell.
  engine::Array* getVecMyPhanalxList() const { return vecMyPhanalxList_.get(); }
  void setVecMyPhanalxList(engine::Array* value) { vecMyPhanalxList_ = value; }
  const std::string& getEnemyName() const { return enemyName_; }
  void setEnemyName(const std::string& text) { enemyName_ = text; }
  const std::string& getEnemyHeroName() const { return enemyHeroName_; }
  void setEnemyHeroName(const std::string& text) { enemyHeroName_ = text; }
  HeroState* getEnemyHeroState() const { return enemyHeroState_.get(); }
  void setEnemyHeroState(HeroState* value) { enemyHeroState_ = value; }
  engine::Array* getvecEnemyHeroSkillStateList() const { return vecEnemyHeroSkillStateList_.get(); }
  void setvecEnemyHeroSkillStateList(engine::Array* value) { vecEnemyHeroSkillStateList_ = value; }
  engine::Array* getVecEnemyPhanalxList() const { return vecEnemyPhanalxList_.get(); }
  void setVecEnemyPhanalxList(engine::Array* value) { vecEnemyPhanalxList_ = value; }
  // Independent of the result: setting one leaves the other as it was.
  bool getIsFinished() const { return isFinished_; }
  void setIsFinished(bool value) { isFinished_ = value; }
  int getResult() const { return result_; }
  void setResult(int value) { result_ = value; }
  const std::string& getRankBattleToken() const { return rankBattleToken_; }
  void setRankBattleToken(const std::string& text) { rankBattleToken_ = text; }
  const std::string& getWinWords() const { return winWords_; }
  void setWinWords(const std::string& text) { winWords_ = text; }
  const std::string& getFailWords() const { return failWords_; }
  void setFailWords(const std::string& text) { failWords_ = text; }
  bool getIsShowTutorial() const { return isShowTutorial_; }
  void setIsShowTutorial(bool value) { isShowTutorial_ = value; }
  const std::string& getMyHeroName() const { return myHeroName_; }
  void setMyHeroName(const std::string& text) { myHeroName_ = text; }
  /// The percent chances that a defending fighter strikes again at once.
  int getAIHeroComboRate() const { return aiHeroComboRate_; }
  // 25 stands for a chance of 25 in 100; the value is stored without a range check.
  void setAIHeroComboRate(int value) { aiHeroComboRate_ = value; }
  int getAISoldierComboRate() const { return aiSoldierComboRate_; }
  void setAISoldierComboRate(int value) { aiSoldierComboRate_ = value; }
  int getSkyLevel() const { return skyLevel_; }
  void setSkyLevel(int value) { skyLevel_ = value; }

 private:
  FightType fightType_ = FightType::Test;
  int fightUuid_ = 0;
  int effect_ = 0;
  int cityId_ = 0;
  std::string battleTmx_;
  // These references keep the objects alive as long as the params live, whatever the caller does
  // with its own.
  engine::Retained<PlayerState> playerState_;
  engine::Retained<engine::Dictionary> playerGlobalState_;
  engine::Retained<HeroState> myHeroState_;
  engine::Retained<engine::Array> vecMyHeroSkillStateList_;
  engine::Retained<engine::Array> vecMyPhanalxList_;
  std::string enemyName_;
  std::string enemyHeroName_;
  engine::Retained<HeroState> enemyHeroState_;
  engine::Retained<engine::Array> vecEnemyHeroSkillStateList_;
  engine::Retained<engine::Array> vecEnemyPhanalxList_;
  bool isFinished_ = false;
  // Starts as undecided, so a fight that was left early cannot be mistaken for a lost one, which
  // is 0.
  int result_ = kUndecided;
  std::string rankBattleToken_;
  std::string winWords_;
  std::string failWords_;
  bool isShowTutorial_ = false;
  std::string myHeroName_;
  int aiHeroComboRate_ = 0;
  int aiSoldierComboRate_ = 0;
  int skyLevel_ = 0;
};

}  // namespace tolvar
