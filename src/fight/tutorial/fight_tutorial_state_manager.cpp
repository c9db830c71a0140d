/*
 * Walks through the script one beat at a time: a message that meets the waiting beat's condition
 * runs its action, and the last beat ends the step. Fighters' events go to the step's handler
 * instead, which can end the step whatever beats remain.
 */
#include "fight/tutorial/fight_tutorial_state_manager.h"

#include <utility>

#include "fight/field.h"

namespace tolvar {

FightTutorialStateManager* FightTutorialStateManager::sharedManager() {
  // Never freed: a scene that it still holds at exit must not outlive the engine's singletons.
  static auto* manager = new FightTutorialStateManager();
  return manager;
}

void FightTutorialStateManager::reset() {
  // Built anew because a handler may keep counts, as frontsMeet does, and a replay must start them
  // at 0.
  script_ = makeTutorialScript();
  enterStep(0);
}

void FightTutorialStateManager::enterStep(std::size_t step) {
  step_ = step;
  beat_ = 0;
  millisecondsInStep_ = 0;
}

void FightTutorialStateManager::nextState() {
  if (step_ + 1 < script_.size()) return enterStep(step_ + 1);
  // Taken out first, so a second call has no scene to present; the local keeps it alive during the
  // call.
  const engine::Retained<engine::Object> scene = std::exchange(scene_, nullptr);
  if (scene && presenter_) presenter_(scene);
}

void FightTutorialStateManager::onDemoFightMessage(const DemoFightMessage* event, FightState* fight) {
  const std::vector<TutorialStep::Beat>& beats = script_[step_].beats;
  if (beat_ == beats.size()) return;
  if (event->getKind() == DemoFightMessageType::Tick) millisecondsInStep_ += event->getInt(demo_key::kDt);
  const TutorialStep::Beat& beat = beats[beat_];
  if (!beat.when({*event, *fight, script_[step_].timerFrom + secondsOf(millisecondsInStep_)})) return;
  // Advanced before the action runs, so a message that the action causes no longer meets this
  // beat.
  const bool last = ++beat_ == beats.size();
  if (beat.then) beat.then(*fight);
  if (last) nextState();
}

void FightTutorialStateManager::onDemoFightUnitMessage(const DemoFightUnitMessage* event, Fight*, FightUnit* unit) {
  const TutorialStep::FighterHandler& handler = script_[step_].onFighterEvent;
  if (handler && handler(*event, *unit)) nextState();
}

}  // namespace tolvar
