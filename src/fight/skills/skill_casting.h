#pragma once

#include "engine/base/geometry.h"

namespace tolvar {

class Fight;
class FightUnit;
class Skill;

/// The three roads to a cast. Each answers `kHandled` when it cast or began to aim, else `kNotHandled`;
/// the player is told the reason for a refusal through the fight's prompt.
namespace skill_casting {

/// The player pressed a button of the skill bar; a second press on an aimed skill cancels it.
int pressButton(Skill* skill, Fight* fight);
/// The player tapped the field, and perhaps a fighter, while a skill waits for its target.
int aimAt(engine::Point point, FightUnit* tapped, Fight* fight);
/// The computer's hero pays no SP and has no cooldown.
int castForComputer(int skillId, Fight* fight);

}  // namespace skill_casting
}  // namespace tolvar
