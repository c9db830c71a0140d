#pragma once

#include <string>

#include "engine/base/object.h"

namespace tolvar {

/// Whether the player's city is occupied, and how many cities the player holds.
class OccupyState : public engine::Object {
 public:
  bool initWithParams(bool isOccupied, int occupyNum, int occupyNumMax);

  bool getIsOccupied() const { return isOccupied_; }
  int getOccupyNum() const { return occupyNum_; }
  int getOccupyNumMax() const { return occupyNumMax_; }

  void setIsOccupied(bool value) { isOccupied_ = value; }
  void setOccupyNum(int value) { occupyNum_ = value; }
  void setOccupyNumMax(int value) { occupyNumMax_ = value; }

 protected:
  bool isOccupied_ = false;
  int occupyNum_ = 0;
  int occupyNumMax_ = 0;
};

/// One city that the player occupies.
class OccupyDetailState : public engine::Object {
 public:
  bool initWithParams(int otherUuid, int otherLv, const std::string& otherName, int coin, int provisions,
                      int otherPalaceLv);

  int getOtherUuid() const { return otherUuid_; }
  int getOtherLv() const { return otherLv_; }
  const std::string& getOtherName() const { return otherName_; }
  int getCoin() const { return coin_; }
  int getProvisions() const { return provisions_; }
  int getOtherPalaceLv() const { return otherPalaceLv_; }

 protected:
  int otherUuid_ = 0;
  int otherLv_ = 0;
  std::string otherName_;
  int coin_ = 0;        // ready to collect
  int provisions_ = 0;  // ready to collect
  int otherPalaceLv_ = 1;
};

}  // namespace tolvar
