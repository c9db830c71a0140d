// The mailboxes that are posted to from outside their own feature.
#pragma once

#include <atomic>

#include "screens/common/kit/reply_slot.h"

namespace tolvar {

class TavernDialogViewState : public ViewState<TavernDialogViewState> {
 public:
  static constexpr int kCardUsed = 21;
  static constexpr int kHeroesChanged = 998;
  /// Empties it; it lives as long as the process.
  static void deleteTavernDialogViewState() { deleteViewState(); }
};

class AcademyDialogViewState : public ViewState<AcademyDialogViewState> {
 public:
  static constexpr int kCardUsed = 28;
  static constexpr int kBagChanged = 997;
  static void deleteAcademyDialogViewState() { deleteViewState(); }
};

/// The friend list's mailbox, which the visited city also posts to when it has ended the friendship there.
class FriendLayerViewState : public ViewState<FriendLayerViewState> {
 public:
  /// A friendship ended, here or in the visited city: the list is fetched again.
  static constexpr int kFriendDeleted = 998;

  int getState() const { return getUpdateState(); }
  void setState(int code) { setUpdateState(code); }
  static void deleteFriendLayerViewState() { deleteViewState(); }
};

/// The payment's outcome arrives here from a Java thread.
class RechargeDialogViewState : public ViewState<RechargeDialogViewState> {
 public:
  static constexpr int kPaid = 1;

  int getRechargeState() const { return rechargeState_; }
  void setRechargeState(int state) { rechargeState_ = state; }
  int takeRechargeState() { return rechargeState_.exchange(0); }
  /// Forgets a pending outcome.
  static void deleteRechargeDialogViewState() {
    deleteViewState();
    shareViewState()->setRechargeState(0);
  }
  static void forgetPlayer() { deleteRechargeDialogViewState(); }

 private:
  std::atomic<int> rechargeState_ = 0;
};

}  // namespace tolvar
