/*
 * Advances a fight tick by tick and turns messages into calls on the `FightState` passed in,
 * keeping nothing between calls. `tick` runs the stages of the opening until the last has run out,
 * then moves bullets, skills and units in that order. Messages enter through `onMessage`, which
 * picks a handler by type; the handler changes the state or passes an order on to units. Spent
 * bullets and the passive states of a dead hero are removed by further messages, so handlers also
 * run nested inside a tick or another handler.
 */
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

// All units get the same message object, so a unit that changed it would change it for those after
// it. The list must not grow or shrink while the loop runs.
void sendToAll(const FightUnits& units, FightUnitMessage* message, FightState* fight) {
  for (FightUnit* unit : units) unit->onMessage(message, fight);
}

// Undoes what `FightState::learnSkills` set up: the side's states that come from passive skills.
// Ids without a row are skipped, and a state that is already gone is ignored by the fight.
void endPassiveSkills(FightUnitSideType side, FightState* fight) {
  for (const int id : fight->getVecSkillId(side)) {
    const SkillInfo* row = GameInfo::sharedInfo()->getSkillInfo(id);
    if (row && row->getSkillCategory() == SkillCategory::Passive) {
      fight->onMessage(FMRemoveFightGlobalState::create(row->getFightGlobalStateId(), side));
    }
  }
}

}  // namespace

// The limit on a step holds for the battle only: a frame of 0.125 s still counts, one of 0.2 s
// changes nothing, while the opening counts down by any length. Target selection does not stop the
// battle, since every undecided state but `Opening` goes to `tickBattle`.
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
    // A taunt lasts 2.5 s, so the hero stands by once 0.5 s have passed. The order is then
    // repeated on each tick until the stage ends.
    if (fight->getCountdown() > kAtEaseSeconds) return;
    if (stage == defiance_stage::kOffenceTaunt) fight->getOffenceHero()->changeAnimation(unit_animation::kStandBy);
    if (stage == defiance_stage::kDefenceTaunt) fight->getDeffenceHero()->changeAnimation(unit_animation::kStandBy);
  } else if (stage < defiance_stage::kLast) {
    // This also reloads the countdown. `stage` still holds the old number, hence the `stage + 1`
    // in the next test.
    fight->setDefianceStage(stage + 1);
    if (stage + 1 == defiance_stage::kLast) fight_sounds::play(fight_sounds::kStart);
  } else {
    fight->start();
    // The hook comes after `start`, so an override finds the fight already in its fighting state.
    onOpeningOver(fight);
  }
}

void FightController::tickBattle(float dt, FightState* fight) {
  // Bullets and skills remove themselves as they tick; the one after a removed one misses a tick.
  for (int i = 0; i < fight->getBulletCount(); ++i) {
    BulletState* bullet = fight->bulletByIndex(i);
    if (bullet->tick(dt, fight)) fight->onMessage(FMRemoveBullet::create(bullet));
  }
  // The countdown that timed the opening now times the defence's wait, which `start` has set. With
  // 0.1 s left and a step of 0.125 s the order goes out now; the countdown then falls to 0 or
  // below, so it is not sent again.
  if (defenceAdvances() && fight->getCountdown() > 0) {
    if (fight->getCountdown() - dt <= 0) sendToAll(fight->unitsOf(kDefence), FUMForward::create(), fight);
    fight->countdown(dt);
  }
  // The count is read anew in each round because a skill's tick may add or remove skills; an
  // iterator would not survive that.
  for (int i = 0; i < fight->getSkillCount(); ++i) fight->skillByIndex(i)->tick(dt, fight);
  for (FightUnit* unit : fight->allUnits()) unit->tick(dt, fight);
  // Coming last, this also takes `dt` off the cooldown of a skill that the offence cast earlier in
  // the same tick.
  fight->countdownSkill(dt);
}

// The casts rely on the type tag alone, which `MessageOf` ties to the class. A type without a
// case, such as `AddAdditionalEffect`, is answered with `kNotHandled`. `message` must not be null;
// `FightState::onMessage` filters that out.
int FightController::onMessage(FightMessage* message, FightState* fight) {
  switch (message->getType()) {
    case FightMessageType::Start:
      return onStartMessage(static_cast<FMStart*>(message), fight);
    case FightMessageType::Pause:
      return onPauseMessage(static_cast<FMPause*>(message), fight);
    case FightMessageType::Click:
      return onClickMessage(static_cast<FMClick*>(message), fight);
    case FightMessageType::UnitDeath:
      return onUnitDeathMessage(static_cast<FMUnitDeath*>(message), fight);
    case FightMessageType::UseSkill:
      return onUseSkillMessage(static_cast<FMUseSkill*>(message), fight);
    case FightMessageType::RemoveSkill:
      return onRemoveSkillMessage(static_cast<FMRemoveSkill*>(message), fight);
    case FightMessageType::Forward:
      return onForwardMessage(static_cast<FMForward*>(message), fight);
    case FightMessageType::Backward:
      return onBackwardMessage(static_cast<FMBackward*>(message), fight);
    case FightMessageType::Spread:
      return onSpreadMessage(static_cast<FMSpread*>(message), fight);
    case FightMessageType::StandBy:
      return onStandByMessage(static_cast<FMStandBy*>(message), fight);
    case FightMessageType::SoldierCountChange:
      return onSoldierCountChangeMessage(static_cast<FMSoldierCountChange*>(message), fight);
    case FightMessageType::AddBullet:
      return onAddBulletMessage(static_cast<FMAddBullet*>(message), fight);
    case FightMessageType::RemoveBullet:
      return onRemoveBulletMessage(static_cast<FMRemoveBullet*>(message), fight);
    case FightMessageType::AddFightGlobalState:
      return onAddFightGlobalState(static_cast<FMAddFightGlobalState*>(message), fight);
    case FightMessageType::RemoveFightGlobalState:
      return onRemoveFightGlobalState(static_cast<FMRemoveFightGlobalState*>(message), fight);
    case FightMessageType::AIUseSkill:
      return onAIUseSkillMessage(static_cast<FMAIUseSkill*>(message), fight);
    default:
      return kNotHandled;
  }
}

int FightController::onStartMessage(FMStart*, FightState* fight) {
  fight->run();
  return kHandled;
}

int FightController::onPauseMessage(FMPause*, FightState* fight) {
  fight->pause();
  return kHandled;
}

// The answer is that of the casting code, so a press can be refused. The player's message carries
// the skill itself, the computer's only an id.
int FightController::onUseSkillMessage(FMUseSkill* message, FightState* fight) {
  return skill_casting::pressButton(message->skill, fight);
}

int FightController::onAIUseSkillMessage(FMAIUseSkill* message, FightState* fight) {
  return skill_casting::castForComputer(message->id, fight);
}

// Counts as handled even when the fight no longer holds the skill, as `removeSkill` then just
// returns.
int FightController::onRemoveSkillMessage(FMRemoveSkill* message, FightState* fight) {
  fight->removeSkill(message->skill);
  return kHandled;
}

int FightController::onForwardMessage(FMForward*, FightState* fight) {
  // Cleared before the order goes out, so units that handle it already find the flag false.
  fight->setForwardFlag(kOffence, false);
  sendToAll(fight->unitsOf(kOffence), FUMForward::create(), fight);
  return kHandled;
}

// Like the other formation orders, this reaches the offence only; here the defence gets its one
// order to advance from `tickBattle`.
int FightController::onBackwardMessage(FMBackward*, FightState* fight) {
  sendToAll(fight->unitsOf(kOffence), FUMBackward::create(), fight);
  return kHandled;
}

int FightController::onSpreadMessage(FMSpread*, FightState* fight) {
  sendToAll(fight->unitsOf(kOffence), FUMSpread::create(), fight);
  return kHandled;
}

int FightController::onStandByMessage(FMStandBy*, FightState* fight) {
  sendToAll(fight->unitsOf(kOffence), FUMStandBy::create(), fight);
  return kHandled;
}

int FightController::onSoldierCountChangeMessage(FMSoldierCountChange*, FightState* fight) {
  fight->changeSoldierCount();
  return kHandled;
}

int FightController::onAddBulletMessage(FMAddBullet* message, FightState* fight) {
  fight->addBullet(message->bullet());
  return kHandled;
}

int FightController::onRemoveBulletMessage(FMRemoveBullet* message, FightState* fight) {
  fight->removeBullet(message->bullet());
  return kHandled;
}

// The message has no field for a value, so states added this way start with 0.
int FightController::onAddFightGlobalState(FMAddFightGlobalState* message, FightState* fight) {
  fight->addFightGlobalState(message->side, message->id, 0);
  return kHandled;
}

int FightController::onRemoveFightGlobalState(FMRemoveFightGlobalState* message, FightState* fight) {
  fight->removeFightGlobalState(message->side, message->id);
  return kHandled;
}

int FightController::onClickMessage(FMClick* message, FightState* fight) {
  const engine::Point point = message->point;
  // The first living match wins. The offence was enlisted before the defence, so where two units
  // overlap, the player's own is found. `tapped` is null on open ground.
  FightUnit* tapped = retained_list::first(
      fight->allUnits(), [point](const FightUnit& unit) { return unit.isAlive() && unit.getRect().contains(point); });
  if (fight->getStateValue() == FightStateValue::SelectingTarget) return skill_casting::aimAt(point, tapped, fight);
  if (fight->getStateValue() != FightStateValue::Fighting) return kNotHandled;

  FightUnit* selected = fight->getSelectedUnit();
  // The order of the branches matters: a tap on an own unit changes the selection even when
  // another is selected, and a tap on the selected one clears it. Only then is a tap on an enemy
  // or on the ground an order, which needs a selected unit.
  if (tapped && tapped->getSideType() == kOffence) {
    fight->select(tapped);
  } else if (!selected) {
    return kNotHandled;
  } else if (tapped) {
    selected->onMessage(FUMAttack::create(tapped), fight);
  } else {
    // A unit of 80 by 120 has its feet at (40, 30), so a tap at (300, 200) sends it to (260, 170).
    const engine::Point feet{selected->getSize().width / 2, selected->getSize().height / 4};
    selected->onMessage(FUMMoveTo::create(point - feet), fight);
  }
  return kHandled;
}

int FightController::onUnitDeathMessage(FMUnitDeath* message, FightState* fight) {
  FightUnit* dead = message->unit;
  const FightUnitSideType side = dead->getSideType();
  if (dead == fight->getSelectedUnit()) fight->select(nullptr);
  // Must come before the fight is decided: after `lose` the state is no longer `SelectingTarget`,
  // and listeners would not hear that the mode ended.
  if (dead == fight->getOffenceHero()) fight->exitSelectTargetMode();
  sendToAll(fight->allUnits(), FUMUnitDeath::create(dead), fight);
  // The dead unit must already count as not alive, or the loss of a side's last unit decides
  // nothing. `lose` and `win` answer false once there is a result, so its sound plays once.
  if (fight->aliveUnitCountOf(side) == 0) {
    if (side == kOffence && fight->lose()) fight_sounds::play(fight_sounds::kLose);
    if (side == kDefence && fight->win()) fight_sounds::play(fight_sounds::kWin);
  }
  if (dead->asHero()) endPassiveSkills(side, fight);
  return kHandled;
}

}  // namespace tolvar
