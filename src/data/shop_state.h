/*
 * Holds one shop entry as plain integers that are set together by initWithParams; until that call
 * they all read 0.
 */
#pragma once

#include "engine/base/object.h"

namespace tolvar {

/// One entry of the shop.
class ShopState : public engine::Object {
 public:
  bool initWithParams(int uuid, int id, int goldPrice, int cashPrice, int quantity, int reserve, int special);

  int getUuid() const { return uuid_; }
  int getId() const { return id_; }
  int getGoldPrice() const { return goldPrice_; }
  int getCashPrice() const { return cashPrice_; }
  int getQuantity() const { return quantity_; }
  int getReserve() const { return reserve_; }
  int getSpecial() const { return special_; }

  // The reserve is the one value callers can change alone; changing another means running
  // initWithParams with all seven again.
  void setReserve(int value) { reserve_ = value; }

 protected:
  int uuid_ = 0;
  int id_ = 0;  // the item sold
  int goldPrice_ = 0;
  int cashPrice_ = 0;
  int quantity_ = 0;
  int reserve_ = 0;
  int special_ = 0;
};

}  // namespace tolvar
