#pragma once

#include <string>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "engine/base/geometry.h"

namespace tolvar {

class AchievementInfo;

/// The player's achievement counters and claimed rewards, and what the achievement screens keep across their tabs.
class AchievementModel3Object : public engine::Object {
 public:
  using Goal = std::vector<int>;

  static AchievementModel3Object* sharedAchievementModel3Object();
  /// The next use starts with an empty model.
  static void purgeSharedAchievementModel3Object();

  bool init() { return true; }

  /// Notes that the reward was taken.
  void AddAchievementId(int id);
  /// The index of a group's current level: the first that is not claimed, else the last.
  int GetCurAchievementId2(const std::vector<AchievementInfo*>& group) const;
  int GetCurAchievementId(const engine::Array* group) const;
  static int NeedProgress(const Goal& goal);
  int CaculateProgress(const Goal& goal) const;
  bool isComplete(const Goal& goal) const { return CaculateProgress(goal) >= NeedProgress(goal); }
  bool isClaimed(int id) const { return claimed_ && claimed_->contains(id); }
  /// The message that names up to four rewards waiting to be taken; empty when there is none.
  std::string GetNotReceiveAchievementNameStr() const;

  engine::Dictionary* getDictAchievementId() const { return claimed_; }
  void setDictAchievementId(engine::Dictionary* claimed) { claimed_ = claimed; }
  engine::Array* getArrayAchievementCountList() const { return counters_; }
  void setArrayAchievementCountList(engine::Array* counters) { counters_ = counters; }
  int getCurSelectAchievementRoadId() const { return selectedRoadId_; }
  void setCurSelectAchievementRoadId(int id) { selectedRoadId_ = id; }
  int getCurSelectAchievementFightId() const { return selectedFightId_; }
  void setCurSelectAchievementFightId(int id) { selectedFightId_ = id; }
  /// The tab that was asked for: 0 road, 1 fight.
  int getClientLayerIndex() const { return requestedTab_; }
  void setClientLayerIndex(int tab) { requestedTab_ = tab; }
  /// The tab that is shown.
  int getCurLayerIndex() const { return shownTab_; }
  void setCurLayerIndex(int tab) { shownTab_ = tab; }
  engine::Point getAchievementRoadLayerPos() const { return roadScroll_; }
  void setAchievementRoadLayerPos(engine::Point position) { roadScroll_ = position; }
  engine::Point getAchievementFightLayerPos() const { return fightScroll_; }
  void setAchievementFightLayerPos(engine::Point position) { fightScroll_ = position; }
  bool getIsNeedToShowTipDialog() const { return tipDue_; }
  void setIsNeedToShowTipDialog(bool due) { tipDue_ = due; }
  int getAchievementRoadLayerRewardNum() const { return roadRewards_; }
  void setAchievementRoadLayerRewardNum(int count) { roadRewards_ = count; }
  int getAchievementFightLayerRewardNum() const { return fightRewards_; }
  void setAchievementFightLayerRewardNum(int count) { fightRewards_ = count; }

 private:
  /// The current levels that are complete and not claimed, road groups first.
  std::vector<const AchievementInfo*> waitingRewards() const;

  engine::Retained<engine::Dictionary> claimed_;
  engine::Retained<engine::Array> counters_;
  int selectedRoadId_ = 0;
  int selectedFightId_ = 0;
  int requestedTab_ = 0;
  int shownTab_ = 0;
  engine::Point roadScroll_;
  engine::Point fightScroll_;
  bool tipDue_ = false;
  int roadRewards_ = 0;
  int fightRewards_ = 0;
};

inline AchievementModel3Object& achievementModel() { return *AchievementModel3Object::sharedAchievementModel3Object(); }

}  // namespace tolvar
