#include "screens/social/shop/recharge_dialog.h"

#include <algorithm>

#include "platform/java/alipay_helper.h"
#include "platform/number_text.h"
#include "screens/common/kit/row_menu.h"
#include "screens/common/kit/scroll_arrows.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/common/mailboxes/view_states.h"
#include "ui/scroll_menu.h"

namespace tolvar {
namespace {

enum Tag { kTagCancel, kTagMenu = 2, kTagList, kTagToast, kTagUpArrow, kTagDownArrow };

/// Every pack past the last picture shows that one.
constexpr const char* kPackPictures[] = {"u_01_245.png", "u_01_246.png", "u_01_247.png"};
constexpr int kLastPicture = static_cast<int>(std::size(kPackPictures)) - 1;

}  // namespace

RechargeDialog::RechargeDialog(const std::vector<int>& packIds, const std::vector<int>& amounts,
                               const std::vector<double>& prices, bool firstPay) {
  addShade();
  layout_.addAll(this, {"sprRechargeTitle", "pBG", "pBG2", "sprExplainBG"});
  layout_.button(layout_.menu(this, "pMenu", {1, kTagMenu}), "pCancelMenuItem", [this] { close(); }, {2, kTagCancel});
  layout_.caption(this, "pTtfExplain", firstPay ? "tip6" : "tip1");

  ScrollMenu* list = layout_.scrollMenu(this, "pRechargeMenu", {1, kTagList});
  ScrollArrows::attach(list, layout_.sprite(this, "sprArrowUp", {3, kTagUpArrow}),
                       layout_.sprite(this, "sprArrowDown", {3, kTagDownArrow}));
  const int count = static_cast<int>(std::min({packIds.size(), amounts.size(), prices.size()}));
  for (int index = 0; index < count; ++index) addRow(*list, index, {packIds[index], amounts[index], prices[index]});
  addToast({8, kTagToast});
  makeModal();
}

RechargeDialog::~RechargeDialog() { RechargeDialogViewState::shareViewState()->setRechargeState(0); }

void RechargeDialog::addRow(ScrollMenu& list, int index, const Pack& pack) {
  Node* row = layout_.item(&list, "pMenuItemSprite", {}, {.tag = pack.id});
  const auto rechargeCallback = [this, pack] { pay(pack); };
  layout_.button(RowMenu::add(layout_, "pBuyMenu", row, list), "pRechargeMenuItemSprite", rechargeCallback, "pBMFontBuy",
                 "buyButton", {.tag = index});
  layout_.icon(row, "sprCashIcon", kPackPictures[std::min(index, kLastPicture)], {3});
  layout_.label(row, "pBMFontCash", "X" + std::to_string(pack.amount));
  layout_.label(row, "pBMFontPrice", layout_.text("cashIcon") + kvo::to_string(pack.price), {4});
}

void RechargeDialog::pay(const Pack& pack) const {
  const std::string subject = std::to_string(pack.amount) + layout_.text("tip2");
  const std::string body = layout_.text("tip3") + subject;
  kvo::AlipayHelper::purchase(std::to_string(pack.id).c_str(), subject.c_str(), body.c_str(),
                              kvo::to_string(pack.price).c_str());
}

void RechargeDialog::update(float) {
  if (RechargeDialogViewState::shareViewState()->takeRechargeState() != RechargeDialogViewState::kPaid) return;
  postToCity(city_code::kReloadPlayer);
  showTip(layout_.text("tip4"));
}

}  // namespace tolvar
