/*
 * Walks the tutorial by repeating one cycle: wait until something asks for a move, let it stand a
 * moment, then answer it. A fight, a dialogue or a numbered step counts as a prompt. The last step
 * seen is remembered, to tell a new step from a repeated one and to name the place where a walk
 * got stuck.
 */
#include "tests/support/tutorial_walk.h"

#include "fight_view/field/fight_layer.h"
#include "screens/campaign/road/battle_dialog_layer.h"
#include "screens/city/main_game_layer.h"
#include "screens/common/kit/screen.h"
#include "screens/common/tutorial/tutorial.h"
#include "screens/entry/selected_server_layer.h"
#include "tests/support/fight_steps.h"
#include "tests/support/java_vm.h"

namespace tolvar::test {
namespace {

constexpr int kMostMoves = 400;
constexpr float kReadingSeconds = 0.4f;

}  // namespace

void TutorialWalk::begin() {
  journey_.launch(window);
  journey_.waitForTitleButtons();
  journey_.tap("mitOneButtonRegisterSelected");
  journey_.tap("mitLogin");
  journey_.waitFor<SelectedServerLayer>();
  journey_.tap("misOKMenuItem");
  journey_.tap("mitRandomButton");
  journey_.tap("mitBeginGame");
  journey_.withoutGate(JavaVm::awaitHostTasks);
  playFirstFight(journey_);
  journey_.waitUntil([&] { return journey_.tutorialStep() == step::kWelcome; }, "the guide's welcome");
  journey_.playerId = journey_.server->findPlayer(journey_.lastField("register", "name"));
}

void TutorialWalk::playUntil(const std::function<bool()>& reached) {
  for (int moves = 0;; ++moves) {
    journey_.waitUntil([&] { return reached() || isPrompted(); }, "what follows step " + std::to_string(lastStep_));
    journey_.runFor(kReadingSeconds);
    // Asked again because the reading time may have changed the answer, and before the limit, so
    // that a walk that gets there with its 400th move still succeeds.
    if (reached()) return;
    if (moves == kMostMoves) throw std::runtime_error("the tutorial is stuck at step " + std::to_string(lastStep_));
    move();
  }
}

void TutorialWalk::playToEnd() {
  playUntil([this] { return !tutorial::isRunning() && journey_.tutorialStep() == 0; });
}

void TutorialWalk::quitAndReturn() {
  journey_.settle();
  returnToTitle();
  journey_.waitForTitleButtons();
  journey_.tap("mitLogin");
  journey_.tap("mitLogin");
  journey_.waitFor<SelectedServerLayer>();
  journey_.tap("misOKMenuItem");
  journey_.waitFor<MainGameLayer>();
  journey_.settle();
  // Makes the step that the log-in resumes count as new, so `onStep` hears of it even if it was
  // the last one before quitting.
  lastStep_ = 0;
}

bool TutorialWalk::isPrompted() const {
  return journey_.tutorialStep() != 0 || journey_.find<BattleDialogLayer>() || journey_.find<FightLayer>();
}

void TutorialWalk::move() {
  Journey& game = journey_;
  if (game.find<FightLayer>()) {
    fight ? fight() : static_cast<void>(commandFight(game));
    return leaveFight(game);
  }
  const int step = game.tutorialStep();
  if (step == 0) return game.tapAt(engine::kDesignSize.center());
  if (std::exchange(lastStep_, step) != step && onStep) onStep(step);
  // If `onStep` made the move itself, say from 4 to 5, the step no longer matches and 5 waits for
  // the next round.
  if (game.tutorialStep() == step) game.followTutorial(step);
}

}  // namespace tolvar::test
