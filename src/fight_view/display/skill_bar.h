#pragma once

#include <map>

#include "engine/widgets/progress_timer.h"
#include "fight/fight_state.h"
#include "screens/common/kit/layout.h"

namespace tolvar {

/// Whether the player's hero could cast the skill now, its cooldown aside.
bool isSkillUsable(const SkillInfo& skill, const FightState& fight);

/// The buttons of the hero's skills, with their cooldown sweeps and the border around the one in use.
class SkillBar {
 public:
  SkillBar(const Layout& layout, engine::Node* display, engine::Menu* menu, FightState* fight);

  /// The sweeps and tints, for each frame.
  void updateSkillMenu();
  void greyOut();
  /// Marks the button of a skill that is being aimed, until `unmark`, or of one that was cast, for a moment.
  void markAimed(const Skill* skill);
  void markCast(const Skill* skill);
  void unmark();

 private:
  struct Slot {
    engine::MenuItem* button;
    engine::ProgressTimer* sweep;
  };

  const SkillInfo* skillAt(int index) const;
  void addSlot(const Layout& layout, engine::Node* display, engine::Menu* menu, int index, const SkillInfo& skill);
  void skillCallback(int index);

  FightState* fight_;
  std::map<int, Slot> slots_;  // by the skill's index on the bar
  engine::Node* border_ = nullptr;
};

}  // namespace tolvar
