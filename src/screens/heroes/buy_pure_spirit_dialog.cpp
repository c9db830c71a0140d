/*
 * Lets the player type or step a count of pure spirit, shows its total price, and sends the
 * purchase. The count buttons, touches outside the field and init all pass through setCount, which
 * keeps the field and the price in step. The count lives in the text field alone, so typedCount
 * reads it back each time. A successful reply arrives as an update that refreshes the city panel
 * and closes the dialog.
 */
#include "screens/heroes/buy_pure_spirit_dialog.h"

#include "data/player_state.h"
#include "data/rules/hero_rules.h"
#include "net/game_state.h"
#include "platform/number_text.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

enum Tag { kTagCountInput = 6, kTagTotalPrice = 7, kTagBusy = 8, kTagToast = 9 };

// Whole units that the cash covers, up to the cap: 250 cash at a price of 100 would give 2, and
// cash below the price gives 0.
int purchaseLimit() {
  const int cash = orEmpty(GameState::shareState()->getPlayerState(), &PlayerState::getCash);
  return std::min(cash / rules::kPureSpiritPrice, rules::kMaxPureSpiritAtOnce);
}

}  // namespace

bool BuyPureSpiritDialog::init() {
  addShade();
  form_ = addPurchaseForm(layout_, this, {kTagTotalPrice, {}});
  countInput_ = addTo(this, layout_.config().createTextFieldTTFWithCursorByXml("pTtfCount"), {3, kTagCountInput});
  if (!countInput_) return false;
  addPurchaseButtons(layout_, this, [this](PurchaseButton button) { menuCallback(button); });
  setCount(1);
  addBusyIndicator({6, kTagBusy});
  addToast({7, kTagToast});
  makeModal();
  return true;
}

int BuyPureSpiritDialog::typedCount() const { return kvo::from_string<int>(countInput_->getString()); }

void BuyPureSpiritDialog::setCount(int count) {
  countInput_->detachWithIME();
  countInput_->setString(std::to_string(count));
  // Multiplies in long long, so a large typed count cannot overflow an int.
  form_.totalPrice->setString(std::to_string(static_cast<long long>(count) * rules::kPureSpiritPrice));
}

void BuyPureSpiritDialog::onTouchEnded(const engine::Touch& touch) {
  // A touch inside the area starts typing. One outside ends it and cuts the count to the cap for
  // one purchase, without looking at cash.
  if (layout_.rect("effectiveArea").contains(convertToNodeSpace(touch.location))) return countInput_->attachWithIME();
  setCount(std::min(typedCount(), rules::kMaxPureSpiritAtOnce));
}

void BuyPureSpiritDialog::menuCallback(PurchaseButton button) {
  playButtonSound();
  GameState* state = GameState::shareState();
  const int count = typedCount();
  switch (button) {
    case PurchaseButton::Plus:
      return setCount(count < purchaseLimit() ? count + 1 : count);
    case PurchaseButton::Minus:
      return setCount(count > 1 ? count - 1 : count);
    case PurchaseButton::Maximum:
      return setCount(purchaseLimit());
    case PurchaseButton::Minimum:
      return setCount(1);
    case PurchaseButton::Buy:
      setCount(count);
      return awaitReply(
          state->doPurchaseStone(state->getPlayerId(), count, this, &BuyPureSpiritDialog::purchaseStoneCallback));
    case PurchaseButton::Cancel:
      return close();
  }
}

void BuyPureSpiritDialog::handleUpdate(int) {
  postToCity(city_code::kRefreshPanel);
  close();
}

}  // namespace tolvar
