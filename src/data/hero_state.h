/*
 * Holds the changing state of one hero and derives its combat values from it. The numbers arrive
 * through initWithParams or the setters, and the getters below them compute on demand, so nothing
 * derived has to be refreshed. Three sources are combined: the hero's own attributes, the bonuses
 * of its equipment, and the static record that id_ selects in GameInfo. quality_ is not among the
 * arguments of initWithParams, so it has to be set separately before the base and growth values
 * are read.
 */
#pragma once

#include <string>
#include <vector>

#include "data/hero_info.h"
#include "data/item_state.h"
#include "data/or_empty.h"
#include "data/rules/hero_rules.h"
#include "engine/base/dictionary.h"
#include "engine/base/object.h"

namespace tolvar {

/// The values of HeroState::getState.
namespace hero_state {
// Aliases of the constants in the hero rules, so that both use one set of state numbers.
inline constexpr int kFree = rules::kHeroFree;
inline constexpr int kDefending = rules::kHeroDefending;
inline constexpr int kAtArmyFlag = rules::kHeroAtArmyFlag;
inline constexpr int kInConquest = rules::kHeroHoldingState;
}  // namespace hero_state

/// One hero as the server reports it, with the values that follow from those numbers.
class HeroState : public engine::Object {
 public:
  // Starts with an empty dictionary, so getMapEquipmentState is not null before initWithParams has
  // run.
  HeroState();

  /// An hp of 0 stands for full health.
  bool initWithParams(int uuid, int id, int lv, int exp, int hp, int sp, int str, int intelligence, int vit, int lead,
                      int phalanxCountMax, int state, int soldierCount, const std::vector<int>& vecSkillId,
                      engine::Dictionary* equipment, bool rangedEquipped, int equipmentStr, int equipmentInt,
                      int equipmentVit, int equipmentLead, int equipmentAtkd, int equipmentInjure, int equipmentDef,
                      int equipmentSpr, int equipmentHp, int equipmentSpd);

  int getUuid() const { return uuid_; }
  int getId() const { return id_; }
  int getLv() const { return lv_; }
  int getExp() const { return exp_; }
  int getHp() const { return hp_; }
  int getSp() const { return sp_; }
  int getStr() const { return str_; }
  int getInt() const { return int_; }
  int getVit() const { return vit_; }
  int getLead() const { return lead_; }
  int getPhalanxCountMax() const { return phalanxCountMax_; }
  int getState() const { return state_; }
  int getSoldierCount() const { return soldierCount_; }
  const std::vector<int>& getVecSkillId() const { return vecSkillId_; }
  int getFighting() const { return fighting_; }
  int getRank() const { return rank_; }
  int getPureSpiritCount() const { return pureSpiritCount_; }
  int getQuality() const { return quality_; }
  int getEquipmentStr() const { return equipmentStr_; }
  int getEquipmentInt() const { return equipmentInt_; }
  int getEquipmentVit() const { return equipmentVit_; }
  int getEquipmentLead() const { return equipmentLead_; }
  int getEquipmentAtkd() const { return equipmentAtkd_; }
  int getEquipmentInjure() const { return equipmentInjure_; }
  int getEquipmentDef() const { return equipmentDef_; }
  int getEquipmentSpr() const { return equipmentSpr_; }
  int getEquipmentHp() const { return equipmentHp_; }
  int getEquipmentSpd() const { return equipmentSpd_; }

  // The setters store what they get, without a range check, and adjust no other field. After
  // setLv, for example, getHpMax follows at its next call, but hp_ stays as it was.
  void setUuid(int value) { uuid_ = value; }
  void setId(int value) { id_ = value; }
  void setLv(int value) { lv_ = value; }
  void setExp(int value) { exp_ = value; }
  // Unlike in initWithParams, a 0 here is stored as 0 and does not mean full health.
  void setHp(int value) { hp_ = value; }
  void setSp(int value) { sp_ = value; }
  void setStr(int value) { str_ = value; }
  void setInt(int value) { int_ = value; }
  void setVit(int value) { vit_ = value; }
  void setLead(int value) { lead_ = value; }
  void setPhalanxCountMax(int value) { phalanxCountMax_ = value; }
  void setState(int value) { state_ = value; }
  void setSoldierCount(int value) { soldierCount_ = value; }
  void setVecSkillId(const std::vector<int>& value) { vecSkillId_ = value; }
  void setFighting(int value) { fighting_ = value; }
  void setRank(int value) { rank_ = value; }
  void setPureSpiritCount(int value) { pureSpiritCount_ = value; }
  void setQuality(int value) { quality_ = value; }
  // A value above 0 replaces the computed maximum in getHpMax, and 0 or less brings the computed
  // one back. hp_ is not changed to fit.
  void setHpMaxOverride(int value) { hpMaxOverride_ = value; }
  void setRangedEquipped(bool value) { rangedEquipped_ = value; }
  void setEquipmentStr(int value) { equipmentStr_ = value; }
  void setEquipmentInt(int value) { equipmentInt_ = value; }
  void setEquipmentVit(int value) { equipmentVit_ = value; }
  void setEquipmentLead(int value) { equipmentLead_ = value; }
  void setEquipmentAtkd(int value) { equipmentAtkd_ = value; }
  void setEquipmentInjure(int value) { equipmentInjure_ = value; }
  void setEquipmentDef(int value) { equipmentDef_ = value; }
  void setEquipmentSpr(int value) { equipmentSpr_ = value; }
  void setEquipmentHp(int value) { equipmentHp_ = value; }
  void setEquipmentSpd(int value) { equipmentSpd_ = value; }

  /// The worn pieces by equipment type. Null when the hero was initialised without any.
  engine::Dictionary* getMapEquipmentState() const { return equipment_.get(); }
  // Takes one of the equipment_type numbers, such as kWeapon. Null when the hero has no
  // dictionary, so callers test the result as isRanged does.
  EquipmentState* getWornEquipment(int equipmentType) const;
  /// Decided by the worn weapon's static record alone.
  bool isRanged() const;

  // The four totals join the hero's own attribute with its equipment bonus. The combat values
  // below start from these, not from the bare attributes.
  int getTotalStr() const { return plus(str_, equipmentStr_); }
  int getTotalInt() const { return plus(int_, equipmentInt_); }
  int getTotalVit() const { return plus(vit_, equipmentVit_); }
  int getTotalLead() const { return plus(lead_, equipmentLead_); }
  int getHpMax() const;
  // The factor 2.0 makes the sum a double, so it cannot overflow an int before saturated converts
  // it. A total strength of 150 at level 10 gives 150 + 20 = 170.
  int getAtk() const { return saturated(getTotalStr() + lv_ * 2.0); }
  // Vitality counts three times and the level twice: a total of 100 at level 10 with an equipment
  // defence of 15 gives 300 + 20 + 15 = 335.
  int getDef() const { return saturated(getTotalVit() * 3.0 + lv_ * 2.0 + equipmentDef_); }
  int getSoldierCountMax() const { return rules::heroSoldierCapacity(getTotalLead(), lv_); }
  int getAtkd() const { return equipmentAtkd_; }
  // The static part is 5000 for every known hero type, so only the equipment makes a difference
  // between heroes. The same holds for getSpd, with 200.
  int getSpr() const { return plus(orEmpty(getInfo(), &HeroInfo::getSpr), equipmentSpr_); }
  int getSpd() const { return plus(orEmpty(getInfo(), &HeroInfo::getSpd), equipmentSpd_); }

  // Follows the current quality of this hero, and so do the colour and the shade. getBaseRarity
  // instead uses the quality in the static record.
  int getRarity() const { return rarityOfQuality(quality_); }
  engine::Color3 getColor() const { return qualityColor(getRarity(), kHighestRarity); }
  std::string getShade() const { return qualityShade(getRarity(), kHighestRarity); }
  // A quality outside 0 to 10 gives 0 here, which makes the four base values 0 as well. The growth
  // values depend on getHeroGrowthAttribute in the same way.
  int getHeroTotalTotalAttribute() const { return HeroInfo::totalAttributeOfQuality(quality_); }
  int getHeroGrowthAttribute() const { return HeroInfo::growthAttributeOfQuality(quality_); }
  // Worked out from the quality and the type's rate alone. str_, the level and the equipment play
  // no part, so this differs from getStr and getTotalStr.
  int getBaseStr() const { return baseAtRate(getStrRate()); }
  int getBaseInt() const { return baseAtRate(getIntRate()); }
  int getBaseVit() const { return baseAtRate(getVitRate()); }
  int getBaseLead() const { return baseAtRate(getLeadRate()); }
  float getStrGrowth() const { return growthAtRate(getStrRate()); }
  float getIntGrowth() const { return growthAtRate(getIntRate()); }
  float getVitGrowth() const { return growthAtRate(getVitRate()); }
  float getLeadGrowth() const { return growthAtRate(getLeadRate()); }

  /// The static record of the hero type (null when unknown) and its values.
  const HeroInfo* getInfo() const;
  // The string belongs to the registry's record, so copy it if it must outlive
  // GameInfo::purgeSharedInfo.
  const std::string& getName() const { return orEmpty(getInfo(), &HeroInfo::getName); }
  const std::string& getNickName() const { return orEmpty(getInfo(), &HeroInfo::getNickName); }
  const std::string& getPicture() const { return orEmpty(getInfo(), &HeroInfo::getPicture); }
  const std::string& getBiography() const { return orEmpty(getInfo(), &HeroInfo::getBiography); }
  const std::string& getSkeleton() const { return orEmpty(getInfo(), &HeroInfo::getSkeleton); }
  int getAtkr() const { return orEmpty(getInfo(), &HeroInfo::getAtkr); }
  int getDsRate() const { return orEmpty(getInfo(), &HeroInfo::getDsRate); }
  int getPrice() const { return orEmpty(getInfo(), &HeroInfo::getPrice); }
  int getBaseRarity() const { return orEmpty(getInfo(), &HeroInfo::getBaseRarity); }
  int getBaseSkillId() const { return orEmpty(getInfo(), &HeroInfo::getBaseSkillId); }
  int getStrRate() const { return orEmpty(getInfo(), &HeroInfo::getStrRate); }
  int getIntRate() const { return orEmpty(getInfo(), &HeroInfo::getIntRate); }
  int getVitRate() const { return orEmpty(getInfo(), &HeroInfo::getVitRate); }
  int getLeadRate() const { return orEmpty(getInfo(), &HeroInfo::getLeadRate); }

 protected:
  int uuid_ = 0;
  int id_ = 0;  // the hero type
  int lv_ = 0;
  int exp_ = 0;
  int hp_ = 0;
  int sp_ = 0;
  int str_ = 0;
  int int_ = 0;
  int vit_ = 0;
  int lead_ = 0;
  // The value until initWithParams or the setter replaces it.
  int phalanxCountMax_ = 5;
  int state_ = 0;
  int soldierCount_ = 0;
  std::vector<int> vecSkillId_;  // 0 is an empty slot
  int fighting_ = 0;             // the combat score
  int rank_ = 0;                 // the place in a ranking
  int pureSpiritCount_ = 0;
  // Quality 1 is the lowest with attributes of its own, a total of 220 and a growth of 12. A hero
  // whose quality was never set is computed with these.
  int quality_ = 1;
  int hpMaxOverride_ = 0;  // counts when above 0
  bool rangedEquipped_ = false;
  // The bonuses are kept as given and are not summed from equipment_. Whoever changes the worn
  // pieces must set these ten numbers too, or the totals stay at the old equipment.
  int equipmentStr_ = 0;
  int equipmentInt_ = 0;
  int equipmentVit_ = 0;
  int equipmentLead_ = 0;
  int equipmentAtkd_ = 0;
  int equipmentInjure_ = 0;
  int equipmentDef_ = 0;
  int equipmentSpr_ = 0;
  int equipmentHp_ = 0;
  int equipmentSpd_ = 0;
  // Shared with whoever passed it in, not copied, so a piece changed there shows in
  // getWornEquipment and isRanged.
  engine::Retained<engine::Dictionary> equipment_;

 private:
  int baseAtRate(int perMille) const;
  float growthAtRate(int perMille) const;
};

}  // namespace tolvar
