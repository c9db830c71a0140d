#pragma once

#include "screens/common/kit/screen.h"
#include "screens/social/shop/shop_rules.h"

namespace tolvar {

class TextFieldTTFWithCursor;

/// Buys one of the shop's goods in a chosen quantity. After a purchase it is the shop that removes it.
class BuyDialog : public Screen {
 public:
  BuyDialog(const ShopState& entry, const PlayerState& player, ShopType shopType);
  /// Null without an entry or a player.
  static BuyDialog* create(const ShopState* entry, const PlayerState* player, ShopType shopType) {
    return entry && player ? engine::make<BuyDialog>(*entry, *player, shopType) : nullptr;
  }

  void update(float dt) override;
  bool onTouchBegan(const engine::Touch& touch) override { return touchBegan(touch); }
  void onTouchMoved(const engine::Touch& touch) override { touchMoved(touch); }
  void onTouchEnded(const engine::Touch& touch) override { touchEnded(touch); }

  /// Every touch is the dialog's.
  bool touchBegan(const engine::Touch&) { return true; }
  void touchMoved(const engine::Touch&) {}
  /// Opens the quantity's input inside its rectangle and closes it elsewhere.
  void touchEnded(const engine::Touch& touch);
  void shopPurchaseCallback(int result);

 private:
  void addButtons();
  void addGood(const BaseItemInfo& good);
  void addPrices();
  void addQuantityField();

  int quantity() const;
  void setQuantity(int quantity);
  /// Also cuts a typed quantity to the stack limit.
  void setTotalPrice();
  void buy();
  void handleUpdate(int code) override;

  Layout layout_{"BuyDialogUIConfig.xml", "BuyDialog"};
  const ShopCurrency& currency_;
  int entryKey_;
  int unitPrice_;
  int money_;
  int stackLimit_;
  TextFieldTTFWithCursor* field_ = nullptr;
  engine::Label* total_ = nullptr;
};

}  // namespace tolvar
