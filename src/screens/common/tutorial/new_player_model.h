#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/game_state.h"
#include "screens/common/tutorial/new_player_info.h"
#include "screens/common/tutorial/tutorial_step.h"

namespace tolvar {

/// The tutorial's state: its steps, the current one, and where it resumes after a login.
///
/// After a login a chain of checks reads the player's data: each reply sets a check code, and the next frame acts on
/// it, by saving a checkpoint and starting a step or by sending the next check. A "careful" check tells whether the
/// goal of the stage that the last saved checkpoint ended was really reached; a plain one, whether the goal of the
/// stage after it is.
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

  /// Acts on the check code that the last reply set.
  void update(float dt) override;

  // The replies of the checks. Each sets the check code, on the game server's success only.
  using Dictionary = engine::Dictionary;
  void UpgradeCallback(int result, Dictionary* buildings);
  void CarefulCheckUpgradeCallback(int result, Dictionary* buildings);
  void ShopCallback(int result, Dictionary* buildings);
  void CarefulCheckShopCallback(int result, Dictionary* buildings);
  void FarmCallback(int result, Dictionary* buildings);
  void CarefulCheckFarmCallback(int result, Dictionary* buildings);
  void TavernCallback(int result, Dictionary* buildings);
  void CarefulCheckTavernCallback(int result, Dictionary* buildings);
  void LoadInfoPlayerHeroListCallback(int result, Dictionary* heroes);
  void CarefulLoadInfoPlayerHeroListCallback(int result, Dictionary* heroes);
  void LoadInfoPlayerItemCallback(int result, Dictionary* items, Dictionary* equipment, Dictionary* treasures);
  void BarracksCallback(int result, Dictionary* buildings);
  void CarefulCheckBarracksCallback(int result, Dictionary* buildings);
  void PhalanxCallback(int result, PhalanxMap* formations);
  void CarefulCheckPhalanxCallback(int result, PhalanxMap* formations);
  void BattleCallback(int result, Dictionary* battles);
  void CarefulCheckBattleCallback(int result, Dictionary* battles);
  void NewPlayerGift(int result, PlayerState* player);
  void CarefulCheckNewPlayerGift(int result, PlayerState* player);
  void HospitalCallback(int result, Dictionary* buildings);
  void CarefulCheckHospitalCallback(int result, Dictionary* buildings);
  void GetAchievementCompleteListCallback(int result, Dictionary* completed);
  /// The saved step needs no answer.
  void SetTutorialProcessCallback(int) {}

 private:
  template <class... Data>
  using Reply = void (NewPlayerModel3Object::*)(int result, Data*...);

  NewPlayerModel3Object();
  /// Sends the check that the login step calls for, or sets the code of one that needs no request.
  void _CaculateRealyNewPlayerStep();  // NOLINT(bugprone-reserved-identifier): the name that the game knows it by
  void act(int code);
  /// A reply of a later login's check would overwrite this one's.
  template <class... Data>
  auto forThisLogin(Reply<Data...> reply);
  void checkBuildings(Reply<Dictionary> reply);
  void checkHeroes(Reply<Dictionary> reply);
  void checkPhalanxes(Reply<PhalanxMap> reply);
  void checkBattles(Reply<Dictionary> reply);
  void checkPlayer(Reply<PlayerState> reply);
  void checkTreasures();
  void checkAchievements();
  /// Sets the code on success; any other result ends the chain for this login.
  void answer(int result, int code);
  void start(int step);

  engine::Dictionary steps_;
  engine::Retained<engine::Array> sceneStack_;
  /// What the next frame does; 0 when nothing is pending.
  std::atomic<int> checkCode_ = 0;
  int loginStep_ = 0;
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
