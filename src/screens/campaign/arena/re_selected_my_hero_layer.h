#pragma once

#include "screens/campaign/face_off/free_hero_picker.h"

namespace tolvar {

/// Chooses the hero who fights and defends in the arena, and tells the server.
class ReSelectedMyHeroLayer : public FreeHeroPicker {
 public:
  ReSelectedMyHeroLayer();
  /// The heroes are those that the arena model holds.
  static ReSelectedMyHeroLayer* create() { return engine::make<ReSelectedMyHeroLayer>(); }

  void menuOKMenuItemCallback();
  void menubackMenuItemCallback() { close(); }
  void RankBattleChangeGeneralCallback(int result);

 private:
  bool choose(int heroId) override;
  void handleUpdate(int code) override;

  int chosenId_ = 0;
};

}  // namespace tolvar
