#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/building_info.h"
#include "data/extra_properties.h"
#include "data/ids.h"
#include "data/or_empty.h"
#include "engine/base/dictionary.h"
#include "engine/base/object.h"

namespace tolvar {

/// A player who has sent a hero to an army flag.
struct ArmyFlagPlayerInfo {
  std::string nickname;
  int heroUuid = 0;
  int heroType = 0;
};

/// Hero type and whether the hero can still be recruited (1), for each offer of the tavern.
using TavernOffers = std::vector<std::pair<int, int>>;
/// The treasure ids of the academy's skill books.
using AcademyOffers = std::vector<int>;
using ArmyFlagPlayers = std::vector<ArmyFlagPlayerInfo>;

/// The extra properties of buildings. An absent list or dictionary reads as null.
namespace building_property {
inline constexpr Property<int> kHeroId{"heroId"};        // palace: the defender's client id
inline constexpr Property<int> kBeginTime{"beginTime"};  // server seconds
inline constexpr Property<int> kCd{"cd"};                // seconds from the begin time
inline constexpr Property<std::shared_ptr<TavernOffers>> kGeneralIdList{"generalIdList"};
inline constexpr Property<std::shared_ptr<AcademyOffers>> kSkillIdList{"skillIdList"};
inline constexpr Property<int> kState{"state"};  // army flag
inline constexpr Property<std::shared_ptr<ArmyFlagPlayers>> kVecPlayerInfo{"vecPlayerInfo"};
inline constexpr Property<engine::Dictionary*> kInjureSoldierList{"injureSoldierList"};  // the gateway's
inline constexpr Property<engine::Dictionary*> kInjureHeroList{"injureHeroList"};        // the gateway's
inline constexpr Property<int> kGeneralTreatPrice{"generalTreatPrice"};
inline constexpr Property<int> kSoldierMaxLevel{"soldierMaxLevel"};
}  // namespace building_property

/// One building of a city.
class BuildingState : public engine::Object, public ExtraProperties {
 public:
  bool initWithParams(int uuid, int id, int lv, int pos);

  int getUuid() const { return uuid_; }
  int getId() const { return id_; }
  int getLv() const { return lv_; }
  int getPos() const { return pos_; }

  void setUuid(int value) { uuid_ = value; }
  void setId(int value) { id_ = value; }
  void setLv(int value) { lv_ = value; }
  void setPos(int value) { pos_ = value; }

  /// The static record of the kind and level (null when unknown) and its values.
  const BuildingInfo* getInfo() const;
  const std::string& getName() const { return orEmpty(getInfo(), &BuildingInfo::getName); }
  const std::string& getPicture() const { return orEmpty(getInfo(), &BuildingInfo::getPicture); }
  int getUpgradeGoldRequired() const { return orEmpty(getInfo(), &BuildingInfo::getUpgradeGoldRequired); }
  int getSize() const { return orEmpty(getInfo(), &BuildingInfo::getSize); }
  int getBuildingCount() const { return orEmpty(getInfo(), &BuildingInfo::getBuildingCount); }
  bool getIsDemolishable() const { return orEmpty(getInfo(), &BuildingInfo::getIsDemolishable); }
  bool getIsEditable() const { return orEmpty(getInfo(), &BuildingInfo::getIsEditable); }
  boost::any getExtraPropertyByInfo(const std::string& name) const { return getExtraNumberByInfo(name); }
  int getExtraNumberByInfo(const std::string& name) const;

 protected:
  int uuid_ = 0;
  int id_ = 0;
  int lv_ = 0;
  int pos_ = 0;  // column x 100 + row
};

}  // namespace tolvar
