/*
 * Stores the server's numbers for one hero and works out what needs more than a line: maximum
 * health, worn pieces, and base and growth values at a rate. The static side comes from GameInfo
 * through getInfo, the rest from the hero's own fields.
 */
#include "data/hero_state.h"

#include "data/game_info.h"
#include "data/saturated.h"

namespace tolvar {

HeroState::HeroState() : equipment_(engine::makeRetained<engine::Dictionary>()) {}

// Does not touch fighting_, rank_, pureSpiritCount_, quality_ or hpMaxOverride_, which keep their
// values until their setters are called.
bool HeroState::initWithParams(int uuid, int id, int lv, int exp, int hp, int sp, int str, int intelligence, int vit,
                               int lead, int phalanxCountMax, int state, int soldierCount,
                               const std::vector<int>& vecSkillId, engine::Dictionary* equipment, bool rangedEquipped,
                               int equipmentStr, int equipmentInt, int equipmentVit, int equipmentLead,
                               int equipmentAtkd, int equipmentInjure, int equipmentDef, int equipmentSpr,
                               int equipmentHp, int equipmentSpd) {
  uuid_ = uuid;
  id_ = id;
  lv_ = lv;
  exp_ = exp;
  hp_ = hp;
  sp_ = sp;
  str_ = str;
  int_ = intelligence;
  vit_ = vit;
  lead_ = lead;
  phalanxCountMax_ = phalanxCountMax;
  state_ = state;
  soldierCount_ = soldierCount;
  vecSkillId_ = vecSkillId;
  equipment_ = equipment;
  rangedEquipped_ = rangedEquipped;
  equipmentStr_ = equipmentStr;
  equipmentInt_ = equipmentInt;
  equipmentVit_ = equipmentVit;
  equipmentLead_ = equipmentLead;
  equipmentAtkd_ = equipmentAtkd;
  equipmentInjure_ = equipmentInjure;
  equipmentDef_ = equipmentDef;
  equipmentSpr_ = equipmentSpr;
  equipmentHp_ = equipmentHp;
  equipmentSpd_ = equipmentSpd;
  // Comes last because getHpMax reads the vit, level and equipment values stored above. An
  // override above 0 that was set before this call decides the full health too.
  if (hp == 0) hp_ = getHpMax();
  return true;
}

EquipmentState* HeroState::getWornEquipment(int equipmentType) const {
  return equipment_ ? equipment_->get<EquipmentState>(equipmentType) : nullptr;
}

bool HeroState::isRanged() const {
  const EquipmentState* weapon = getWornEquipment(equipment_type::kWeapon);
  return weapon && weapon->getIsRanged();
}

int HeroState::getHpMax() const {
  return hpMaxOverride_ > 0 ? hpMaxOverride_ : rules::heroHpMax(getTotalVit(), lv_, equipmentHp_);
}

// The products are worked out in double, exact for every pair of ints, so that a table's absurd rate cannot wrap them.
int HeroState::baseAtRate(int perMille) const {
  // At quality 5 the total is 320, so a rate of 250 gives 320 * 250 / 1000 = 80.
  return saturated(1.0 * getHeroTotalTotalAttribute() * perMille / 1000);
}

float HeroState::growthAtRate(int perMille) const {
  // Keeps the fraction: quality 4 grows by 18, so a rate of 250 gives 4.5.
  return static_cast<float>(1.0 * getHeroGrowthAttribute() * perMille) / 1000.0f;
}

// Looked up at each call and not stored, so a setId takes effect at once and the hero holds no
// pointer into a purged registry.
const HeroInfo* HeroState::getInfo() const { return GameInfo::sharedInfo()->getHeroInfo(id_); }

}  // namespace tolvar
