#pragma once

#include "screens/campaign/conquest/ask_tripod_model.h"
#include "screens/campaign/face_off/face_off.h"
#include "screens/campaign/face_off/free_hero_picker.h"
#include "screens/campaign/road/pre_fighting_selected_hero_layer.h"

namespace tolvar {

/// The campaign picker's entries, with the portrait's scale read from the card set's "scale"; its OK is there even
/// with no free hero to pick.
inline constexpr PickerEntries kConquestPickerEntries = [] {
  PickerEntries entries = kCampaignPickerEntries;
  entries.portraitScale = 0;
  entries.okOnlyWhileHighlighted = false;
  return entries;
}();

/// Picks a free hero for a state: its new protector, or the one who attacks it. The screen beneath acts on the choice.
class AskTripodPreFightingSelectedHeroLayer : public FreeHeroPicker {
 public:
  AskTripodPreFightingSelectedHeroLayer()
      : FreeHeroPicker("AskTripodPreFightingSelectedHeroLayer", conquestModel().GetDictHeroList(),
                       freeHeroes(conquestModel().GetDictHeroList()), kConquestPickerEntries) {}
  static AskTripodPreFightingSelectedHeroLayer* create() {
    return engine::make<AskTripodPreFightingSelectedHeroLayer>();
  }

 private:
  bool choose(int heroId) override {
    conquestModel().SetSelectedUuid(heroId);
    conquestModel().SetIsNeedToUpdateMyHeroInfo(true);
    return true;
  }
};

}  // namespace tolvar
