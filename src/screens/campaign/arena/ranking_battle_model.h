#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/hero_state.h"
#include "engine/base/array.h"
#include "engine/base/dictionary.h"

namespace tolvar {

/// An opponent of the arena's row: "rank", "player_id", "player_nickname", "general_id", "general_type",
/// "general_level". An entry of the weekly list: "rank", "general_type", "level", "nickname".
int intOf(const engine::Dictionary* entry, const std::string& key);
std::string textOf(const engine::Dictionary* entry, const std::string& key);

/// The player's arena standing between visits: who stands beside them, their arena hero, the chosen opponent and the
/// weekly award. It stores and derives; the screens send the requests. Main thread only.
class RankingBattleModele3Object : public engine::Object {
 public:
  static RankingBattleModele3Object* sharedRankingBattleModele3Object();
  bool init();

  virtual int getRank() const { return rank_; }
  virtual void setRank(int value) { rank_ = value; }
  virtual int getCd_remain() const { return cd_remain_; }
  virtual void setCd_remain(int value) { cd_remain_ = value; }
  virtual int getHighest_rank() const { return highest_rank_; }
  virtual void setHighest_rank(int value) { highest_rank_ = value; }
  virtual int getLowest_rank() const { return lowest_rank_; }
  virtual void setLowest_rank(int value) { lowest_rank_ = value; }
  virtual int getCurrent_win() const { return current_win_; }
  virtual void setCurrent_win(int value) { current_win_ = value; }
  virtual int getHighest_win() const { return highest_win_; }
  virtual void setHighest_win(int value) { highest_win_ = value; }
  virtual int getBattle_count_remain() const { return battle_count_remain_; }
  virtual void setBattle_count_remain(int value) { battle_count_remain_ = value; }
  virtual int getAdd_count_today() const { return add_count_today_; }
  virtual void setAdd_count_today(int value) { add_count_today_ = value; }
  virtual int getEnemyPlayerId() const { return enemyPlayerId_; }
  virtual void setEnemyPlayerId(int value) { enemyPlayerId_ = value; }
  virtual int getEnemyHeroId() const { return enemyHeroId_; }
  virtual void setEnemyHeroId(int value) { enemyHeroId_ = value; }
  virtual int getIsChallengeLeft() const { return isChallengeLeft_; }
  virtual void setIsChallengeLeft(int value) { isChallengeLeft_ = value; }
  virtual bool getChangeHero() const { return changeHero_; }
  virtual void setChangeHero(bool value) { changeHero_ = value; }
  virtual int getChangetHeroUuid() const { return changetHeroUuid_; }
  virtual void setChangetHeroUuid(int value) { changetHeroUuid_ = value; }
  virtual int getLastRank() const { return lastRank_; }
  virtual void setLastRank(int value) { lastRank_ = value; }
  virtual int getIsGetReward() const { return isGetReward_; }
  virtual void setIsGetReward(int value) { isGetReward_ = value; }
  virtual int getDay() const { return day_; }
  virtual void setDay(int value) { day_ = value; }
  virtual int getHour() const { return hour_; }
  virtual void setHour(int value) { hour_ = value; }
  virtual int getMinute() const { return minute_; }
  virtual void setMinute(int value) { minute_ = value; }
  virtual int getSecond() const { return second_; }
  virtual void setSecond(int value) { second_ = value; }

  /// Keeps a "get_rank_battle" standing and reads its eight numbers; null changes nothing.
  void setBaseMsgDictionary(engine::Dictionary* standing);
  engine::Dictionary* getBaseMsgDictionary() const { return baseMsgDictionary_.get(); }
  void setLeftArray(engine::Array* opponents) { leftArray_ = opponents; }
  engine::Array* getLeftArray() const { return leftArray_.get(); }
  void setRightArray(engine::Array* opponents) { rightArray_ = opponents; }
  engine::Array* getRightArray() const { return rightArray_.get(); }
  void setMyHeroState(HeroState* hero) { myHeroState_ = hero; }
  /// The hero of that id among the heroes of the hero change; null when it is not there.
  void setMyHeroState(int heroId);
  HeroState* getMyHeroState() const { return myHeroState_.get(); }
  void setEnemyHeroState(HeroState* hero) { enemyHeroState_ = hero; }
  HeroState* getEnemyHeroState() const { return enemyHeroState_.get(); }
  /// Keeps the heroes of the hero change and their order; null changes nothing.
  void setMapPlayerHeroList(engine::Dictionary* heroes);
  engine::Dictionary* getMapPlayerHeroList() const { return mapPlayerHeroList_.get(); }
  const std::vector<int>& getPlayerHeroList() const { return playerHeroList_; }

  void increase_battle_count_remain() { ++battle_count_remain_; }
  void decrease_cd_remain();
  /// Leaves one second, so that the screen's next tick takes it to 0 and redraws the wait.
  void clear_cd_remain() { cd_remain_ = 1; }

  /// Keeps a "get_week_rank_battle_info" reply and restarts the countdown from it, ten seconds late.
  void SetRankBattleInfoBaseDict(engine::Dictionary* week);
  engine::Dictionary* GetRankBattleInfoBaseDict() const { return rankBattleInfoBaseDict.get(); }
  void SetRankBattleInfoArray(engine::Array* entries) { rankBattleInfoArray = entries; }
  engine::Array* GetRankBattleInfoArray() const { return rankBattleInfoArray.get(); }
  /// The award tier of the last weekly rank: 1 to 10, or 0 for none.
  int GetWhitchAward() const;
  void DecreaseCountDownTime();
  bool GetIsCountDownEqualToZero() const { return countDownTime_ == 0; }
  /// "2h:3m:4s".
  std::string GetCountDownTime() const;
  std::string GetTimeFormat(int seconds) const;
  std::int64_t countDownTime() const { return countDownTime_; }

 private:
  engine::Retained<engine::Dictionary> mapPlayerHeroList_;
  std::vector<int> playerHeroList_;
  engine::Retained<engine::Dictionary> baseMsgDictionary_;
  int rank_ = 0;
  int cd_remain_ = 0;
  int highest_rank_ = 0;
  int lowest_rank_ = 0;
  int current_win_ = 0;
  int highest_win_ = 0;
  int battle_count_remain_ = 0;
  int add_count_today_ = 0;
  engine::Retained<engine::Array> leftArray_;
  engine::Retained<engine::Array> rightArray_;
  engine::Retained<HeroState> myHeroState_;
  engine::Retained<HeroState> enemyHeroState_;
  int enemyPlayerId_ = 0;
  int enemyHeroId_ = 0;
  int isChallengeLeft_ = 1;
  bool changeHero_ = false;
  int changetHeroUuid_ = 0;
  engine::Retained<engine::Dictionary> rankBattleInfoBaseDict;
  engine::Retained<engine::Array> rankBattleInfoArray;
  int lastRank_ = 0;
  int isGetReward_ = 0;
  int day_ = 0;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  std::int64_t countDownTime_ = 0;
};

inline RankingBattleModele3Object& arenaModel() {
  return *RankingBattleModele3Object::sharedRankingBattleModele3Object();
}

}  // namespace tolvar
