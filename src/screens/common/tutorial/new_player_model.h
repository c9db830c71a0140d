#pragma once

#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "screens/common/tutorial/new_player_info.h"
#include "screens/common/tutorial/tutorial_step.h"

namespace tolvar {

/// The tutorial's state: its steps, the current one, and where it resumes after a login.
class NewPlayerModel3Object : public engine::Object {
 public:
  static NewPlayerModel3Object* sharedNewPlayerModel3Object();

  /// Forgets the last login and works out from the saved step and the player's data where the tutorial goes on.
  void setLoginNewPlayerStep(int savedStep);
  /// True until that is known. The checks replace the cached buildings, so the city waits for them.
  bool isResuming() const { return resuming_; }

  /// Null for a step that the table lacks.
  NewPlayerInfo* getNewPlayerInfo(int id) const { return steps_.get<NewPlayerInfo>(id); }
  /// Does nothing for a step that is no checkpoint; the last checkpoint ends the tutorial.
  void SaveSpecialStepToServer(int step);
  /// Switches the tutorial on or off by the start step, and reads the step table when it is on.
  void CaculateOK();

  const std::vector<int>& getSaveStep() const;
  int getCurInfoId() const { return curInfoId_; }
  void setCurInfoId(int id) { curInfoId_ = id; }
  engine::Array* getSceneStack() const { return sceneStack_; }
  void setSceneStack(engine::Array* stack) { sceneStack_ = stack; }
  int getStartStep() const { return startStep_; }
  void setStartStep(int step) { startStep_ = step; }
  bool getNeedNewPlayerLayer() const { return running_; }
  void setNeedNewPlayerLayer(bool running) { running_ = running; }
  bool getAllowGoToNext() const { return allowGoToNext_; }
  void setAllowGoToNext(bool allow) { allowGoToNext_ = allow; }
  bool getDebugCloseNewPlayerLayer() const { return debugClose_; }
  void setDebugCloseNewPlayerLayer(bool close) { debugClose_ = close; }
  bool getExistHeroCard() const { return existHeroCard_; }
  void setExistHeroCard(bool exists) { existHeroCard_ = exists; }
  int getTimes() const { return times_; }
  void setTimes(int times) { times_ = times; }

  void update(float dt) override;

 private:
  using Answer = std::function<void(bool reached)>;

  NewPlayerModel3Object();
  void checkGoal(std::size_t stage, Answer answer);
  void recheckFinishedStage(std::size_t stage);
  void checkOpenStage(std::size_t stage);
  void checkHeroCard();
  void start(int step);

  engine::Dictionary steps_;
  engine::Retained<engine::Array> sceneStack_;
  /// What the next frame does with the latest reply of the checks.
  std::function<void()> nextCheck_;
  /// Counts logins, so that a reply to an earlier one's check is dropped.
  int login_ = 0;
  int curInfoId_ = 0;
  int startStep_ = 0;
  int times_ = 0;
  bool resuming_ = false;
  bool running_ = false;
  bool allowGoToNext_ = false;
  bool debugClose_ = false;
  bool existHeroCard_ = true;
};

}  // namespace tolvar
