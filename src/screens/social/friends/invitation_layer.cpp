/*
 * Shows a modal dialog with one text field and sends the typed code to the server when the redeem
 * item is pressed. The reply comes back through inviteCodeConsumeCallback, which posts it, and
 * handleUpdate then passes the outcome to the city and closes the dialog. A touch that ends inside
 * the field's box opens the keyboard, and one that ends elsewhere puts it away.
 */
#include "screens/social/friends/invitation_layer.h"

#include "data/language_mgr.h"
#include "net/game_state.h"
#include "screens/common/mailboxes/city_mailbox.h"
#include "screens/social/mail/send_email_dialog.h"
#include "ui/widgets/shade_layer.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

enum Tag { kTagRedeem, kTagCancel, kTagCode, kTagBusy, kTagToast };

}  // namespace

InvitationLayer::InvitationLayer() {
  // With a margin round the whole screen.
  engine::Node* shade = addTo(this, ShadeLayer::create(), {-1});
  shade->setContentSize({1600, 960});
  shade->setPosition({-200, -200});
  engine::Node* background = layout_.add(this, "sprBG", {0});
  engine::Node* inner = layout_.add(background, "sprBG2", {0});
  // The configured y counts from the middle of the background: an entry of 10 on a background 300
  // high puts this panel at 150 + 10 = 160. The configured x is not used.
  inner->setPosition(
      {background->getContentSize().width / 2, background->getContentSize().height / 2 + inner->getPositionY()});
  layout_.caption(this, "pTtfTip", "tip1", {1});
  engine::Menu* menu = layout_.menu(this, "pMenu", {2});
  // This dialog makes no sound.
  engine::SpriteItem* redeemButton =
      layout_.item(menu, "receiveMenuItem", {this, &InvitationLayer::redeem}, {3, kTagRedeem});
  centered(layout_.caption(redeemButton, "pBMFontReceive", "receive", {1}));
  engine::SpriteItem* cancel = layout_.item(menu, "cancelMenuItem", [this] { close(); }, {3, kTagCancel});
  centered(layout_.label(cancel, "pBMFontCancel", languageText("commonTips", "cancel"), {1}));
  layout_.sprite(this, "sprInput", {0});
  code_ = addTextEntry(layout_, this, "pTftInvitation", {1, kTagCode});
  addBusyIndicator({5, kTagBusy});
  addToast({4, kTagToast});
  makeModal();
}

void InvitationLayer::onTouchEnded(const engine::Touch& touch) {
  // The box is in this layer's own coordinates, so the touch is converted before the test.
  const engine::Rect field = layout_.rect("invitationrect");
  field.contains(convertToNodeSpace(touch.location)) ? code_->attachWithIME() : code_->detachWithIME();
}

void InvitationLayer::redeem() {
  awaitReply(GameState::shareState()->doInvitCodeConsume(code_->getString(), this,
                                                         &InvitationLayer::inviteCodeConsumeCallback));
}

void InvitationLayer::handleUpdate(int code) {
  if (code != kRedeemed) return;
  postToCity(city_code::kInvitationAccepted);
  close();
}

}  // namespace tolvar
