#pragma once

#include <functional>
#include <span>

namespace tolvar {

/// A run of tutorial steps with a goal that can be read from the player's data.
struct TutorialStage {
  /// Called on a worker, with the request's result.
  using Verdict = std::function<void(int result, bool reached)>;

  int startStep;
  int checkpoint;
  /// Starts the request that tells whether the goal is reached, and gives its starter's answer. Null: no goal.
  int (*check)(Verdict verdict);
};

std::span<const TutorialStage> tutorialStages();

}  // namespace tolvar
