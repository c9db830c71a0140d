#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/object.h"
#include "fight/tutorial/demo_fight_messages.h"
#include "fight/tutorial/tutorial_script.h"

namespace tolvar {

/// Plays the steps of the scripted first fight in order, and hands over to a scene after the last.
class FightTutorialStateManager {
 public:
  /// Replaces the running scene with the given one; the rules know nothing of scenes.
  using ScenePresenter = std::function<void(engine::Object* scene)>;

  static FightTutorialStateManager* sharedManager();

  /// The scene that follows the fight; held until it has been presented. May be null.
  void setScene(engine::Object* scene) { scene_ = scene; }
  void setScenePresenter(ScenePresenter presenter) { presenter_ = std::move(presenter); }

  /// Back to the start of the first step.
  void reset();
  void nextState();
  /// 0 to 12; it stays at the last step once that has ended.
  int getCurrentStep() const { return static_cast<int>(step_); }

  void onDemoFightMessage(const DemoFightMessage* event, FightState* fight);
  void onDemoFightUnitMessage(const DemoFightUnitMessage* event, Fight* fight, FightUnit* unit);

 private:
  FightTutorialStateManager() { reset(); }
  void enterStep(std::size_t step);

  std::vector<TutorialStep> script_;
  std::size_t step_ = 0;
  std::size_t beat_ = 0;
  int millisecondsInStep_ = 0;
  engine::Retained<engine::Object> scene_;
  ScenePresenter presenter_;
};

}  // namespace tolvar
