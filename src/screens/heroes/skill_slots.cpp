/*
 * Builds the skill slots of a screen and repaints them later through the pointers it keeps, so
 * addButtons and addFrames must both have run before show, which uses a slot's button and its
 * shade.
 */
#include "screens/heroes/skill_slots.h"

#include "data/game_info.h"
#include "screens/heroes/hero_screen.h"

namespace tolvar {

void SkillSlots::addButtons(const Layout& layout, engine::Menu* menu, int firstTag,
                            const std::function<void(int)>& tapped) {
  constexpr std::array kButtons{"misSkill1MenuItem", "misSkill2MenuItem", "misSkill3MenuItem", "misPhalanxMenuItem"};
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) {
    // The lambda holds its own copies of `tapped` and `slot`, because a tap comes after this loop
    // has ended.
    buttons_[slot] = layout.button(menu, kButtons[slot], [tapped, slot] { tapped(slot); }, {.tag = firstTag + slot});
  }
}

void SkillSlots::addFrames(const Layout& layout, engine::Node* screen, int firstTag) {
  for (int slot = 0; slot < rules::kSkillSlots; ++slot) {
    shades_[slot] = layout.sprite(screen, "Skill" + std::to_string(slot + 1) + "Shade", {.tag = firstTag + slot});
  }
  for (int slot = 1; slot <= rules::kSkillSlots; ++slot) {
    layout.sprite(screen, "SkillBookIconFrameSprite" + std::to_string(slot));
  }
}

void SkillSlots::show(int slot, int skillId) {
  const SkillInfo* skill = GameInfo::sharedInfo()->getSkillInfo(skillId);
  showOnButton(buttons_[slot], skill ? skill->getIcon() : "u_03_0000.png");
  // An id without a record also hides the shade, so the fallback frame set here stays unseen until
  // a skill fills the slot.
  shades_[slot]->setFrameName(skill ? skill->getShade() : "u_01_201.png");
  shades_[slot]->setVisible(skill != nullptr);
}

void SkillSlots::setEnabled(bool enabled) {
  for (engine::SpriteItem* button : buttons_) button->setEnabled(enabled);
}

}  // namespace tolvar
