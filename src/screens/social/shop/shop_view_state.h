#pragma once

#include "screens/common/kit/reply_slot.h"

namespace tolvar {

/// The shop's mailbox, to which the purchase dialog reports.
class ShopLayerViewState : public ViewState<ShopLayerViewState> {
 public:
  static constexpr int kPurchased = 998;
};

}  // namespace tolvar
