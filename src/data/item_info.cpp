/*
 * Builds the records of items, equipment and treasures from their table sections. The three tables
 * share a set of common columns, which readCommon collects for BaseItemInfo, while each class
 * reads its own columns beside them. Each initWithSection passes both parts to an initWithParams
 * that stores its own part and leaves the common one to the base class. Equipment also gets a skin
 * map, which depends on its type.
 */
#include "data/item_info.h"

#include <array>
#include <utility>

#include "data/language_mgr.h"
#include "data/table_section.h"

namespace tolvar {

namespace {

// Any other number in the isRanged column, 0 included, makes the piece count as not ranged.
// HeroState::isRanged relies on the flag that results.
constexpr int kRangedWeapon = 2;  // 1 is a melee weapon

// Each name serves twice, as the key in the table section and as the key in the skin map, so a
// change here must match the table.
constexpr std::array kWeaponParts{"r_wuqitou_0", "r_wuqi_l_0", "r_wuqi_s_0", "r_wuqi_f_0"};
constexpr std::array kMountParts{"ma_shen_0",  "ma_b_up_x_0",   "ma_b_down_x_0", "ma_tou_0",
                                 "ma_weiba_0", "ma_f_down_x_0", "ma_f_up_x_0",   "ma_f_down_s_0",
                                 "ma_jing_0",  "ma_f_up_s_0",   "ma_b_up_s_0",   "ma_b_down_s_0"};

// The treasure table spells two of the price keys differently from the other two tables.
BaseItemInfo::Params readCommon(const TableSection& section, const char* goldKey, const char* moneyKey) {
  return {
      .name = section.text("name"),
      .id = section.id(),
      .icon = section.text("icon"),
      .rank = section.number("rank"),
      .buyByCoin = section.number("buyByCoin"),
      .buyByGold = section.number(goldKey),
      .buyByMoney = section.number(moneyKey),
      .isDelete = section.flag("isDelete"),
      .describe = section.text("describe"),
      .useTime = section.number("usingTime"),
  };
}

// Only weapons and mounts have skin columns. A helm, an armor or an unknown type gives an empty
// map.
SkinMap readSkin(const TableSection& section) {
  SkinMap skin;
  const int type = section.number("equipmentType");
  if (type == equipment_type::kWeapon) {
    // Makes an entry for each of the four parts, whatever text the section gives, so finding a key
    // does not prove that a picture is named.
    for (const char* part : kWeaponParts) skin[part] = section.text(part);
  } else if (type == equipment_type::kMount) {
    for (const char* part : kMountParts) skin[part] = section.text(part);
  }
  return skin;
}

}  // namespace

bool BaseItemInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Must follow the move, as the pointers refer to the strings in params_ and not to those of the
  // argument.
  keepFirstVariant({&params_.name, &params_.describe});
  return true;
}

bool ItemInfo::initWithParams(BaseItemInfo::Params common, Params params) {
  // This params_ is the class's own and separate from the one in BaseItemInfo, which the next call
  // fills. Both have to be stored for a complete record.
  params_ = params;
  return BaseItemInfo::initWithParams(std::move(common));
}

bool ItemInfo::initWithSection(const TableSection& section) {
  return initWithParams(readCommon(section, "buyByGold", "buyByMoney"), {
                                                                            .useLv = section.number("usingLv"),
                                                                            .addLimit = section.number("addLimit"),
                                                                        });
}

bool TreasureInfo::initWithParams(BaseItemInfo::Params common, Params params) {
  params_ = params;
  return BaseItemInfo::initWithParams(std::move(common));
}

bool TreasureInfo::initWithSection(const TableSection& section) {
  // The lower-case g and m matter: with the spelling of the other two tables, the prices in this
  // table would not be found.
  return initWithParams(readCommon(section, "buyBygold", "buyBymoney"),
                        {
                            .useLv = section.number("usingLv"),
                            .addLimit = section.number("addLimit"),
                            .skillId = section.number("skillId"),
                            .heroId = section.number("heroId"),
                            .treasureType = section.number("treasureType"),
                        });
}

bool EquipmentInfo::initWithParams(BaseItemInfo::Params common, Params params) {
  // Moved because these values include the skin map and a string, which would otherwise be copied.
  params_ = std::move(params);
  return BaseItemInfo::initWithParams(std::move(common));
}

bool EquipmentInfo::initWithSection(const TableSection& section) {
  // The equipment type is read twice, once for the field and once inside readSkin to choose the
  // parts, so both come from the same column.
  return initWithParams(readCommon(section, "buyByGold", "buyByMoney"),
                        {
                            .useLv = section.number("usingLv"),
                            .strengthenCount = section.number("strengthenCount"),
                            .equipmentType = section.number("equipmentType"),
                            .str = section.number("str"),
                            .intelligence = section.number("int"),
                            .vit = section.number("vit"),
                            .lead = section.number("lead"),
                            .isRanged = section.number("isRanged") == kRangedWeapon,
                            .atkd = section.number("atkd"),
                            .injure = section.number("injure"),
                            .def = section.number("def"),
                            .spr = section.number("spr"),
                            .hp = section.number("hp"),
                            .spd = section.number("spd"),
                            .strStep = section.number("strStep"),
                            .intStep = section.number("intStep"),
                            .vitStep = section.number("vitStep"),
                            .leadStep = section.number("leadStep"),
                            .injureStep = section.number("injureStep"),
                            .defStep = section.number("defStep"),
                            .sprStep = section.number("sprStep"),
                            .hpStep = section.number("hpStep"),
                            .spdStep = section.number("spdStep"),
                            .mapSkin = readSkin(section),
                            .attackAnimationId = section.text("attackAnimationId"),
                        });
}

std::string EquipmentInfo::getTypeName() const {
  constexpr std::array kKeys{"weapon", "helm", "armor", "mounts"};
  const int type = getEquipmentType();
  // Has to come before the array access: type 0 would give the index -1 and type 5 the index 4,
  // both outside the four keys.
  if (type < equipment_type::kWeapon || type > equipment_type::kMount) return {};
  // Types count from 1 and the array from 0, so type 3, kArmor, takes kKeys[2], "armor". The keys
  // must stay in the order of the equipment_type numbers.
  return languageText("equipmentTypeName", kKeys[type - equipment_type::kWeapon]);
}

}  // namespace tolvar
