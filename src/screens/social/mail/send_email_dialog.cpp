/*
 * Builds the letter dialog and sends its two requests, the letter and the offer of friendship.
 * Each button starts a request through awaitReply; the reply reaches a callback in the header,
 * which posts a code, and handleUpdate acts on that code. A sent letter closes the dialog, while a
 * friend request leaves it open. addTextEntry is shared with other dialogs through the header.
 */
#include "screens/social/mail/send_email_dialog.h"

#include "data/language_mgr.h"
#include "net/game_state.h"
#include "ui/widgets/text_field_ttf_with_cursor.h"

namespace tolvar {
namespace {

enum Tag { kTagMenu, kTagAddFriend, kTagClose, kTagSend, kTagTitle, kTagContent, kTagBusy, kTagToast };

// The layout is created with the section "findFriendDialog", so the tips must name their own
// section explicitly.
constexpr char kOwnSection[] = "SendEmailDialog";
// Where a touch opens the keyboard of each entry.
constexpr engine::Rect kTitleRect{{380, 302}, {119, 21}};
constexpr engine::Rect kContentRect{{298, 157}, {211, 138}};

}  // namespace

TextFieldTTFWithCursor* addTextEntry(const Layout& layout, engine::Node* parent, const std::string& name, Place place) {
  auto* entry = dynamic_cast<TextFieldTTFWithCursor*>(layout.add(nullptr, name));
  if (!entry) entry = TextFieldTTFWithCursor::textFieldWithWidthHeight(1, 1, "", 1);
  entry->setIsIsNeedToHideTTF(false);
  return addTo(parent, entry, place);
}

SendEmailDialog::SendEmailDialog(int receiverId, const std::string& receiverName, bool hideAddFriend,
                                 Routes::Handler closed)
    : receiverId_(receiverId), closed_(std::move(closed)) {
  layout_.addAll(this, {"pBG", "pBG2"});
  addButtons(hideAddFriend);
  addEntries(receiverName);
  addBusyIndicator({3, kTagBusy});
  addToast({4, kTagToast});
  makeModal();
}

void SendEmailDialog::addButtons(bool hideAddFriend) {
  engine::Menu* menu = layout_.menu(this, "pMenu", {1, kTagMenu});
  layout_.button(menu, "pCancelMenuItem", {this, &SendEmailDialog::closeDialog}, {.tag = kTagClose});
  layout_.button(menu, "pSendMenuItem", {this, &SendEmailDialog::send}, "pBMFontSendEmail", "buttonTip2",
                 {.tag = kTagSend});
  if (!hideAddFriend) {
    layout_.button(menu, "pAddMenuItem", {this, &SendEmailDialog::addFriend}, "pBMFontAdd", "buttonTip3",
                   {.tag = kTagAddFriend});
  }
}

void SendEmailDialog::addEntries(const std::string& receiverName) {
  layout_.caption(this, "pBMFontNameTitle", "addressee", {0});
  layout_.label(this, "pTtfName", receiverName, {0});
  layout_.caption(this, "pBMFontTitle", "title", {0});
  layout_.addAll(this, {"sprTitleBG", "sprContentBG"});
  title_ = addTextEntry(layout_, this, "tftTitle", {2, kTagTitle});
  content_ = addTextEntry(layout_, this, "tftContent", {2, kTagContent});
}

void SendEmailDialog::onTouchEnded(const engine::Touch& touch) {
  // The rectangles are in the dialog's own coordinates, so the touch has to be converted first.
  const engine::Point at = convertToNodeSpace(touch.location);
  // The areas do not overlap, as the content ends at y 157 + 138 = 295 and the title begins at
  // 302. One touch thus attaches at most one entry, and a touch outside both detaches both.
  kTitleRect.contains(at) ? title_->attachWithIME() : title_->detachWithIME();
  kContentRect.contains(at) ? content_->attachWithIME() : content_->detachWithIME();
}

void SendEmailDialog::send() {
  // Nothing is sent until both entries are filled. With both empty, the tip about the title is the
  // one shown.
  if (title_->getString().empty()) return showTip(kOwnSection, "noTitle");
  if (content_->getString().empty()) return showTip(kOwnSection, "noContent");
  GameState* state = GameState::shareState();
  awaitReply(state->doSendMessageToFriend(state->getNickName(), receiverId_, title_->getString(), content_->getString(),
                                          this, &SendEmailDialog::sendMessageToFriendCallback));
}

void SendEmailDialog::addFriend() {
  awaitReply(
      GameState::shareState()->doSendFriendRequest(receiverId_, this, &SendEmailDialog::sendFriendRequestCallback));
}

void SendEmailDialog::closeDialog() {
  // Closing may drop the last other reference to the dialog; this one keeps it and closed_ alive
  // until the handler has returned.
  const engine::Retained<SendEmailDialog> self(this);
  close();
  closed_(this);
}

void SendEmailDialog::handleUpdate(int code) {
  if (code == kSent) return closeDialog();
  if (code == kFriendRequestSent) showTip(kOwnSection, "sendFriendRequestSuccess");
}

}  // namespace tolvar
