/*
 * Declares a letter dialog that starts from a dictionary of friends. The filter entry supplies the
 * part of a name that narrows the rows, a chosen row supplies the receiver, and two further
 * entries hold the letter.
 */
#pragma once

#include "data/player_state.h"
#include "engine/base/dictionary.h"
#include "screens/common/kit/screen.h"
#include "screens/common/kit/selection_border.h"

namespace tolvar {

class ScrollMenu;
class TextFieldTTFWithCursor;

/// A letter to a friend picked from the list, which a part of the name narrows. It stays open to write the next one.
class FindFriendDialog : public Screen {
 public:
  explicit FindFriendDialog(engine::Dictionary* friends);
  // A null dictionary yields null and no dialog, so check the result before adding it to a parent.
  static FindFriendDialog* create(engine::Dictionary* friends) {
    return friends ? engine::make<FindFriendDialog>(friends) : nullptr;
  }

  void onTouchEnded(const engine::Touch& touch) override;

 private:
  enum Update { kSent = 1 };

  void addEntries();
  void refreshEmailMenu();
  bool filterFriendsByName(const std::string& nickname) const;
  engine::Node* createSprite(const FriendState& player) const;
  void friendCallback(engine::Object* row);
  void select(engine::Node* row);
  void send();
  void closeDialog();
  // Pairs the result with kSent, the code that marks this reply for handleUpdate.
  void sendMessageToFriendCallback(int result) { postReply(result, kSent); }
  void handleUpdate(int code) override;

  Layout layout_{"FindFriendDialogUIConfig.xml", "findFriendDialog"};
  SelectionBorder selection_;
  engine::Retained<engine::Dictionary> friends_;
  engine::Retained<FriendState> selectedFriend_;
  // These raw pointers start null and own nothing.
  ScrollMenu* list_ = nullptr;
  engine::Label* name_ = nullptr;
  TextFieldTTFWithCursor* nameFilter_ = nullptr;
  TextFieldTTFWithCursor* title_ = nullptr;
  TextFieldTTFWithCursor* content_ = nullptr;
};

}  // namespace tolvar
