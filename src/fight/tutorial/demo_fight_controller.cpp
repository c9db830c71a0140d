/*
 * Turns what happens in the fight into events for the script before the ordinary controller can
 * act on it. Commands, deaths and events already meant for the script end here as handled; what
 * remains goes to FightController, apart from two kinds that are refused. A command has only the
 * effect that the script gives it, while a tick is told first and then run as usual.
 */
#include "fight/tutorial/demo_fight_controller.h"

#include "fight/path_geometry.h"
#include "fight/skills/skill.h"
#include "fight/tutorial/fight_tutorial_state_manager.h"

namespace tolvar {
namespace {

using Kind = DemoFightMessageType;

void tellScript(DemoFightMessage* event, FightState* fight) {
  FightTutorialStateManager::sharedManager()->onDemoFightMessage(event, fight);
}

/// Null for a message that means nothing to the script.
DemoFightMessage* eventOf(FightMessage* message) {
  switch (message->getType()) {
    case FightMessageType::Click: {
      // The script tests taps against fighters' rectangles and marks in whole path points, so the
      // point is converted before it is stored.
      const PFPoint point = toPathPoint(static_cast<FMClick*>(message)->point);
      DemoFightMessage* event = DemoFightMessage::create(Kind::Click);
      event->setInt(demo_key::kPosX, point.x);
      event->setInt(demo_key::kPosY, point.y);
      return event;
    }
    case FightMessageType::UnitDeath: {
      DemoFightMessage* event = DemoFightMessage::create(Kind::UnitDeath);
      event->setData(demo_key::kDeadUnit, static_cast<FMUnitDeath*>(message)->unit);
      return event;
    }
    case FightMessageType::UseSkill: {
      const Skill* skill = static_cast<FMUseSkill*>(message)->skill;
      DemoFightMessage* event = DemoFightMessage::create(Kind::UseSkill);
      // No skill is sent as 0, which is also what getInt gives for a missing number.
      event->setInt(demo_key::kSkillId, skill ? skill->getId() : 0);
      return event;
    }
    case FightMessageType::Forward:
      return DemoFightMessage::create(Kind::Forward);
    case FightMessageType::Backward:
      return DemoFightMessage::create(Kind::Backward);
    case FightMessageType::Spread:
      return DemoFightMessage::create(Kind::Spread);
    case FightMessageType::StandBy:
      return DemoFightMessage::create(Kind::StandBy);
    case FightMessageType::Demo:
      return static_cast<DemoFightMessage*>(message);
    default:
      return nullptr;
  }
}

}  // namespace

void DemoFightController::tick(float dt, FightState* fight) {
  DemoFightMessage* event = DemoFightMessage::create(Kind::Tick);
  // The fraction of a millisecond is dropped: 0.0167 s is sent as 16.
  event->setInt(demo_key::kDt, static_cast<int>(dt * 1000));
  tellScript(event, fight);
  FightController::tick(dt, fight);
}

void DemoFightController::onOpeningOver(FightState* fight) {
  tellScript(DemoFightMessage::create(Kind::Started), fight);
}

int DemoFightController::onMessage(FightMessage* message, FightState* fight) {
  if (DemoFightMessage* event = eventOf(message)) {
    tellScript(event, fight);
    return kHandled;
  }
  // Global states are neither told to the script nor passed to the ordinary controller.
  const bool sideState = message->getType() == FightMessageType::AddFightGlobalState ||
                         message->getType() == FightMessageType::RemoveFightGlobalState;
  return sideState ? kNotHandled : FightController::onMessage(message, fight);
}

}  // namespace tolvar
