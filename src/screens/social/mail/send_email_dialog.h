#pragma once

#include "screens/common/kit/screen.h"
#include "screens/common/routes.h"

namespace tolvar {

class TextFieldTTFWithCursor;

/// A letter to one player: a title, a text and, unless the opener hides it, an offer of friendship.
class SendEmailDialog : public Screen {
 public:
  SendEmailDialog(int receiverId, const std::string& receiverName, bool hideAddFriend, Routes::Handler closed);
  /// `closed` hears of the dialog when it goes.
  static SendEmailDialog* create(int receiverId, const std::string& receiverName, bool hideAddFriend,
                                 Routes::Handler closed = {}) {
    return engine::make<SendEmailDialog>(receiverId, receiverName, hideAddFriend, std::move(closed));
  }

  void onTouchEnded(const engine::Touch& touch) override;

 private:
  enum Update { kSent = 1, kFriendRequestSent = 2 };

  void addButtons(bool hideAddFriend);
  void addEntries(const std::string& receiverName);
  void send();
  void addFriend();
  void closeDialog();
  void sendMessageToFriendCallback(int result) { postReply(result, kSent); }
  void sendFriendRequestCallback(int result) { postReply(result, kFriendRequestSent); }
  void handleUpdate(int code) override;

  Layout layout_{"SendEmailDialogUIConfig.xml", "findFriendDialog"};
  int receiverId_;
  Routes::Handler closed_;
  TextFieldTTFWithCursor* title_ = nullptr;
  TextFieldTTFWithCursor* content_ = nullptr;
};

/// A text entry of a layout, or an empty one where the layout lacks it.
TextFieldTTFWithCursor* addTextEntry(const Layout& layout, engine::Node* parent, const std::string& name, Place place);

}  // namespace tolvar
