#pragma once

#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/face_off/free_hero_picker.h"

namespace tolvar {

/// Picks a free hero for a state: its new protector, or the one who attacks it. The screen beneath acts on the choice.
class AskTripodPreFightingSelectedHeroLayer : public FreeHeroPicker {
 public:
  AskTripodPreFightingSelectedHeroLayer()
      : FreeHeroPicker("AskTripodPreFightingSelectedHeroLayer", conquestModel().GetDictHeroList()) {}
  static AskTripodPreFightingSelectedHeroLayer* create() {
    return engine::make<AskTripodPreFightingSelectedHeroLayer>();
  }

 private:
  void choose(int heroId) override {
    conquestModel().SetSelectedUuid(heroId);
    conquestModel().SetIsNeedToUpdateMyHeroInfo(true);
  }
};

}  // namespace tolvar
