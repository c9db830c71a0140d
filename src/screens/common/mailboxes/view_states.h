// The mailboxes that are posted to from outside their own feature.
#pragma once

#include <atomic>

#include "screens/common/kit/reply_slot.h"

namespace tolvar {

class TavernDialogViewState : public ViewState<TavernDialogViewState> {
 public:
  static constexpr int kCardUsed = 21;
  static constexpr int kHeroesChanged = 998;
};

class AcademyDialogViewState : public ViewState<AcademyDialogViewState> {
 public:
  static constexpr int kBagChanged = 997;
};

class FriendLayerViewState : public ViewState<FriendLayerViewState> {
 public:
  static constexpr int kFriendsChanged = 998;
};

/// The hero selection before a fight, and the client id of its chosen hero: 0 for none.
class SelectHeroLayerViewState : public ViewState<SelectHeroLayerViewState> {
 public:
  static constexpr int kHeroChanged = 998;

  int getHeroUuid() const { return heroUuid_; }
  void setHeroUuid(int heroId) { heroUuid_ = heroId; }

 private:
  int heroUuid_ = 0;
};

/// The payment's outcome arrives here from a Java thread.
class RechargeDialogViewState : public ViewState<RechargeDialogViewState> {
 public:
  static constexpr int kPaid = 1;

  int getRechargeState() const { return rechargeState_; }
  void setRechargeState(int state) { rechargeState_ = state; }
  int takeRechargeState() { return rechargeState_.exchange(0); }

 private:
  std::atomic<int> rechargeState_ = 0;
};

}  // namespace tolvar
