/*
 * Holds one building's values and looks up its static record at every call, so a changed id or
 * level counts at once; without a record, extra numbers read 0.
 */
#include "data/building_state.h"

#include "data/game_info.h"

namespace tolvar {

bool BuildingState::initWithParams(int uuid, int id, int lv, int pos) {
  uuid_ = uuid;
  id_ = id;
  lv_ = lv;
  pos_ = pos;
  return true;
}

const BuildingInfo* BuildingState::getInfo() const { return GameInfo::sharedInfo()->getBuildingInfo(id_, lv_); }

int BuildingState::getExtraNumberByInfo(const std::string& name) const {
  const BuildingInfo* info = getInfo();
  return info ? info->getExtraNumber(name) : 0;
}

}  // namespace tolvar
