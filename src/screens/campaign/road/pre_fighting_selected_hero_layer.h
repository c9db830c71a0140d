#pragma once

#include "screens/campaign/face_off/free_hero_picker.h"
#include "screens/campaign/road/battle_model.h"

namespace tolvar {

/// Picks the hero for a campaign fight, and tells the pre-fight screen through the model.
class PreFightingSelectedHeroLayer : public FreeHeroPicker {
 public:
  PreFightingSelectedHeroLayer() : FreeHeroPicker("PreFightingSelectedHeroLayer", battleModel().getHeroList()) {}
  static PreFightingSelectedHeroLayer* create() { return engine::make<PreFightingSelectedHeroLayer>(); }

 private:
  void choose(int heroId) override {
    battleModel().setSelectedUuid(heroId);
    battleModel().setIsNeedToUpdateHeroShowMsg(true);
  }
};

}  // namespace tolvar
