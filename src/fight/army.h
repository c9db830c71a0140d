#pragma once

#include <string>

#include "data/hero_state.h"
#include "engine/base/array.h"
#include "engine/base/geometry.h"
#include "fight/fight_side.h"

namespace kvo {
class KVOIniFile;
}

namespace tolvar {

class FightController;
class FightParams;
class FightState;

/// The records of one side before a fight.
struct Army {
  engine::Retained<HeroState> hero;
  /// One `SoldierPhalanxState` per formation cell; may be null.
  engine::Retained<engine::Array> phalanxes;
};

/// Where the fighter of a cell starts. Cells run row by row from the top, the rear cell first.
engine::Point formationPoint(FightUnitSideType side, int cell);

/// Lines both armies up, each with an empty summon slot, and makes their fight. Empty cells and those
/// past the ninth are left out. Null without the parameters or either hero. The controller runs the
/// fight; without one, the standard controller does.
FightState* deployFight(const Army& offence, const Army& defence, FightParams* params,
                        FightController* controller = nullptr);
/// The same with the armies that the parameters hold.
FightState* deployFight(FightParams* params, FightController* controller = nullptr);

/// Reads section "Left" or "Right" of a fight file. Cells without a rank or a count are left out.
Army readArmy(const kvo::KVOIniFile& file, const std::string& section);

/// The parameters of the scripted first fight, from "ini/DemoFight.ini"; autoreleased.
FightParams* demoFightParams();

}  // namespace tolvar
