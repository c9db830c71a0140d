/*
 * Looks up the skill in each slot; ids of zero or less and ids without a record add nothing, so
 * the result may be empty.
 */
#include "screens/common/heroes/skill_names.h"

#include "data/game_info.h"
#include "data/hero_state.h"

namespace tolvar {

std::string skillNames(const HeroState& hero) {
  std::string names;
  for (const int skillId : hero.getVecSkillId()) {
    const SkillInfo* skill = skillId > 0 ? GameInfo::sharedInfo()->getSkillInfo(skillId) : nullptr;
    if (skill) names += skill->getName() + " ";
  }
  return names;
}

}  // namespace tolvar
