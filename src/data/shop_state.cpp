/*
 * Copies one shop entry's values into its fields as given, with no range check, and always
 * succeeds.
 */
#include "data/shop_state.h"

namespace tolvar {

bool ShopState::initWithParams(int uuid, int id, int goldPrice, int cashPrice, int quantity, int reserve, int special) {
  uuid_ = uuid;
  id_ = id;
  goldPrice_ = goldPrice;
  cashPrice_ = cashPrice;
  quantity_ = quantity;
  reserve_ = reserve;
  special_ = special;
  return true;
}

}  // namespace tolvar
