#pragma once

#include <boost/any.hpp>
#include <map>
#include <string>

#include "data/or_empty.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace kvo {
class KVOIniFile;
}

namespace tolvar {

class TableSection;

/// One kind of building.
class BuildingBaseInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    std::string name;
    int size = 0;           // tiles per side
    int buildingCount = 1;  // the most that a city may hold
    bool isDemolishable = false;
    bool isEditable = false;  // may be moved
    int constructLv = 1;
    int constructMoney = 999999;
    std::string describe;
    int sort = 0;  // order in the construction picker, which leaves out 0
    std::string icon1;
    std::string icon2;
    std::string icon3;
  };

  bool initWithParams(Params params);
  bool initWithSection(const TableSection& section);

  int getId() const { return params_.id; }
  const std::string& getName() const { return params_.name; }
  int getSize() const { return params_.size; }
  int getBuildingCount() const { return params_.buildingCount; }
  bool getIsDemolishable() const { return params_.isDemolishable; }
  bool getIsEditable() const { return params_.isEditable; }
  int getConstructLv() const { return params_.constructLv; }
  int getConstructMoney() const { return params_.constructMoney; }
  const std::string& getDescribe() const { return params_.describe; }
  int getSort() const { return params_.sort; }
  const std::string& getBuildingIcon1() const { return params_.icon1; }
  const std::string& getBuildingIcon2() const { return params_.icon2; }
  const std::string& getBuildingIcon3() const { return params_.icon3; }

 private:
  Params params_;
};

/// One level of one kind of building.
class BuildingInfo : public engine::Object {
 public:
  struct Params {
    int id = 0;
    int lv = 0;
    std::string picture;
    int upgradeGoldRequired = 0;  // the price of the next level
    engine::Point pos;            // the offset of the animation over the picture
    std::string iconName;         // the stem of its frame names
    int count = 0;                // its number of frames
  };

  bool initWithParams(Params params);

  int getId() const { return params_.id; }
  int getLv() const { return params_.lv; }
  const std::string& getPicture() const { return params_.picture; }
  int getUpgradeGoldRequired() const { return params_.upgradeGoldRequired; }
  const engine::Point& getPos() const { return params_.pos; }
  const std::string& getIconName() const { return params_.iconName; }
  int getCount() const { return params_.count; }

  /// Reads the section "<id>_<level>".
  bool initWithIniFile(const kvo::KVOIniFile* file, const std::string& section);

  /// A number that only some kinds have ("profit", "profitTime", "soldierLevel", "cdTime",
  /// "gridCount", "deathTime"). Always holds an int, 0 for a name that this kind lacks.
  boost::any getExtraProperty(const std::string& name) const { return getExtraNumber(name); }
  int getExtraNumber(const std::string& name) const;

  /// The values of the kind, which the registry links while it loads.
  void setKind(BuildingBaseInfo* kind) { kind_ = kind; }
  const std::string& getName() const { return orEmpty(kind_.get(), &BuildingBaseInfo::getName); }
  int getSize() const { return orEmpty(kind_.get(), &BuildingBaseInfo::getSize); }
  int getBuildingCount() const { return orEmpty(kind_.get(), &BuildingBaseInfo::getBuildingCount); }
  bool getIsDemolishable() const { return orEmpty(kind_.get(), &BuildingBaseInfo::getIsDemolishable); }
  bool getIsEditable() const { return orEmpty(kind_.get(), &BuildingBaseInfo::getIsEditable); }

  /// The picture of a city on the world map.
  static std::string getCityIcon(int palaceLevel);

 private:
  Params params_;
  std::map<std::string, int> extraNumbers_;
  engine::Retained<BuildingBaseInfo> kind_;
};

}  // namespace tolvar
