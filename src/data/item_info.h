/*
 * Holds the static records of goods, which stay the same for every copy a player owns. A common
 * base keeps the shared values, and each derived class adds a second set for its own kind, so a
 * record is filled in two halves that one initWithParams call passes together, or from a
 * TableSection. The records have no setters, so after set-up they are read only through getters.
 * The state classes of the bag find them by id and forward to these getters.
 */
#pragma once

#include <map>
#include <string>

#include "data/ids.h"
#include "data/quality.h"
#include "engine/base/object.h"

namespace tolvar {

// Named here only because initWithSection takes it by reference, which needs no full definition.
class TableSection;

/// The pictures that a worn piece puts on a hero: skeleton part name to frame name.
using SkinMap = std::map<std::string, std::string>;

/// What items, equipment and treasures have in common.
class BaseItemInfo : public engine::Object {
 public:
  struct Params {
    std::string name;
    int id = 0;
    std::string icon;
    int rank = 1;
    // A record that leaves a price out reports 99999, not 0, so it does not look free. A bag entry
    // whose id has no record at all does report 0, through orEmpty.
    int buyByCoin = 99999;
    int buyByGold = 99999;
    int buyByMoney = 99999;
    bool isDelete = true;  // may be discarded
    std::string describe;
    int useTime = 0;
  };

  bool initWithParams(Params params);

  const std::string& getName() const { return params_.name; }
  int getId() const { return params_.id; }
  const std::string& getIcon() const { return params_.icon; }
  int getRank() const { return params_.rank; }
  int getBuyByCoin() const { return params_.buyByCoin; }
  int getBuyByGold() const { return params_.buyByGold; }
  int getBuyByMoney() const { return params_.buyByMoney; }
  bool getIsDelete() const { return params_.isDelete; }
  const std::string& getDescribe() const { return params_.describe; }
  int getUseTime() const { return params_.useTime; }

  // Colour and shade are worked out from the rank at each call, so there is no stored copy to keep
  // in step with it.
  engine::Color3 getColor() const { return qualityColor(params_.rank, kHighestItemRank); }
  std::string getShade() const { return qualityShade(params_.rank, kHighestItemRank); }

 private:
  // Private, so derived classes read the common values through the getters. Each of them declares
  // its own params_, which hides this one.
  Params params_;
};

/// A consumable item.
class ItemInfo : public BaseItemInfo {
 public:
  // Hides BaseItemInfo::Params inside this class, which is why the signatures below spell out the
  // base's name for the common half.
  struct Params {
    int useLv = 1;
    int addLimit = 1;  // the size of a full stack
  };

  // Hides the one-argument version of the base, so a caller has to supply both halves.
  bool initWithParams(BaseItemInfo::Params common, Params params);
  bool initWithSection(const TableSection& section);

  int getUseLv() const { return params_.useLv; }
  int getAddLimit() const { return params_.addLimit; }

 private:
  Params params_;
};

/// A skill book, a card or a rare material.
class TreasureInfo : public BaseItemInfo {
 public:
  struct Params {
    // Starts at 0, where items and equipment start at 1.
    int useLv = 0;
    int addLimit = 99;  // the size of a full stack
    // Stays 0 when the record names no skill. TreasureState also gives 0 for an unknown id, so the
    // value alone does not tell the two cases apart.
    int skillId = 0;
    int heroId = 0;
    int treasureType = 0;
  };

  bool initWithParams(BaseItemInfo::Params common, Params params);
  bool initWithSection(const TableSection& section);

  int getUseLv() const { return params_.useLv; }
  int getAddLimit() const { return params_.addLimit; }
  int getSkillId() const { return params_.skillId; }
  int getHeroId() const { return params_.heroId; }
  int getTreasureType() const { return params_.treasureType; }

 private:
  Params params_;
};

/// A weapon, helm, armour or mount. A step is an attribute's gain per strengthen level.
class EquipmentInfo : public BaseItemInfo {
 public:
  struct Params {
    int useLv = 1;
    int strengthenCount = 1;  // the highest strengthen level
    // A record that sets no type counts as a weapon.
    int equipmentType = equipment_type::kWeapon;
    int str = 0;
    int intelligence = 0;
    int vit = 0;
    int lead = 0;
    bool isRanged = false;
    // Has no step, so strengthening leaves it unchanged and EquipmentState offers no total for it.
    int atkd = 0;
    int injure = 0;
    int def = 0;
    // Kept in the raw unit: 300 here is shown to the player as 3, and the same holds for sprStep.
    int spr = 0;
    int hp = 0;
    int spd = 0;
    // Multiplied by the strengthen level and added to the base value: str 10 with strStep 3 gives
    // 22 at level 4.
    int strStep = 0;
    int intStep = 0;
    int vitStep = 0;
    int leadStep = 0;
    int injureStep = 0;
    int defStep = 0;
    int sprStep = 0;
    int hpStep = 0;
    int spdStep = 0;
    SkinMap mapSkin;
    std::string attackAnimationId;
  };

  bool initWithParams(BaseItemInfo::Params common, Params params);
  bool initWithSection(const TableSection& section);

  int getUseLv() const { return params_.useLv; }
  int getStrengthenCount() const { return params_.strengthenCount; }
  int getEquipmentType() const { return params_.equipmentType; }
  int getStr() const { return params_.str; }
  // The field is called intelligence because int is a keyword.
  int getInt() const { return params_.intelligence; }
  int getVit() const { return params_.vit; }
  int getLead() const { return params_.lead; }
  bool getIsRanged() const { return params_.isRanged; }
  int getAtkd() const { return params_.atkd; }
  int getInjure() const { return params_.injure; }
  int getDef() const { return params_.def; }
  int getSpr() const { return params_.spr; }
  int getHp() const { return params_.hp; }
  int getSpd() const { return params_.spd; }
  int getStrStep() const { return params_.strStep; }
  int getIntStep() const { return params_.intStep; }
  int getVitStep() const { return params_.vitStep; }
  int getLeadStep() const { return params_.leadStep; }
  int getInjureStep() const { return params_.injureStep; }
  int getDefStep() const { return params_.defStep; }
  int getSprStep() const { return params_.sprStep; }
  int getHpStep() const { return params_.hpStep; }
  int getSpdStep() const { return params_.spdStep; }
  const SkinMap& getMapSkin() const { return params_.mapSkin; }
  const std::string& getAttackAnimationId() const { return params_.attackAnimationId; }

  std::string getTypeName() const;

 private:
  Params params_;
};

}  // namespace tolvar
