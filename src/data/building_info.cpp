/*
 * Fills the records of building kinds and of their single levels from table sections. A level's
 * record keeps the numbers that only some kinds have in a map apart from its common values, and
 * the id decides which of them are read.
 */
#include "data/building_info.h"

#include <utility>

#include "data/ids.h"
#include "data/table_section.h"
#include "platform/number_text.h"

namespace tolvar {

namespace {

// A number missing from this list is never read from the table, so getExtraNumber gives 0 for it
// even where the section has a value. A kind not named here has none.
std::vector<std::string> extraKeysOf(int buildingId) {
  using namespace building_id;
  switch (buildingId) {
    case kMarket:
    case kFarm:
      return {"profit", "profitTime"};
    case kInfantryBarracks:
    case kArcherBarracks:
    case kCavalryBarracks:
    case kTrainingGround:
      return {"soldierLevel"};
    case kTavern:
    case kAcademy:
      return {"cdTime", "gridCount"};
    case kArmyFlag:
      return {"cdTime"};
    case kHospital:
      return {"deathTime"};
    default:
      return {};
  }
}

}  // namespace

bool BuildingBaseInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Works on params_, since the argument has already been moved from.
  keepFirstVariant({&params_.name, &params_.describe});
  return true;
}

bool BuildingBaseInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .id = section.id(),
      .name = section.text("name"),
      .size = section.number("size"),
      .buildingCount = section.number("buildingCount"),
      .isDemolishable = section.flag("isDemolishable"),
      .isEditable = section.flag("isEditable"),
      .constructLv = section.number("constructLv"),
      .constructMoney = section.number("constructMoney"),
      .describe = section.text("describe"),
      .sort = section.number("sort"),
      .icon1 = section.text("buildingIcon_1"),
      .icon2 = section.text("buildingIcon_2"),
      .icon3 = section.text("buildingIcon_3"),
  });
}

bool BuildingInfo::initWithParams(Params params) {
  params_ = std::move(params);
  return true;
}

bool BuildingInfo::initWithIniFile(const kvo::KVOIniFile* file, const std::string& section) {
  const TableSection row(*file, section);
  const size_t separator = section.find('_');
  // The level is what follows the first underscore: "12_3" gives level 3, and a section without an
  // underscore gives level 0.
  initWithParams({
      .id = row.id(),
      .lv = separator == std::string::npos ? 0 : kvo::from_string<int>(section.substr(separator + 1)),
      .picture = row.text("picture"),
      .upgradeGoldRequired = row.number("upgradeGoldRequired"),
      .pos = row.point("pos"),
      .iconName = row.text("iconName"),
      .count = row.number("count"),
  });
  // Must come after initWithParams, because getId() reads the id that it stores.
  for (const std::string& key : extraKeysOf(getId())) extraNumbers_[key] = row.number(key);
  return true;
}

// A stored 0 and a name that was never read look the same to the caller.
int BuildingInfo::getExtraNumber(const std::string& name) const {
  const auto found = extraNumbers_.find(name);
  return found == extraNumbers_.end() ? 0 : found->second;
}

// Each picture covers six palace levels: 6 still gives 100 and 7 gives 101. Everything from 25 up
// shares 104, and 0 or less falls in the first band.
std::string BuildingInfo::getCityIcon(int palaceLevel) {
  if (palaceLevel <= 6) return "u_02_100.png";
  if (palaceLevel <= 12) return "u_02_101.png";
  if (palaceLevel <= 18) return "u_02_102.png";
  if (palaceLevel <= 24) return "u_02_103.png";
  return "u_02_104.png";
}

}  // namespace tolvar
