// What the hero picker shares with the screens that open it.
#pragma once

#include "screens/common/kit/reply_slot.h"

namespace tolvar {

enum HeroPickerMode : int { kPickToDismiss = 1, kPickForArmyFlag = 2, kPickForFight = 3, kViewOnly = 4 };

/// The mailbox of the face-off before a fight. It remembers the chosen hero between visits.
class SelectHeroLayerViewState : public ViewState<SelectHeroLayerViewState> {
 public:
  static constexpr int kHeroPicked = 998;

  static void deleteSelectHeroLayerViewState() {
    deleteViewState();
    shareViewState()->setHeroUuid(0);
  }
  static void forgetPlayer() { deleteSelectHeroLayerViewState(); }

  /// A client id; 0 for none.
  int getHeroUuid() const { return heroUuid_; }
  void setHeroUuid(int heroUuid) { heroUuid_ = heroUuid; }

 private:
  int heroUuid_ = 0;
};

}  // namespace tolvar
