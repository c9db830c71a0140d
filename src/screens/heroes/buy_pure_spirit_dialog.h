#pragma once

#include "screens/common/kit/screen.h"
#include "screens/heroes/spirit_purchase.h"

namespace tolvar {

class TextFieldTTFWithCursor;

/// Buys pure spirit for cash.
class BuyPureSpiritDialog : public Screen {
  enum Update { kPurchased = 1 };

 public:
  static BuyPureSpiritDialog* create() { return engine::makeWithInit<BuyPureSpiritDialog>(); }
  bool init();

  void onTouchEnded(const engine::Touch& touch) override;
  void purchaseStoneCallback(int result) { postReply(result, kPurchased); }

 private:
  void menuCallback(PurchaseButton button);
  void handleUpdate(int code) override;
  int typedCount() const;
  /// Ends typing, and shows the count with its price.
  void setCount(int count);

  Layout layout_{"BuyPureSpiritDialogUIConfig.xml", "HeroDialogLayer"};
  PurchaseForm form_;
  TextFieldTTFWithCursor* countInput_ = nullptr;
};

}  // namespace tolvar
