/*
 * Lists money packs in rows, each with a button that hands a ready-made order to Alipay. The
 * button takes no result from that call; the outcome comes back through the shared
 * RechargeDialogViewState, which update polls. On a paid state the city is told to reload the
 * player and a tip is shown, while the dialog stays open.
 */
#include "screens/social/shop/recharge_dialog.h"

#include <algorithm>

#include "data/language_mgr.h"
#include "platform/java/alipay_helper.h"
#include "platform/number_text.h"
#include "screens/common/kit/row_menu.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/mailboxes/view_states.h"
#include "ui/widgets/scroll_menu.h"

namespace tolvar {
namespace {

enum Tag { kTagCancel, kTagMenu = 2, kTagList, kTagToast, kTagUpArrow, kTagDownArrow };

/// Every pack past the last picture shows that one.
constexpr const char* kPackPictures[] = {"u_01_245.png", "u_01_246.png", "u_01_247.png"};
// With three pictures this is 2, so row 1 shows picture 1 and row 7 shows picture 2.
constexpr int kLastPicture = static_cast<int>(std::size(kPackPictures)) - 1;

}  // namespace

// Pack 3 with an amount of 100 gives the product id "3" and a subject of "100" followed by tip2;
// the body is tip3 followed by that whole subject.
PaymentOrder paymentOrder(int packId, int amount, double price) {
  const std::string subject = std::to_string(amount) + languageText("RechargeDialog", "tip2");
  return {std::to_string(packId), subject, languageText("RechargeDialog", "tip3") + subject, kvo::to_string(price)};
}

RechargeDialog::RechargeDialog(const std::vector<int>& packIds, const std::vector<int>& amounts,
                               const std::vector<double>& prices, bool firstPay) {
  addShade();
  layout_.addAll(this, {"sprRechargeTitle", "pBG", "pBG2"});
  layout_.button(layout_.menu(this, "pMenu", {1, kTagMenu}), "pCancelMenuItem", [this] { close(); }, {2, kTagCancel});
  layout_.add(this, "sprExplainBG");
  layout_.caption(this, "pTtfExplain", firstPay ? "tip6" : "tip1");

  ScrollMenu* list = layout_.scrollMenu(this, "pRechargeMenu", {1, kTagList});
  ScrollArrows::attach(list, layout_.sprite(this, "sprArrowUp", {3, kTagUpArrow}),
                       layout_.sprite(this, "sprArrowDown", {3, kTagDownArrow}));
  // The three lists run in parallel, and the shortest one sets the row count: 5 ids, 5 amounts and
  // 4 prices give 4 rows, so no index runs past an end.
  const int count = static_cast<int>(std::min({packIds.size(), amounts.size(), prices.size()}));
  for (int index = 0; index < count; ++index) addRow(*list, index, packIds[index], amounts[index], prices[index]);
  addToast({8, kTagToast});
  makeModal();
}

// The state is shared and outlives the dialog, so one that update has not taken is reset here
// instead of being left for the next dialog.
RechargeDialog::~RechargeDialog() { RechargeDialogViewState::shareViewState()->setRechargeState(0); }

void RechargeDialog::addRow(ScrollMenu& list, int index, int packId, int amount, double price) {
  Node* row = layout_.item(&list, "pMenuItemSprite", {this, &RechargeDialog::rechargeMenuCallback}, {.tag = packId});
  // The order is built once and held by value in the callback, so the strings behind the c_str
  // pointers live through the call to purchase.
  const auto rechargeCallback = [order = paymentOrder(packId, amount, price)] {
    kvo::AlipayHelper::purchase(order.productId.c_str(), order.subject.c_str(), order.body.c_str(),
                                order.price.c_str());
  };
  layout_.button(RowMenu::add(layout_, "pBuyMenu", row, list), "pRechargeMenuItemSprite", rechargeCallback,
                 {.tag = index});
  layout_.icon(row, "sprCashIcon", kPackPictures[std::min(index, kLastPicture)], {3});
  layout_.label(row, "pBMFontCash", "X" + std::to_string(amount));
  layout_.label(row, "pBMFontPrice", layout_.text("cashIcon") + kvo::to_string(price), {4});
}

void RechargeDialog::update(float) {
  // Any state other than kPaid is dropped without a message.
  if (RechargeDialogViewState::shareViewState()->takeRechargeState() != RechargeDialogViewState::kPaid) return;
  postToCity(city_code::kReloadPlayer);
  showTip(layout_.text("tip4"));
}

}  // namespace tolvar
