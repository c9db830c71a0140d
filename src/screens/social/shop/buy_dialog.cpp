/*
 * Lets the player choose how many of one good to buy, sends the purchase and reports success to
 * the shop's mailbox. The constructor reads the entry's key, price and stack limit and the
 * player's money, and keeps no pointer to either object. The field's text is the only store of the
 * quantity: buttons and typing both change it, and the total and the purchase read it back. A
 * purchase runs from buy through shopPurchaseCallback and handleUpdate to the shop, which then
 * removes the dialog.
 */
#include "screens/social/shop/buy_dialog.h"

#include <algorithm>

#include "data/language_mgr.h"
#include "net/game_state.h"
#include "platform/number_text.h"
#include "screens/social/shop/shop_view_state.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

enum Tag {
  kTagCancel,
  kTagConfirm,
  kTagMenu,
  kTagAdd,
  kTagSubtract,
  kTagMost,
  kTagLeast,
  kTagQuantity,
  kTagTotal,
  kTagBusy,
  kTagToast,
};
enum Update { kPurchased = 1 };

}  // namespace

// Members are initialised in their declared order, and currency_ must stay ahead of unitPrice_ and
// money_, which are read through it. setTotalPrice uses both total_ and field_, so it follows the
// calls that make them.
BuyDialog::BuyDialog(const ShopState& entry, const PlayerState& player, ShopType shopType)
    : currency_(currencyOf(shopType)),
      entryKey_(entry.getUuid()),
      unitPrice_(currency_.priceOf(entry)),
      money_(currency_.heldBy(player)),
      stackLimit_(stackLimitOf(entry.getId())) {
  addShade();
  layout_.addAll(layout_.add(this, "sprBG"), {"sprBG2", "sprBG3"});
  addButtons();
  addGood(goodOf(entry));
  addPrices();
  addQuantityField();
  addBusyIndicator({7, kTagBusy});
  addToast({6, kTagToast});
  setTotalPrice();
  makeModal();
}

void BuyDialog::addButtons() {
  engine::Menu* menu = layout_.menu(this, "pMenu", {1, kTagMenu});
  engine::MenuItem* cancel = layout_.button(menu, "pCancelMenuItem", [this] { close(); }, {2, kTagCancel});
  centered(layout_.label(cancel, "pBMFontCancel", languageText("commonTips", "cancel")));
  Node* accept = layout_.button(menu, "pConfirmMenuItem", {this, &BuyDialog::buy}, {2, kTagConfirm});
  centered(layout_.label(accept, "pBMFontConfirm", languageText("commonTips", "confirm")));

  layout_.button(menu, "pAddMenuItemSprite", [this] { setQuantity(quantity() + 1); }, {1, kTagAdd});
  layout_.button(menu, "pSubMenuItemSprite", [this] { setQuantity(quantity() - 1); }, {1, kTagSubtract});
  layout_.button(menu, "pMaxMenuItemSprite", [this] { setQuantity(stackLimit_); }, {1, kTagMost});
  layout_.button(menu, "pMinMenuItemSprite", [this] { setQuantity(1); }, {1, kTagLeast});
}

void BuyDialog::addGood(const BaseItemInfo& good) {
  Node* frame = layout_.sprite(this, "sprIconFrame");
  layout_.icon(frame, "sprShade", good.getShade(), {-1});
  layout_.icon(frame, "sprIcon", good.getIcon(), {-2});
  layout_.sprite(frame, "sprNameBG");
  layout_.label(frame, "pTtfName", good.getName())->setColor(good.getColor());
}

void BuyDialog::addPrices() {
  layout_.caption(this, "pBMFontPriceTip", "price");
  layout_.icon(this, "sprMoneyIcon1", currency_.icon);
  layout_.label(this, "pTtfPrice", std::to_string(unitPrice_), {4});
  layout_.caption(this, "pBMFontTotalPriceTip", "totalPrice");
  layout_.icon(this, "sprMoneyIcon2", currency_.icon);
  total_ = layout_.label(this, "pTtfTotalPrice", "", {4, kTagTotal});
}

void BuyDialog::addQuantityField() {
  layout_.sprite(this, "sprCountBG");
  field_ = dynamic_cast<TextFieldTTFWithCursor*>(layout_.add(nullptr, "pTtfCount"));
  // When the layout yields no field of this type, a minimal one stands in, because the other
  // methods use field_ without a null check.
  if (!field_) field_ = TextFieldTTFWithCursor::textFieldWithWidthHeight(1, 1, "", 1);
  addChild(field_, 4, kTagQuantity);
}

int BuyDialog::quantity() const { return quantityOf(field_->getString(), stackLimit_); }

void BuyDialog::setQuantity(int quantity) {
  // With a limit of 20, adding at 20 stays at 20 and subtracting at 1 stays at 1. std::clamp needs
  // a limit of at least 1 here, which stackLimitOf guarantees.
  field_->setString(std::to_string(std::clamp(quantity, 1, stackLimit_)));
  setTotalPrice();
}

void BuyDialog::setTotalPrice() {
  // The text is rewritten only when it exceeds the limit, so a number within range stays as typed.
  // With a limit of 20 and a price of 30, typing 35 leaves 20 in the field and a total of 600.
  if (kvo::from_string<int>(field_->getString()) > stackLimit_) field_->setString(std::to_string(stackLimit_));
  total_->setString(std::to_string(totalPrice(unitPrice_, quantity())));
}

void BuyDialog::buy() {
  const int count = quantity();
  // The buttons stop at 1, but a typed 0 gets this far.
  if (count == 0) return;
  if (!canAfford(money_, unitPrice_, count)) return showTip("commonTips", currency_.shortageTip);
  const int entryKey = entryKey_;
  awaitReply(GameState::shareState()->doShopPurchase(currency_.payType, entryKey, count, this,
                                                     &BuyDialog::shopPurchaseCallback));
}

void BuyDialog::shopPurchaseCallback(int result) { postReply(result, kPurchased); }

void BuyDialog::touchEnded(const engine::Touch& touch) {
  if (layout_.rect("countValidRect").contains(touch.location)) return field_->attachWithIME();
  field_->detachWithIME();
  // Leaving the input empty would leave no quantity on show, so it falls back to 1.
  if (field_->getString().empty()) setQuantity(1);
}

void BuyDialog::update(float dt) {
  Screen::update(dt);
  // Typing changes the field without calling this class, so the total and the limit are applied
  // anew on each update.
  setTotalPrice();
}

void BuyDialog::handleUpdate(int code) {
  if (code != kPurchased) return;
  // Until the shop takes the dialog away, a further tap on confirm must not buy again.
  setBusy(true);
  // This is the mailbox's 998, not the 1 tested above; the shop answers it in finishPurchase.
  ShopLayerViewState::shareViewState()->setUpdateState(ShopLayerViewState::kPurchased);
}

}  // namespace tolvar
