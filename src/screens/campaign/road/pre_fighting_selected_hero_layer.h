/*
 * Supplies the campaign's hero picker by giving FreeHeroPicker a layout section, the model's
 * heroes and the names of the layout entries. The pick travels back through the battle model,
 * which PreFightingLayer polls in its update().
 */
#pragma once

#include "screens/campaign/face_off/face_off.h"
#include "screens/campaign/face_off/free_hero_picker.h"
#include "screens/campaign/road/battle_model.h"

namespace tolvar {

// Each string must match an entry of the picker's layout section. The figures pair a caption with
// its number, in the order life, soldiers, str, int, vit, lead, skill.
inline constexpr PickerEntries kCampaignPickerEntries{
    .backgrounds = {"scale9sprite_background", "scale9sprite_inside_background_top",
                    "scale9sprite_inside_background_bottom"},
    .namePlate = "sprite_introduce_hero_name_Background",
    .name = "label_introduce_hero_name",
    .figures = {{{"label_life_name", "label_life_number"},
                 {"Label_soldier_number_name", "label_soldier_number_number"},
                 {"label_str_name", "label_str_number"},
                 {"label_int_name", "label_int_number"},
                 {"label_vit_name", "label_vit_number"},
                 {"label_lead_name", "label_lead_number"},
                 {"label_skill_name", "label_skill_number"}}},
    .ok = "misOKMenuItem",
    .close = "mis_close",
    .leftArrow = "sprite_arrow_left",
    .rightArrow = "sprite_arrow_right",
    .portrait = "sprite_icon",
    .shade = "sprite_color_shade",
    .frame = "sprite_frame",
    .border = "dynamic_rect_border",
    .cardNamePlate = "sprite_name_background",
    .cardName = "label_name",
    .level = "bmf_level",
    .portraitScale = 0.643f,
};

/// Picks the hero for a campaign fight, and tells the pre-fight screen through the model.
class PreFightingSelectedHeroLayer : public FreeHeroPicker {
 public:
  // The lists are read from the model at construction, so the model must hold the heroes before
  // the picker is created.
  PreFightingSelectedHeroLayer()
      : FreeHeroPicker("PreFightingSelectedHeroLayer", battleModel().getHeroList(),
                       freeHeroes(battleModel().getHeroList()), kCampaignPickerEntries) {}
  static PreFightingSelectedHeroLayer* create() { return engine::make<PreFightingSelectedHeroLayer>(); }

 private:
  // The id is stored before the flag is raised, because the flag makes the pre-fight screen read
  // the selection.
  bool choose(int heroId) override {
    battleModel().setSelectedUuid(heroId);
    battleModel().setIsNeedToUpdateHeroShowMsg(true);
    return true;
  }
};

}  // namespace tolvar
