#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "engine/scene/node.h"

namespace tolvar {

/// The soldier kinds that a state's garrison holds: 1 heavy-armed infantry, 2 marksmen, 3 palace guards; 0 is an
/// empty cell.
namespace soldier_kind {
inline constexpr int kEmpty = 0;
inline constexpr int kInfantry = 1;
inline constexpr int kMarksman = 2;
inline constexpr int kPalaceGuard = 3;
inline constexpr int kCount = 3;

/// The language key of the kind's name, and the state record's keys of its count and price; empty for any other.
struct Keys {
  const char* name;
  const char* count;
  const char* price;
};
Keys keysOf(int kind);
}  // namespace soldier_kind

/// What the screens of the state conquest share: the states, the state being viewed, the heroes, the fight being
/// started, the soldiers bought on this visit and the flags by which one screen asks another to act. The screens
/// write it on the main thread only; the flags are atomic, since they are cheap to make so.
class AskTripodModel3Object : public engine::Object {
 public:
  // The accessors of the state being viewed, the fight and the flags.
  virtual int getSelectStateId() const { return selectStateId_; }
  virtual void setSelectStateId(int value) { selectStateId_ = value; }
  virtual int getSoldierNumber() const { return soldierNumber_; }
  virtual void setSoldierNumber(int value) { soldierNumber_ = value; }
  virtual engine::Array* getArrayBattlePhalanx() const { return arrayBattlePhalanx_.get(); }
  virtual void setArrayBattlePhalanx(engine::Array* value) { arrayBattlePhalanx_ = value; }
  virtual int getFightId() const { return fightId_; }
  virtual void setFightId(int value) { fightId_ = value; }
  virtual PlayerState* getPlayerState() const { return playerState_.get(); }
  virtual void setPlayerState(PlayerState* value) { playerState_ = value; }
  virtual engine::Dictionary* getDictPlayerGlobalStatus() const { return dictPlayerGlobalStatus_.get(); }
  virtual void setDictPlayerGlobalStatus(engine::Dictionary* value) { dictPlayerGlobalStatus_ = value; }
  virtual HeroState* getMyHeroState() const { return myHeroState_.get(); }
  virtual void setMyHeroState(HeroState* value) { myHeroState_ = value; }
  virtual engine::Array* getArrayMyPhalanx() const { return arrayMyPhalanx_.get(); }
  virtual void setArrayMyPhalanx(engine::Array* value) { arrayMyPhalanx_ = value; }
  virtual HeroState* getEnemyHeroState() const { return enemyHeroState_.get(); }
  virtual void setEnemyHeroState(HeroState* value) { enemyHeroState_ = value; }
  virtual engine::Array* getArrayEnemyPhalanx() const { return arrayEnemyPhalanx_.get(); }
  virtual void setArrayEnemyPhalanx(engine::Array* value) { arrayEnemyPhalanx_ = value; }
  virtual int getHeroComboRate() const { return heroComboRate_; }
  virtual void setHeroComboRate(int value) { heroComboRate_ = value; }
  virtual int getSoldierComboRate() const { return soldierComboRate_; }
  virtual void setSoldierComboRate(int value) { soldierComboRate_ = value; }
  virtual int getSelectedBuySoldierType() const { return selectedBuySoldierType_; }
  virtual void setSelectedBuySoldierType(int value) { selectedBuySoldierType_ = value; }
  virtual int getAddInfantryNumber() const { return addInfantryNumber_; }
  virtual void setAddInfantryNumber(int value) { addInfantryNumber_ = value; }
  virtual int getAddArcherNumber() const { return addArcherNumber_; }
  virtual void setAddArcherNumber(int value) { addArcherNumber_ = value; }
  virtual int getAddCavalryNumber() const { return addCavalryNumber_; }
  virtual void setAddCavalryNumber(int value) { addCavalryNumber_ = value; }
  virtual bool getIsNeedUpdateAskTripodmapLayer() const { return isNeedUpdateAskTripodmapLayer_; }
  virtual void setIsNeedUpdateAskTripodmapLayer(bool value) { isNeedUpdateAskTripodmapLayer_ = value; }
  virtual bool getIsNeedUpdateBuySoldierInfo() const { return isNeedUpdateBuySoldierInfo_; }
  virtual void setIsNeedUpdateBuySoldierInfo(bool value) { isNeedUpdateBuySoldierInfo_ = value; }
  virtual bool getIsChangeBattleArrayOK() const { return isChangeBattleArrayOK_; }
  virtual void setIsChangeBattleArrayOK(bool value) { isChangeBattleArrayOK_ = value; }
  virtual bool getIsChangeBattleArrayFaile() const { return isChangeBattleArrayFaile_; }
  virtual void setIsChangeBattleArrayFaile(bool value) { isChangeBattleArrayFaile_ = value; }

  void SetDictAllStateInfo(engine::Dictionary* states) { dictAllStateInfo_ = states; }
  engine::Dictionary* GetDictAllStateInfo() const { return dictAllStateInfo_.get(); }
  /// Also forgets the soldiers bought, even for the same record.
  void SetStateInfo(engine::Dictionary* record);
  engine::Dictionary* GetStateInfo() const { return stateInfo_.get(); }
  bool GetIsOccupyTheState() const { return isOccupyTheState_; }
  void SetIsOccupyTheState(bool value) { isOccupyTheState_ = value; }
  /// Reads the keys and counts the free heroes anew.
  void SetDictHeroList(engine::Dictionary* heroes);
  engine::Dictionary* GetDictHeroList() const { return dictHeroList_.get(); }
  const std::vector<int>& GetVectorHeroListKeys() const { return vectorHeroListKeys_; }
  int GetAvailableHeroNumber() const { return availableHeroNumber_; }
  bool IsTheHeroExist(int heroId) const;
  HeroState* hero(int heroId) const;
  int GetSelectedUuid() const { return selectedUuid_; }
  void SetSelectedUuid(int heroId) { selectedUuid_ = heroId; }
  bool GetIsNeedToUpdateMyHeroInfo() const { return isNeedToUpdateMyHeroInfo_; }
  void SetIsNeedToUpdateMyHeroInfo(bool value) { isNeedToUpdateMyHeroInfo_ = value; }

  /// Chooses the first free hero, or 0.
  int GetAvaiableHeroUuid();
  /// Chooses the hero who fought last if that one is free, else the first free one; with none the choice stays.
  int CaculateAndReturnSelectedUuid();
  /// The bought soldiers of a kind's code (14, 24 or 34); 0 for any other.
  int boughtOf(int code) const;
  void addBought(int code, int count);

  /// The quality border of the selected state's protecting hero; empty for an unknown quality.
  std::string GetShade() const;

  // Typed values of a reply's dictionary; empty when it is null, lacks the key or holds another kind there.
  static std::optional<int> GetIntValue(const engine::Dictionary* dictionary, const std::string& key);
  static std::optional<std::string> GetStringValue(const engine::Dictionary* dictionary, const std::string& key);

  // Each finds the child of that tag and acts only when it is of the kind named.
  static void SetLayerLabelStr(engine::Node* node, int tag, int number);
  static void SetLayerLabelStr(engine::Node* node, int tag, const std::string& text);
  static void SetLayerLabelVisible(engine::Node* node, int tag, bool visible);
  static void SetLayerBmfStr(engine::Node* node, int tag, int number);
  static void SetLayerBmfStr(engine::Node* node, int tag, const std::string& text);
  static void SetLayerBmfVisible(engine::Node* node, int tag, bool visible);
  static void SetLayerSpriteIcon(engine::Node* node, int tag, const std::string& frame);
  static void SetLayerSpriteVisible(engine::Node* node, int tag, bool visible);
  static void SetLayerMenuItemIcon(engine::Node* node, int menuTag, int itemTag, const std::string& frame);
  static void SetLayerMenuItemVisible(engine::Node* node, int menuTag, int itemTag, bool visible);
  static void SetLayerScale9SpriteVisible(engine::Node* node, int tag, bool visible);
  static void SetLayerSimpleTipDialog(engine::Node* node, int tag, const std::string& text);
  static void SetLayerSimpleTipDialog(engine::Node* node, int tag, int code);
  static void SetLayerLoadingBarVisible(engine::Node* node, int tag, bool visible);

 private:
  int selectStateId_ = 0;
  int soldierNumber_ = 0;
  engine::Retained<engine::Array> arrayBattlePhalanx_;
  int fightId_ = 0;
  engine::Retained<PlayerState> playerState_;
  engine::Retained<engine::Dictionary> dictPlayerGlobalStatus_;
  engine::Retained<HeroState> myHeroState_;
  engine::Retained<engine::Array> arrayMyPhalanx_;
  engine::Retained<HeroState> enemyHeroState_;
  engine::Retained<engine::Array> arrayEnemyPhalanx_;
  int heroComboRate_ = 0;
  int soldierComboRate_ = 0;
  int selectedBuySoldierType_ = 0;
  int addInfantryNumber_ = 0;
  int addArcherNumber_ = 0;
  int addCavalryNumber_ = 0;
  std::atomic<bool> isNeedUpdateAskTripodmapLayer_ = false;
  std::atomic<bool> isNeedUpdateBuySoldierInfo_ = false;
  std::atomic<bool> isChangeBattleArrayOK_ = false;
  std::atomic<bool> isChangeBattleArrayFaile_ = false;
  engine::Retained<engine::Dictionary> dictAllStateInfo_;
  engine::Retained<engine::Dictionary> stateInfo_;
  bool isOccupyTheState_ = false;
  engine::Retained<engine::Dictionary> dictHeroList_;
  std::vector<int> vectorHeroListKeys_;
  int availableHeroNumber_ = 0;
  int selectedUuid_ = 0;
  std::atomic<bool> isNeedToUpdateMyHeroInfo_ = false;
};

/// The one model, made on first use and never freed.
AskTripodModel3Object* SharedAskTripodModel3Object();
inline AskTripodModel3Object& conquestModel() { return *SharedAskTripodModel3Object(); }

/// 14, 24 and 34 give 1, 2 and 3; any other code 0.
int TranslateTypeToIndex(int code);
/// The reverse; any other kind 0.
int TranslateIndexToType(int kind);

}  // namespace tolvar
