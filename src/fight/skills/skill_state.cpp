/*
 * Finds the row anew on each call, with one shared default as fallback.
 */
#include "fight/skills/skill_state.h"

#include "data/game_info.h"

namespace tolvar {

const SkillInfo& SkillRow::info() const {
  static const SkillInfo kMissing;
  const SkillInfo* row = GameInfo::sharedInfo()->getSkillInfo(id_);
  return row ? *row : kMissing;
}

}  // namespace tolvar
