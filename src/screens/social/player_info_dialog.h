#pragma once

#include "screens/common/players/attack_preparation.h"
#include "screens/common/players/city_visit.h"

namespace tolvar {

class PlayerInfoDialogViewState : public ViewState<PlayerInfoDialogViewState> {
 public:
  /// Forgets a pending code; no card calls it, so a code outlives the card that it was posted for.
  static void deletePlayerInfoDialogViewState() { deleteViewState(); }
};

/// The two largest units of a truce, such as "1h:20m"; empty below one second.
std::string truceText(float seconds);

/// Another player's card: who they are, and the buttons to befriend, attack, write to or visit them.
class PlayerInfoDialog : public Screen {
 public:
  explicit PlayerInfoDialog(FriendState* player);
  static PlayerInfoDialog* create(FriendState* player) {
    return player ? engine::make<PlayerInfoDialog>(player) : nullptr;
  }

 private:
  enum Update { kCityArrived = 1, kAttackReady = 14, kRequestSent = 16, kFriendDeleted = 32, kDeleteConfirmed = 64 };

  void addPortrait();
  void addButtons();
  void addFacts();
  void showFriendButton(bool isFriend);

  void sendFriendRequest();
  void askToDeleteFriend();
  void attack();
  void writeMail();
  void handleUpdate(int code) override;

  Layout layout_{"PlayerInfoDialogUIConfig.xml", "playerInfoDialog"};
  engine::Retained<FriendState> player_;
  engine::Menu* menu_ = nullptr;
  engine::MenuItem* friendButton_ = nullptr;
  AttackPreparation attack_{*this, kAttackReady};
  CityVisit visit_{*this, kCityArrived};
};

}  // namespace tolvar
