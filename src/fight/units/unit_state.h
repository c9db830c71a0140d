#pragma once

namespace tolvar {

class Fight;
class FightUnit;
class FightUnitMessage;

/// What a fighter needs of its state: the hooks that it runs on entering and leaving it, on each tick and on
/// each message. The states implement it above the fighters; `FightUnitState` gives the answers most share.
class UnitState {
 public:
  virtual ~UnitState() = default;

  virtual void onEnter(FightUnit* unit) = 0;
  virtual void onExit(FightUnit* unit) = 0;
  virtual void onGameTick(float dt, FightUnit* unit, Fight* fight) = 0;
  virtual int onMessage(FightUnitMessage* message, FightUnit* unit, Fight* fight) = 0;
};

/// The two states that a fighter takes by itself: standing by, where it starts unless it is given another state
/// and where a reset puts it, and dead, where an empty summon slot lies. The states name them when they load, and
/// `deployFight` before it lines the armies up; until then a fighter has no state and does nothing.
namespace fallback_states {

struct Named {
  UnitState* (*standBy)() = nullptr;
  UnitState* (*dead)() = nullptr;
};

void name(Named states);
UnitState* standBy();
UnitState* dead();

}  // namespace fallback_states
}  // namespace tolvar
