#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/hero_state.h"
#include "data/player_state.h"
#include "engine/base/array.h"
#include "net/request_types.h"
#include "screens/common/heroes/formation_look.h"
#include "screens/common/kit/reply_slot.h"

namespace tolvar {

class SkillInfo;

/// What the training dialog can raise. The server numbers these differently: see `SpiritType`.
enum class SpiritIncreaseType : int { Vit = 1, Lead = 2, Str = 3, Int = 4, Sp = 5, Phalanx = 6 };

/// What the hero screens share: the heroes in a fixed order with the one being looked at, their formations, the
/// training counters, the choices of skill books, and flags by which one screen asks another to redraw. The containers
/// are the request layer's own, and formations and free soldiers are edited in place until they are saved.
class HeroModel3Object : public engine::Object {
 public:
  // The answers of increaseParamBySprite.
  static constexpr int kTrainingStarted = 1;
  static constexpr int kTrainingRefused = 0;
  static constexpr int kNoSuchTraining = -1;

  static HeroModel3Object* sharedHeroModel3Object();

  // Filled by the hero screen, in this order.
  void setHeroList(engine::Dictionary* heroes);
  void setSoldierCount(SoldierCounts* soldiers) { soldierCount_ = soldiers ? soldiers : &noSoldiers_; }
  void setPlayerState(PlayerState* player) { playerState_ = player; }
  void setHeroPhalanx(PhalanxMap* formations);
  engine::Dictionary* getHeroList() const { return heroList_; }
  SoldierCounts* getSoldierCount() const { return soldierCount_; }
  PlayerState* getPlayerState() const { return playerState_; }
  PhalanxMap* getHeroPhalanx() const { return heroPhalanx_; }
  void setHeroListKeys(std::vector<int> keys) { heroListKeys_ = std::move(keys); }
  std::vector<int> getHeroListKeys() const { return heroListKeys_; }

  // The current hero.
  int getTotalHeroNum() const { return static_cast<int>(heroListKeys_.size()); }
  int getCurrentHeroNum() const { return currentHeroNum_; }
  void setCurrentHeroNum(int number) { currentHeroNum_ = number; }
  int getPreOneHeroNum() const { return heroNumAfter(-1); }
  int getNextOneHeroNum() const { return heroNumAfter(1); }
  int setCurrentHeroStateToPreOne() { return currentHeroNum_ = getPreOneHeroNum(); }
  int setCurrentHeroStateToNextOne() { return currentHeroNum_ = getNextOneHeroNum(); }
  /// 0 without a hero.
  int getCurrentHeroUuid() const;
  /// Null without a hero. A reload replaces the record, so do not keep it.
  HeroState* getCurrentHeroState() const;
  /// The same for showing: a blank hero when there is none.
  const HeroState& hero() const;
  const HeroInfo* getCurrentHeroInfo() const { return hero().getInfo(); }
  const std::string& getCurrentHeroName() const { return hero().getName(); }
  /// The skill in slot 0 to 3; 0 for an empty slot, and for one that the server did not list.
  int getCurrentHeroSkillId(int slot) const;
  bool couldBeDeleteCurrentHero() const { return getCurrentHeroState() && hero().getState() == hero_state::kFree; }
  /// After the request layer has dropped a dismissed hero from the dictionary.
  void removeCurrentHero() { setHeroList(heroList_); }

  // Spirit training: the steps that the current hero has taken in each attribute, as the server counts them.
  virtual int getVit_Add_Num() const { return vitAddNum_; }
  virtual void setVit_Add_Num(int steps) { vitAddNum_ = steps; }
  virtual int getLead_Add_Num() const { return leadAddNum_; }
  virtual void setLead_Add_Num(int steps) { leadAddNum_ = steps; }
  virtual int getStr_Add_Num() const { return strAddNum_; }
  virtual void setStr_Add_Num(int steps) { strAddNum_ = steps; }
  virtual int getInt_Add_Num() const { return intAddNum_; }
  virtual void setInt_Add_Num(int steps) { intAddNum_ = steps; }
  virtual int getSp_Add_Num() const { return spAddNum_; }
  virtual void setSp_Add_Num(int steps) { spAddNum_ = steps; }

  int getCurrentSpirit() const { return playerState_ ? playerState_->getSpirit() : 0; }
  // The cost of each attribute's next step.
  int getCurrentHeroVitNextStepNeedSpirit() const { return spiritStepCost(getVit_Add_Num()); }
  int getCurrentHeroLeadNextStepNeedSpirit() const { return spiritStepCost(getLead_Add_Num()); }
  int getCurrentHeroStrNextStepNeedSpirit() const { return spiritStepCost(getStr_Add_Num()); }
  int getCurrentHeroIntNextStepNeedSpirit() const { return spiritStepCost(getInt_Add_Num()); }
  int getCurrentHeroSpNextStepNeedSpirit() const { return spiritStepCost(getSp_Add_Num()); }
  int getCurrentHeroPhalanxcountmaxNextStepNeedSpirit() const;
  int getNextStepNeedSpirit(SpiritIncreaseType type) const;
  int getCurrentHeroPhalanxcountmax() const { return hero().getPhalanxCountMax(); }
  int increaseParamBySprite(SpiritIncreaseType type);
  void AddSpiritToParamCallback(int result, int requestType);
  void AddSpiritToPhalanxCallback(int result);
  /// Takes in the training replies that have come; several steps may be under way at once. For a screen's frame.
  void applyTrainingResults();
  bool getPhalanxRequestPending() const { return phalanxRequestPending_; }

  // What the training dialog and the attribute panel show: values with equipment, and the values and costs of the
  // next step, as text.
  std::string getCurrentSpiritString() const { return std::to_string(getCurrentSpirit()); }
  std::string getCurrentHeroVit() const { return std::to_string(hero().getTotalVit()); }
  std::string getCurrentHeroLead() const { return std::to_string(hero().getTotalLead()); }
  std::string getCurrentHeroStr() const { return std::to_string(hero().getTotalStr()); }
  std::string getCurrentHeroInt() const { return std::to_string(hero().getTotalInt()); }
  std::string getCurrentHeroSp() const { return std::to_string(hero().getSp()); }
  std::string getCurrentHeroNextVit() const { return std::to_string(hero().getTotalVit() + 1); }
  std::string getCurrentHeroNextLead() const { return std::to_string(hero().getTotalLead() + 1); }
  std::string getCurrentHeroNextStr() const { return std::to_string(hero().getTotalStr() + 1); }
  std::string getCurrentHeroNextInt() const { return std::to_string(hero().getTotalInt() + 1); }
  std::string getCurrentHeroNextSp() const { return std::to_string(hero().getSp() + 1); }
  std::string getCurrentHeroCONNextStepNeedSpiritString() const;
  std::string getCurrentHeroLeadNextStepNeedSpiritString() const;
  std::string getCurrentHeroStrNextStepNeedSpiritString() const;
  std::string getCurrentIntLeadNextStepNeedSpiritString() const;
  std::string getCurrentHeroSpNextStepNeedSpiritString() const;
  std::string getCurrentHeroPhalanxcountmaxNextStepNeedSpiritString() const;
  std::string getCurrentHeroPhalanxcountmaxString() const { return std::to_string(getCurrentHeroPhalanxcountmax()); }
  /// One row of the training dialog: the value, the next value and the next step's cost.
  struct TrainingTexts {
    std::string value;
    std::string nextValue;
    std::string cost;
  };
  TrainingTexts getTrainingTexts(SpiritIncreaseType type) const;

  // The current hero's formation. A hero without one has an empty one.
  HeroFormation& getCurrentHeroPhalanx() const { return (*heroPhalanx_)[getCurrentHeroUuid()]; }
  int getCurrentHeroPhalanxNPlaceType(int cell) const { return getCurrentHeroPhalanx().at(cell).first; }
  int getCurrentHeroPhalanxNPlaceNum(int cell) const { return getCurrentHeroPhalanx().at(cell).second; }
  /// The nine codes and the nine counts in cell order, which a save sends; each refills its list.
  const std::vector<int>& getCurrentHeroPhalanxType();
  const std::vector<int>& getCurrentHeroPhalanxNum();
  const std::vector<int>& getPhalanxTypeList() const { return phalanxTypeList_; }
  const std::vector<int>& getPhalanxNumList() const { return phalanxNumList_; }
  int getCurrentHeroPlacedSoldiers() const;
  int getCurrentEditPhalanxIndex() const { return currentEditPhalanxIndex_; }
  void setCurrentEditPhalanxIndex(int cell) { currentEditPhalanxIndex_ = cell; }
  int getCurrentEditPhalanxType() const { return getCurrentHeroPhalanxNPlaceType(currentEditPhalanxIndex_); }
  int getCurrentEditPhalanxNum() const { return getCurrentHeroPhalanxNPlaceNum(currentEditPhalanxIndex_); }
  /// The free soldiers of a code.
  int getSoldierNum(int code) const { return (*soldierCount_)[code]; }
  // These add to the free soldiers and leave the cells as they are: the edit cell's soldiers, and all of a hero's.
  void returnSoldierToSoldierCount() { returnSoldiers(getCurrentHeroPhalanx().at(currentEditPhalanxIndex_)); }
  void returnHeroSoldierToSoldierCount(int heroUuid);
  void returnCurrentHeroSoldierToSoldierCount() { returnHeroSoldierToSoldierCount(getCurrentHeroUuid()); }
  /// Fills the edit cell from the free soldiers.
  void updateCurrentHeroPhalanx(int code, int count);
  /// The occupied cells.
  int getAlreadyEditPhalanxNum() { return alreadyEditPhalanxNum_[getCurrentHeroUuid()]; }
  std::string getAlreadyEditPhalanxNumString() { return std::to_string(getAlreadyEditPhalanxNum()); }
  std::string getCurrentEditPhalanxNumString() const { return std::to_string(getCurrentEditPhalanxNum()); }
  std::string getCurrentHeroPhalanxNPlaceNumString(int cell) const;
  std::string getSoldierNumString(int code) const { return std::to_string(getSoldierNum(code)); }
  // The figures of a soldier of a type and rank, as text; 0 for one that the tables lack.
  static const SoldierInfo* getSoldierInfo(int type, int rank);
  static std::string getSoldierInfo_HP(int type, int rank);
  static std::string getSoldierInfo_Atk(int type, int rank);
  static std::string getSoldierInfo_Def(int type, int rank);
  void increaseAlreadyEditPhalanxNum() { ++alreadyEditPhalanxNum_[getCurrentHeroUuid()]; }
  void deIncreaseAlreadyEditPhalanxNum() { --alreadyEditPhalanxNum_[getCurrentHeroUuid()]; }
  int getCurrentSelectedSoldierType() const { return currentSelectedSoldierType_; }
  void setCurrentSelectedSoldierType(int code) { currentSelectedSoldierType_ = code; }
  bool getHasSelectedSoldier() const { return hasSelectedSoldier_; }
  void setHasSelectedSoldier(bool selected) { hasSelectedSoldier_ = selected; }
  /// Whether a save is due.
  bool getHasEditingThePhalanx() const { return hasEditingThePhalanx_; }
  void setHasEditingThePhalanx(bool edited) { hasEditingThePhalanx_ = edited; }

  // How a cell looks.
  static int getSoldierTypeInt(int type) { return drawnSoldierType(type); }
  std::string getCurrentHeroPhalanxNPlaceShade(int cell) const;
  std::string getCurrentHeroPhalanxNPlacePicture(int cell) const;
  std::string getCurrentHeroPhalanxNPlaceSoldierName(int cell) const;
  engine::Color3 getCurrentHeroPhalanxNPlaceSoldierColor(int cell) const;

  // Skill books.
  void setMapTreasureList(engine::Dictionary* treasures);
  engine::Dictionary* getMapTreasureList() const { return mapTreasureList_; }
  engine::Array* getActiveSkillBookArray() const { return activeSkillBookArray_; }
  engine::Array* getPassiveSkillBookArray() const { return passiveSkillBookArray_; }
  engine::Array* getSkillBookArray() const { return skillBookArray_; }
  /// The stacks that the choices have not used up, and how many books are left in each.
  engine::Array* getSkillBookArrayCopy() const { return skillBookArrayCopy_; }
  const std::map<int, int>& getMapSkillBookNum() const { return mapSkillBookNum_; }
  void removeObjectFromSkillBookArrayCopy(const engine::Object* book) { skillBookArrayCopy_->remove(book); }
  /// Answers what is left.
  int decreaseMapSkillBookNum(int bookUuid) { return --mapSkillBookNum_[bookUuid]; }
  void pushSkillBookData(int slot, int bookUuid) { skillBookData_.emplace_back(slot, bookUuid); }
  /// Every choice so far: "slot,book,slot,book".
  std::string getSkillBookData() const;
  /// The book last chosen for each of the slots 1 to 4.
  std::map<int, int> getChosenBooks() const;
  /// Undoes the choices.
  void resetData();
  static std::string RankToRankStr(int rank);
  static std::string GetSkillAttribute(const SkillInfo& skill);
  /// The slot, 1 to 4, whose introduction the hero screen shows; 0 for none.
  virtual int getClickButtonIndex() const { return clickButtonIndex_; }
  virtual void setClickButtonIndex(int slot) { clickButtonIndex_ = slot; }

  // Requests to redraw, each read and cleared by the screen that draws that part: the attribute panel reads the first,
  // the training dialog the second, the hero screen the rest.
  bool getIsNeedUpdateHero() const { return isNeedUpdateHero_; }
  void setIsNeedUpdateHero(bool needed) { isNeedUpdateHero_ = needed; }
  bool getIsNeedUpdateExerciseDialog() const { return isNeedUpdateExerciseDialog_; }
  void setIsNeedUpdateExerciseDialog(bool needed) { isNeedUpdateExerciseDialog_ = needed; }
  bool getIsNeedUpdateCurHeroIndex() const { return isNeedUpdateCurHeroIndex_; }
  void setIsNeedUpdateCurHeroIndex(bool needed) { isNeedUpdateCurHeroIndex_ = needed; }
  bool getIsNeedUpdatePhalanxNum() const { return isNeedUpdatePhalanxNum_; }
  void setIsNeedUpdatePhalanxNum(bool needed) { isNeedUpdatePhalanxNum_ = needed; }
  bool getIsNeedUpdateMaxPhalanxNum() const { return isNeedUpdateMaxPhalanxNum_; }
  void setIsNeedUpdateMaxPhalanxNum(bool needed) { isNeedUpdateMaxPhalanxNum_ = needed; }
  bool getIsNeedUpdateHeroPhalanx() const { return isNeedUpdateHeroPhalanx_; }
  void setIsNeedUpdateHeroPhalanx(bool needed) { isNeedUpdateHeroPhalanx_ = needed; }
  bool getIsNeedUpdatePhalanxText() const { return isNeedUpdatePhalanxText_; }
  void setIsNeedUpdatePhalanxText(bool needed) { isNeedUpdatePhalanxText_ = needed; }
  bool getIsNeedUpdateSkill() const { return isNeedUpdateSkill_; }
  void setIsNeedUpdateSkill(bool needed) { isNeedUpdateSkill_ = needed; }
  bool getIsNeedUpdateNewPlayer() const { return isNeedUpdateNewPlayer_; }
  void setIsNeedUpdateNewPlayer(bool needed) { isNeedUpdateNewPlayer_ = needed; }
  /// Reads a refresh flag through its accessors and clears it: `takeFlag(&M::getIsNeedUpdateHero,
  /// &M::setIsNeedUpdateHero)`.
  bool takeFlag(bool (HeroModel3Object::*get)() const, void (HeroModel3Object::*set)(bool)) {
    const bool needed = (this->*get)();
    (this->*set)(false);
    return needed;
  }
  /// Sets the flags of everything that shows the current hero.
  void redrawCurrentHero();

 private:
  int heroNumAfter(int step) const;
  /// The cost of the step after `counter` steps.
  static int spiritStepCost(int counter);
  void returnSoldiers(const HeroFormation::value_type& cell);
  const SoldierInfo* namedSoldier(int cell) const;

  engine::Retained<engine::Dictionary> heroList_;
  std::vector<int> heroListKeys_;
  int currentHeroNum_ = 0;
  engine::Retained<PlayerState> playerState_;

  int vitAddNum_ = 0;
  int leadAddNum_ = 0;
  int strAddNum_ = 0;
  int intAddNum_ = 0;
  int spAddNum_ = 0;
  ReplySlot trainingResults_;
  bool phalanxRequestPending_ = false;

  SoldierCounts noSoldiers_;
  PhalanxMap noFormations_;
  SoldierCounts* soldierCount_ = &noSoldiers_;
  PhalanxMap* heroPhalanx_ = &noFormations_;
  std::map<int, int> alreadyEditPhalanxNum_;
  std::vector<int> phalanxTypeList_;
  std::vector<int> phalanxNumList_;
  int currentEditPhalanxIndex_ = 0;
  int currentSelectedSoldierType_ = 0;
  bool hasSelectedSoldier_ = false;
  bool hasEditingThePhalanx_ = false;

  engine::Retained<engine::Dictionary> mapTreasureList_;
  engine::Retained<engine::Array> activeSkillBookArray_ = engine::makeRetained<engine::Array>();
  engine::Retained<engine::Array> passiveSkillBookArray_ = engine::makeRetained<engine::Array>();
  engine::Retained<engine::Array> skillBookArray_ = engine::makeRetained<engine::Array>();
  engine::Retained<engine::Array> skillBookArrayCopy_ = engine::makeRetained<engine::Array>();
  std::map<int, int> mapSkillBookNum_;
  std::vector<std::pair<int, int>> skillBookData_;
  int clickButtonIndex_ = 0;

  bool isNeedUpdateHero_ = false;
  bool isNeedUpdateExerciseDialog_ = false;
  bool isNeedUpdateCurHeroIndex_ = false;
  bool isNeedUpdatePhalanxNum_ = false;
  bool isNeedUpdateMaxPhalanxNum_ = false;
  bool isNeedUpdateHeroPhalanx_ = false;
  bool isNeedUpdatePhalanxText_ = false;
  bool isNeedUpdateSkill_ = false;
  bool isNeedUpdateNewPlayer_ = false;
};

inline HeroModel3Object& heroModel() { return *HeroModel3Object::sharedHeroModel3Object(); }

/// Reads a flag and clears it.
inline bool take(bool& flag) { return std::exchange(flag, false); }

}  // namespace tolvar
