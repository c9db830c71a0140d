/*
 * Models the things in the player's bag as a few stored numbers plus an id that points to a static
 * record. The base class keeps the numbers and forwards the common values; each derived class
 * narrows getInfo to its own record type and forwards the rest. The forwarding getters ask getInfo
 * again at each call and fall back to an empty value when there is no record, so callers need no
 * null check unless they use getInfo itself. Equipment adds a strengthen level, from which its
 * totals and attribute texts are derived.
 */
#pragma once

#include <string>

#include "data/item_info.h"
#include "data/or_empty.h"
#include "data/saturated.h"
#include "engine/base/object.h"

namespace tolvar {

/// Something that the player owns in the bag.
class BaseItemState : public engine::Object {
 public:
  int getUuid() const { return uuid_; }
  int getId() const { return id_; }
  int getCount() const { return count_; }
  int getTime() const { return time_; }
  int getLock() const { return lock_; }

  void setUuid(int value) { uuid_ = value; }
  // Switches the entry to another static record, so every forwarded value changes with it. The
  // count, time and lock stay as they are.
  void setId(int value) { id_ = value; }
  void setCount(int value) { count_ = value; }
  void setTime(int value) { time_ = value; }
  void setLock(int value) { lock_ = value; }

  /// The static record (null when unknown) and its values.
  virtual const BaseItemInfo* getInfo() const = 0;
  // Refers to text inside the record or to the static empty text of orEmpty, not to a temporary,
  // so the reference outlives the call.
  const std::string& getName() const { return orEmpty(getInfo(), &BaseItemInfo::getName); }
  const std::string& getIcon() const { return orEmpty(getInfo(), &BaseItemInfo::getIcon); }
  const std::string& getDescribe() const { return orEmpty(getInfo(), &BaseItemInfo::getDescribe); }
  int getRank() const { return orEmpty(getInfo(), &BaseItemInfo::getRank); }
  // 0 for an unknown id, not the 99999 that a record without a price reports. The other two prices
  // behave the same way.
  int getBuyByCoin() const { return orEmpty(getInfo(), &BaseItemInfo::getBuyByCoin); }
  int getBuyByGold() const { return orEmpty(getInfo(), &BaseItemInfo::getBuyByGold); }
  int getBuyByMoney() const { return orEmpty(getInfo(), &BaseItemInfo::getBuyByMoney); }
  // False for an unknown id, although a record's own default is true, so something without a
  // record does not count as discardable.
  bool getIsDelete() const { return orEmpty(getInfo(), &BaseItemInfo::getIsDelete); }
  int getUseTime() const { return orEmpty(getInfo(), &BaseItemInfo::getUseTime); }
  // Written without orEmpty because the fallback is a named colour and not an empty value.
  engine::Color3 getColor() const { return getInfo() ? getInfo()->getColor() : kNoQualityColor; }
  std::string getShade() const { return orEmpty(getInfo(), &BaseItemInfo::getShade); }

 protected:
  /// Stores the values and returns true: items and treasures are set up by this alone.
  bool initWithParams(int uuid, int id, int count, int time, int lock);

  int uuid_ = 0;
  // The key to the static record. The other numbers belong to this one entry and play no part in
  // the lookup.
  int id_ = 0;
  int count_ = 0;
  int time_ = 0;
  int lock_ = 0;
};

/// A stack of consumable items.
class ItemState : public BaseItemState {
 public:
  using BaseItemState::initWithParams;

  // Narrows the return type of the base. The getters of ItemInfo can then be used without a cast,
  // while the inherited ones, such as getName, still reach the same record through the virtual
  // call.
  const ItemInfo* getInfo() const override;
  int getUseLv() const { return orEmpty(getInfo(), &ItemInfo::getUseLv); }
  // 0 for an unknown id, so code that divides by the stack size has to allow for that.
  int getAddLimit() const { return orEmpty(getInfo(), &ItemInfo::getAddLimit); }
};

/// A stack of treasures.
class TreasureState : public BaseItemState {
 public:
  using BaseItemState::initWithParams;

  // The narrowed type is what gives access to the skill, hero and treasure type below.
  const TreasureInfo* getInfo() const override;
  int getUseLv() const { return orEmpty(getInfo(), &TreasureInfo::getUseLv); }
  int getAddLimit() const { return orEmpty(getInfo(), &TreasureInfo::getAddLimit); }
  // 0 either when the record names no skill or when there is no record.
  int getSkillId() const { return orEmpty(getInfo(), &TreasureInfo::getSkillId); }
  int getHeroId() const { return orEmpty(getInfo(), &TreasureInfo::getHeroId); }
  int getTreasureType() const { return orEmpty(getInfo(), &TreasureInfo::getTreasureType); }
};

/// One piece of equipment, in the bag or worn.
class EquipmentState : public BaseItemState {
 public:
  // Hides the five-argument version. Unlike the two classes above, there is no using declaration,
  // so a piece cannot be set up from outside without its strengthen level.
  bool initWithParams(int uuid, int id, int count, int strengthen, int time, int lock);

  int getStrengthen() const { return strengthen_; }

  // Stores the level as given; the limit from getStrengthenCount is not applied here. The totals
  // and the attribute texts follow at the next call.
  void setStrengthen(int value) { strengthen_ = value; }

  const EquipmentInfo* getInfo() const override;
  int getUseLv() const { return orEmpty(getInfo(), &EquipmentInfo::getUseLv); }
  int getStrengthenCount() const { return orEmpty(getInfo(), &EquipmentInfo::getStrengthenCount); }
  int getEquipmentType() const { return orEmpty(getInfo(), &EquipmentInfo::getEquipmentType); }
  std::string getTypeName() const { return orEmpty(getInfo(), &EquipmentInfo::getTypeName); }
  bool getIsRanged() const { return orEmpty(getInfo(), &EquipmentInfo::getIsRanged); }
  int getAtkd() const { return orEmpty(getInfo(), &EquipmentInfo::getAtkd); }
  // An empty map for an unknown id, so a loop over it simply does nothing.
  const SkinMap& getMapSkin() const { return orEmpty(getInfo(), &EquipmentInfo::getMapSkin); }
  const std::string& getAttackAnimationId() const { return orEmpty(getInfo(), &EquipmentInfo::getAttackAnimationId); }
  // This and the getters down to getSpd give the value before strengthening; the getTotal methods
  // add the strengthen level.
  int getStr() const { return orEmpty(getInfo(), &EquipmentInfo::getStr); }
  int getInt() const { return orEmpty(getInfo(), &EquipmentInfo::getInt); }
  int getVit() const { return orEmpty(getInfo(), &EquipmentInfo::getVit); }
  int getLead() const { return orEmpty(getInfo(), &EquipmentInfo::getLead); }
  int getInjure() const { return orEmpty(getInfo(), &EquipmentInfo::getInjure); }
  int getDef() const { return orEmpty(getInfo(), &EquipmentInfo::getDef); }
  int getSpr() const { return orEmpty(getInfo(), &EquipmentInfo::getSpr); }
  int getHp() const { return orEmpty(getInfo(), &EquipmentInfo::getHp); }
  int getSpd() const { return orEmpty(getInfo(), &EquipmentInfo::getSpd); }
  // The gain for a single level, not for the level the piece has reached.
  int getStrStep() const { return orEmpty(getInfo(), &EquipmentInfo::getStrStep); }
  int getIntStep() const { return orEmpty(getInfo(), &EquipmentInfo::getIntStep); }
  int getVitStep() const { return orEmpty(getInfo(), &EquipmentInfo::getVitStep); }
  int getLeadStep() const { return orEmpty(getInfo(), &EquipmentInfo::getLeadStep); }
  int getInjureStep() const { return orEmpty(getInfo(), &EquipmentInfo::getInjureStep); }
  int getDefStep() const { return orEmpty(getInfo(), &EquipmentInfo::getDefStep); }
  int getSprStep() const { return orEmpty(getInfo(), &EquipmentInfo::getSprStep); }
  int getHpStep() const { return orEmpty(getInfo(), &EquipmentInfo::getHpStep); }
  int getSpdStep() const { return orEmpty(getInfo(), &EquipmentInfo::getSpdStep); }

  // With str 10, step 3 and strengthen level 4 the total is 22. An unknown id has base and step 0
  // and so adds nothing.
  int getTotalStr() const { return strengthened(getStr(), getStrStep()); }
  int getTotalInt() const { return strengthened(getInt(), getIntStep()); }
  int getTotalVit() const { return strengthened(getVit(), getVitStep()); }
  int getTotalLead() const { return strengthened(getLead(), getLeadStep()); }
  int getTotalInjure() const { return strengthened(getInjure(), getInjureStep()); }
  int getTotalDef() const { return strengthened(getDef(), getDefStep()); }
  // In the raw unit, not in the hundreds that getAttribute shows.
  int getTotalSpr() const { return strengthened(getSpr(), getSprStep()); }
  int getTotalhp() const { return strengthened(getHp(), getHpStep()); }
  int getTotalSpd() const { return strengthened(getSpd(), getSpdStep()); }

  /// The line of the n-th attribute (from 1) that the piece has, such as "Strength  10(+12)".
  std::string getAttribute(int n) const;
  /// The tooltip: level needed, type and the first two attribute lines.
  std::string getEquipmentInformation() const;

 protected:
  // 0 means not strengthened: the totals then equal the base values and getAttribute leaves out
  // the bracket.
  int strengthen_ = 0;

 private:
  // The one formula behind all the totals, so a change here reaches every attribute.
  int strengthened(int base, int step) const { return plus(base, times(step, strengthen_)); }
};

}  // namespace tolvar
