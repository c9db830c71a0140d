/*
 * Writes a hero's weapon and mount pictures into a skin, using a fixed set for whichever of the
 * two is not worn.
 */
#include "fight_view/hero_dressing.h"

#include "data/hero_state.h"
#include "data/ids.h"
#include "data/item_state.h"
#include "skeleton/skin.h"

namespace tolvar {
namespace {

const SkinMap kBareHands{{"r_wuqi_s_0", "w_00_01.png"}, {"r_wuqitou_0", ""}, {"r_wuqi_f_0", ""}, {"r_wuqi_l_0", ""}};

const SkinMap kPlainHorse{
    {"ma_shen_0", "h_04_02.png"},        {"ma_tou_0", "h_04_00.png"},         {"ma_jing_0", "h_04_01.png"},
    {"ma_weiba_0", "h_04_03.png"},       {"ma_b_up_s_0", "h_04_04_01.png"},   {"ma_b_up_x_0", "h_04_04_02.png"},
    {"ma_f_up_s_0", "h_04_05_01.png"},   {"ma_f_up_x_0", "h_04_05_02.png"},   {"ma_b_down_s_0", "h_04_06_01.png"},
    {"ma_b_down_x_0", "h_04_06_02.png"}, {"ma_f_down_s_0", "h_04_07_01.png"}, {"ma_f_down_x_0", "h_04_07_02.png"},
};

// A worn piece's map is used instead of the fallback, not merged with it, and parts that the
// chosen map does not name keep their earlier picture.
void wear(Skin& skin, const EquipmentState* piece, const SkinMap& otherwise) {
  for (const auto& [part, image] : piece ? piece->getMapSkin() : otherwise) skin.setImage(part, image);
}

}  // namespace

void dressHero(Skin* skin, const HeroState* hero) {
  // Without equipment data the skin stays as it was; the fallbacks are for an empty slot only.
  if (!skin || !hero || !hero->getMapEquipmentState()) return;
  wear(*skin, hero->getWornEquipment(equipment_type::kWeapon), kBareHands);
  wear(*skin, hero->getWornEquipment(equipment_type::kMount), kPlainHorse);
}

}  // namespace tolvar
