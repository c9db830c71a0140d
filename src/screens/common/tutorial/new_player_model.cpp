#include "screens/common/tutorial/new_player_model.h"

#include <algorithm>

#include "engine/base/scheduler.h"
#include "net/game_state.h"
#include "platform/ini_file.h"
#include "screens/common/tutorial/tutorial_stages.h"

namespace tolvar {

NewPlayerModel3Object* NewPlayerModel3Object::sharedNewPlayerModel3Object() {
  static auto* const instance = new NewPlayerModel3Object;
  return instance;
}

NewPlayerModel3Object::NewPlayerModel3Object() : sceneStack_(engine::makeRetained<engine::Array>()) {
  engine::Scheduler::shared().scheduleUpdate(this);
}

const std::vector<int>& NewPlayerModel3Object::getSaveStep() const {
  static const std::vector<int> checkpoints = [] {
    std::vector<int> steps{step::kWelcome};
    for (const TutorialStage& stage : tutorialStages()) steps.push_back(stage.checkpoint);
    return steps;
  }();
  return checkpoints;
}

void NewPlayerModel3Object::SaveSpecialStepToServer(int step) {
  if (!std::ranges::binary_search(getSaveStep(), step)) return;
  GameState* state = GameState::shareState();
  state->doSetTutorialProcess(state->getPlayerId(), step, nullptr, nullptr);
  if (step == step::kFarewell) running_ = false;
}

void NewPlayerModel3Object::CaculateOK() {
  running_ = startStep_ < step::kFarewell;
  if (!running_) return;
  kvo::KVOIniFile file;
  file.initWithFileName("ini/NewPlayerInfo.ini");
  for (const std::string& section : file.getSectionList()) {
    const auto info = engine::makeRetained<NewPlayerInfo>(file, section);
    steps_.set(info->getId(), info);
  }
}

void NewPlayerModel3Object::setLoginNewPlayerStep(int savedStep) {
  ++login_;
  curInfoId_ = 0;
  running_ = allowGoToNext_ = false;
  existHeroCard_ = true;
  nextCheck_ = nullptr;
  resuming_ = savedStep < step::kFarewell;
  if (!resuming_) return;

  // The first checkpoint ends no stage; each further one ends the stage before it in the table.
  const auto passed = std::ranges::count_if(getSaveStep(), [&](int checkpoint) { return checkpoint <= savedStep; });
  nextCheck_ = [this, passed] {
    if (passed == 0) return start(step::kWelcome);
    if (passed == 1) return checkOpenStage(0);
    recheckFinishedStage(passed - 2);
  };
}

void NewPlayerModel3Object::update(float) {
  if (const auto check = std::exchange(nextCheck_, nullptr)) check();
}

void NewPlayerModel3Object::checkGoal(std::size_t stage, Answer answer) {
  const auto verdict = [this, login = login_, answer](int result, bool reached) {
    if (login != login_) return;
    resuming_ = result == result::kGameOk;
    if (resuming_) nextCheck_ = [answer, reached] { answer(reached); };
  };
  if (!tutorialStages()[stage].check(verdict)) resuming_ = false;
}

// A checkpoint is saved when its step appears, so the stage's last action may not have been done.
void NewPlayerModel3Object::recheckFinishedStage(std::size_t stage) {
  if (!tutorialStages()[stage].check) return checkOpenStage(stage + 1);
  checkGoal(stage, [this, stage](bool reached) {
    if (reached) return checkOpenStage(stage + 1);
    SaveSpecialStepToServer(getSaveStep()[stage]);
    start(tutorialStages()[stage].startStep);
  });
}

void NewPlayerModel3Object::checkOpenStage(std::size_t stage) {
  const TutorialStage& open = tutorialStages()[stage];
  if (!open.check) return start(open.startStep);
  checkGoal(stage, [this, stage, &open](bool reached) {
    if (!reached) return open.startStep == step::kTapTavern ? checkHeroCard() : start(open.startStep);
    SaveSpecialStepToServer(open.checkpoint);
    start(stage + 1 < tutorialStages().size() ? tutorialStages()[stage + 1].startStep : step::kOver);
  });
}

void NewPlayerModel3Object::checkHeroCard() {
  using engine::Dictionary;
  const auto arrived = [this, login = login_](int result, Dictionary*, Dictionary*, Dictionary* treasures) {
    if (login != login_) return;
    resuming_ = result == result::kGameOk;
    if (!resuming_) return;
    existHeroCard_ = treasures && !treasures->empty();
    nextCheck_ = [this] { start(step::kTapTavern); };
  };
  if (!GameState::shareState()->doLoadInfoPlayerItemList(nullptr, arrived)) resuming_ = false;
}

void NewPlayerModel3Object::start(int step) {
  startStep_ = step;
  resuming_ = false;
  CaculateOK();
}

}  // namespace tolvar
