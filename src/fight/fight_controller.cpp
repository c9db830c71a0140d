#include "fight/fight_controller.h"

#include "data/game_info.h"
#include "fight/fight_sounds.h"
#include "fight/fight_state.h"
#include "fight/skills/skill_casting.h"

namespace tolvar {
namespace {

constexpr FightUnitSideType kOffence = FightUnitSideType::Offence;
constexpr FightUnitSideType kDefence = FightUnitSideType::Defence;

/// A longer frame freezes the battle instead of making one big step.
constexpr float kLongestStepSeconds = 0.125F;
/// A taunting hero is at ease again for this long before its stage ends.
constexpr float kAtEaseSeconds = 2;

void sendToAll(const FightUnits& units, FightUnitMessage* message, FightState* fight) {
  for (FightUnit* unit : units) unit->onMessage(message, fight);
}

void endPassiveSkills(FightUnitSideType side, FightState* fight) {
  for (const int id : fight->getVecSkillId(side)) {
    const SkillInfo* row = GameInfo::sharedInfo()->getSkillInfo(id);
    if (row && row->getSkillCategory() == SkillCategory::Passive) {
      fight->onMessage(FMRemoveFightGlobalState::create(row->getFightGlobalStateId(), side));
    }
  }
}

}  // namespace

void FightController::tick(float dt, FightState* fight) {
  if (!fight->isRunning() || fight->isDecided()) return;
  if (fight->getStateValue() == FightStateValue::Opening) {
    tickOpening(dt, fight);
  } else if (dt <= kLongestStepSeconds) {
    tickBattle(dt, fight);
  }
}

void FightController::tickOpening(float dt, FightState* fight) {
  fight->countdown(dt);
  const FightDefianceStage stage = fight->getDefianceStage();
  if (fight->getCountdown() > 0) {
    if (fight->getCountdown() > kAtEaseSeconds) return;
    if (stage == defiance_stage::kOffenceTaunt) fight->getOffenceHero()->changeAnimation(unit_animation::kStandBy);
    if (stage == defiance_stage::kDefenceTaunt) fight->getDeffenceHero()->changeAnimation(unit_animation::kStandBy);
  } else if (stage < defiance_stage::kLast) {
    fight->setDefianceStage(stage + 1);
    if (stage + 1 == defiance_stage::kLast) fight_sounds::play(fight_sounds::kStart);
  } else {
    fight->start();
    onOpeningOver(fight);
  }
}

void FightController::tickBattle(float dt, FightState* fight) {
  // Bullets and skills remove themselves as they tick; the one after a removed one misses a tick.
  for (int i = 0; i < fight->getBulletCount(); ++i) fight->bulletByIndex(i)->tick(dt, fight);
  if (defenceAdvances() && fight->getCountdown() > 0) {
    if (fight->getCountdown() - dt <= 0) sendToAll(fight->unitsOf(kDefence), FUMForward::create(), fight);
    fight->countdown(dt);
  }
  for (int i = 0; i < fight->getSkillCount(); ++i) fight->skillByIndex(i)->tick(dt, fight);
  for (FightUnit* unit : fight->allUnits()) unit->tick(dt, fight);
  fight->countdownSkill(dt);
}

int FightController::onMessage(FightMessage* message, FightState* fight) {
  const FightUnits& army = fight->unitsOf(kOffence);
  switch (message->getType()) {
    case FightMessageType::Click:
      return onClickMessage(static_cast<FMClick*>(message), fight);
    case FightMessageType::UnitDeath:
      return onUnitDeathMessage(static_cast<FMUnitDeath*>(message), fight);
    case FightMessageType::UseSkill:
      return skill_casting::pressButton(static_cast<FMUseSkill*>(message)->skill, fight);
    case FightMessageType::AIUseSkill:
      return skill_casting::castForComputer(static_cast<FMAIUseSkill*>(message)->id, fight);
    case FightMessageType::Start:
      fight->run();
      break;
    case FightMessageType::Pause:
      fight->pause();
      break;
    case FightMessageType::RemoveSkill:
      fight->removeSkill(static_cast<FMRemoveSkill*>(message)->skill);
      break;
    case FightMessageType::Forward:
      fight->setForwardFlag(kOffence, false);
      sendToAll(army, FUMForward::create(), fight);
      break;
    case FightMessageType::Backward:
      sendToAll(army, FUMBackward::create(), fight);
      break;
    case FightMessageType::Spread:
      sendToAll(army, FUMSpread::create(), fight);
      break;
    case FightMessageType::StandBy:
      sendToAll(army, FUMStandBy::create(), fight);
      break;
    case FightMessageType::SoldierCountChange:
      fight->changeSoldierCount();
      break;
    case FightMessageType::AddBullet:
      fight->addBullet(static_cast<FMAddBullet*>(message)->bullet());
      break;
    case FightMessageType::RemoveBullet:
      fight->removeBullet(static_cast<FMRemoveBullet*>(message)->bullet());
      break;
    case FightMessageType::AddFightGlobalState: {
      const auto* state = static_cast<FMAddFightGlobalState*>(message);
      fight->addFightGlobalState(state->side, state->id, 0);
      break;
    }
    case FightMessageType::RemoveFightGlobalState: {
      const auto* state = static_cast<FMRemoveFightGlobalState*>(message);
      fight->removeFightGlobalState(state->side, state->id);
      break;
    }
    default:
      return kNotHandled;
  }
  return kHandled;
}

int FightController::onClickMessage(const FMClick* message, FightState* fight) {
  const engine::Point point = message->point;
  FightUnit* tapped = retained_list::first(
      fight->allUnits(), [point](const FightUnit& unit) { return unit.isAlive() && unit.getRect().contains(point); });
  if (fight->getStateValue() == FightStateValue::SelectingTarget) return skill_casting::aimAt(point, tapped, fight);
  if (fight->getStateValue() != FightStateValue::Fighting) return kNotHandled;

  FightUnit* selected = fight->getSelectedUnit();
  if (tapped && tapped->getSideType() == kOffence) {
    fight->select(tapped);
  } else if (!selected) {
    return kNotHandled;
  } else if (tapped) {
    selected->onMessage(FUMAttack::create(tapped), fight);
  } else {
    const engine::Point feet{selected->getSize().width / 2, selected->getSize().height / 4};
    selected->onMessage(FUMMoveTo::create(point - feet), fight);
  }
  return kHandled;
}

int FightController::onUnitDeathMessage(const FMUnitDeath* message, FightState* fight) {
  FightUnit* dead = message->unit;
  const FightUnitSideType side = dead->getSideType();
  if (dead == fight->getSelectedUnit()) fight->select(nullptr);
  if (dead == fight->getOffenceHero()) fight->exitSelectTargetMode();
  sendToAll(fight->allUnits(), FUMUnitDeath::create(dead), fight);
  if (fight->aliveUnitCountOf(side) == 0) {
    if (side == kOffence && fight->lose()) fight_sounds::play(fight_sounds::kLose);
    if (side == kDefence && fight->win()) fight_sounds::play(fight_sounds::kWin);
  }
  if (dead->asHero()) endPassiveSkills(side, fight);
  return kHandled;
}

}  // namespace tolvar
