/*
 * Fills the two occupation records by plain assignment, without checks. The result is true in
 * every case, and a repeated call replaces all the values of the record.
 */
#include "data/occupy_state.h"

namespace tolvar {

bool OccupyState::initWithParams(bool isOccupied, int occupyNum, int occupyNumMax) {
  isOccupied_ = isOccupied;
  occupyNum_ = occupyNum;
  occupyNumMax_ = occupyNumMax;
  return true;
}

bool OccupyDetailState::initWithParams(int otherUuid, int otherLv, const std::string& otherName, int coin,
                                       int provisions, int otherPalaceLv) {
  otherUuid_ = otherUuid;
  otherLv_ = otherLv;
  otherName_ = otherName;
  coin_ = coin;
  provisions_ = provisions;
  otherPalaceLv_ = otherPalaceLv;
  return true;
}

}  // namespace tolvar
