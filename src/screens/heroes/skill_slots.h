#pragma once

#include <array>
#include <functional>

#include "data/rules/hero_rules.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

/// The four skill buttons with their rank frames, as the hero screen and the learning screen show them.
class SkillSlots {
 public:
  /// The four buttons, tagged from `firstTag` on; `tapped` gets the slot, 0 to 3.
  void addButtons(const Layout& layout, engine::Menu* menu, int firstTag, const std::function<void(int)>& tapped);
  /// The four rank frames, tagged from `firstTag` on, then the four icon frames over them.
  void addFrames(const Layout& layout, engine::Node* screen, int firstTag);
  /// Skill 0 empties the slot.
  void show(int slot, int skillId);
  bool isHeld(int slot) const { return buttons_[slot]->isSelected(); }
  void setEnabled(bool enabled);

 private:
  std::array<engine::SpriteItem*, rules::kSkillSlots> buttons_{};
  std::array<engine::Sprite*, rules::kSkillSlots> shades_{};
};

}  // namespace tolvar
