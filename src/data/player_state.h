/*
 * Describes players and what belongs to an account: the values known of everyone, the player's own
 * resources, and small records for bonuses, logins and achievements. The objects are filled by
 * initWithParams and, in the player classes, changed one value at a time through setters that
 * store what they are given. Derived values such as titles, pictures and limits are computed at
 * each call from the stored numbers, so they follow every change. Nothing here counts time down or
 * enforces a limit; that is left to the callers.
 */
#pragma once

#include <string>

#include "data/or_empty.h"
#include "data/progress_info.h"
#include "data/saturated.h"
#include "engine/base/object.h"

namespace tolvar {

/// The frame names of an avatar number and of a VIP level, and the title of a military grade.
std::string avatarPicture(int photo);
// Levels 0 and 1 share one picture.
std::string vipIcon(int vipLv);
// Empty when the language file has no title for the grade.
std::string rankTitle(int grade);

/// The experience that takes a player from `lv` to the next level.
constexpr int playerExpToLeaveLevel(int lv) { return saturated(3.0 * lv + 1.0 * lv * lv * lv * 0.2 + 30); }

/// What is known of every player, oneself or another.
class BasePlayerState : public engine::Object {
 public:
  int getUuid() const { return uuid_; }
  const std::string& getNickname() const { return nickname_; }
  int getPhoto() const { return photo_; }
  int getLv() const { return lv_; }
  int getVipLv() const { return vipLv_; }
  int getIntRank() const { return intRank_; }
  int getPrestige() const { return prestige_; }
  int getHeroCount() const { return heroCount_; }
  int getHeroCountMax() const { return heroCountMax_; }
  int getSoldierCount() const { return soldierCount_; }
  int getPalaceLevel() const { return palaceLevel_; }
  // Changes only when it is set; the object does not count it down.
  float getTruceTime() const { return truceTime_; }

  void setUuid(int value) { uuid_ = value; }
  void setNickname(const std::string& value) { nickname_ = value; }
  void setPhoto(int value) { photo_ = value; }
  void setLv(int value) { lv_ = value; }
  void setVipLv(int value) { vipLv_ = value; }
  void setIntRank(int value) { intRank_ = value; }
  // Sets the progress within the grade only. It does not raise the grade, which needs its own
  // setIntRank call.
  void setPrestige(int value) { prestige_ = value; }
  void setHeroCount(int value) { heroCount_ = value; }
  void setHeroCountMax(int value) { heroCountMax_ = value; }
  void setSoldierCount(int value) { soldierCount_ = value; }
  void setPalaceLevel(int value) { palaceLevel_ = value; }
  void setTruceTime(float value) { truceTime_ = value; }

  /// The prestige of all lower grades and of this one.
  int getTotalPrestige() const;
  // Read from the language texts at each call, so it follows setIntRank at once.
  std::string getRank() const { return rankTitle(intRank_); }
  std::string getSquarePicture() const { return avatarPicture(photo_); }
  std::string getVipLvIcon() const { return vipIcon(vipLv_); }

 protected:
  int uuid_ = 0;
  std::string nickname_;
  int photo_ = 0;
  // 0 until the record is filled, and at 0 the gold and provision limits of PlayerState are 0 too.
  int lv_ = 0;
  int vipLv_ = 0;
  int intRank_ = 0;   // the military grade
  int prestige_ = 0;  // within the grade
  int heroCount_ = 0;
  int heroCountMax_ = 0;
  int soldierCount_ = 0;
  // Starts at 1, while the other numbers here start at 0.
  int palaceLevel_ = 1;
  float truceTime_ = 0;  // seconds left
};

/// The player's own record.
class PlayerState : public BasePlayerState {
 public:
  // Set in the body because a derived class cannot name a base member in its initialiser list. The
  // value lasts until initWithParams or the setter replaces it.
  PlayerState() { heroCountMax_ = 5; }

  // The arguments follow neither the order of the getters nor that of the fields, so match them by
  // name when changing a call.
  bool initWithParams(int uuid, const std::string& nickname, int photo, int lv, int exp, int intRank, int prestige,
                      int gold, int provisions, int coin, int spirit, int spiritFraction, int cityRow, int cityColumn,
                      int heroCount, int soldierCount, int cash, int palaceLevel, int vipLv, int levyCount,
                      int refreshHeroCount, int refreshBookCount, int packageCount, float truceTime, int heroCountMax,
                      int fightVictory, int fightLose, int buyMoney, int onlineAwardCount, int pureSpirit);

  int getExp() const { return exp_; }
  int getCoin() const { return coin_; }
  int getGold() const { return gold_; }
  int getProvisions() const { return provisions_; }
  int getSpirit() const { return spirit_; }
  int getSpiritFraction() const { return spiritFraction_; }
  int getCityRow() const { return cityRow_; }
  int getCityColumn() const { return cityColumn_; }
  int getCash() const { return cash_; }
  int getLevyCount() const { return levyCount_; }
  int getRefreshHeroCount() const { return refreshHeroCount_; }
  int getRefreshBookCount() const { return refreshBookCount_; }
  int getPackageCount() const { return packageCount_; }
  int getPackageRemainCount() const { return packageRemainCount_; }
  int getFightVictory() const { return fightVictory_; }
  int getFightLose() const { return fightLose_; }
  int getBuyMoney() const { return buyMoney_; }
  int getOnlineAwardCount() const { return onlineAwardCount_; }
  int getPureSpirit() const { return pureSpirit_; }

  // Does not change the level, even when the value reaches getNextExp.
  void setExp(int value) { exp_ = value; }
  void setCoin(int value) { coin_ = value; }
  // Stores the amount even above getGoldMax. A caller that wants the limit kept has to apply it
  // first, and the same goes for provisions.
  void setGold(int value) { gold_ = value; }
  void setProvisions(int value) { provisions_ = value; }
  void setSpirit(int value) { spirit_ = value; }
  void setSpiritFraction(int value) { spiritFraction_ = value; }
  void setCityRow(int value) { cityRow_ = value; }
  void setCityColumn(int value) { cityColumn_ = value; }
  void setCash(int value) { cash_ = value; }
  void setLevyCount(int value) { levyCount_ = value; }
  void setRefreshHeroCount(int value) { refreshHeroCount_ = value; }
  void setRefreshBookCount(int value) { refreshBookCount_ = value; }
  void setPackageCount(int value) { packageCount_ = value; }
  // The only way to change this value from outside, since initWithParams leaves it out. Changing
  // the package count does not update it.
  void setPackageRemainCount(int value) { packageRemainCount_ = value; }
  void setFightVictory(int value) { fightVictory_ = value; }
  void setFightLose(int value) { fightLose_ = value; }
  void setBuyMoney(int value) { buyMoney_ = value; }
  void setOnlineAwardCount(int value) { onlineAwardCount_ = value; }
  void setPureSpirit(int value) { pureSpirit_ = value; }

  // Level 10 needs 30 + 200 + 30 = 260 experience.
  int getNextExp() const { return playerExpToLeaveLevel(lv_); }
  // Level 10 allows 1,000,000 + 50,000 = 1,050,000. The sum is made in double, so a very high
  // level does not overflow int on the way to saturated.
  int getGoldMax() const { return saturated(100000.0 * lv_ + 500.0 * lv_ * lv_); }
  // Level 10 allows 200,000 + 10,000 = 210,000.
  int getProvisionMax() const { return saturated(20000.0 * lv_ + 100.0 * lv_ * lv_); }

 protected:
  int exp_ = 0;
  int coin_ = 0;
  int gold_ = 0;
  int provisions_ = 0;
  int spirit_ = 0;
  // Stored as received; reaching a full spirit does not raise spirit_ here.
  int spiritFraction_ = 0;  // kills towards the next spirit
  int cityRow_ = 0;
  int cityColumn_ = 0;
  int cash_ = 0;
  int levyCount_ = 0;
  int refreshHeroCount_ = 0;
  int refreshBookCount_ = 0;
  int packageCount_ = 0;  // the size of the bag
  // 0 until setPackageRemainCount is called, even after the record has been filled.
  int packageRemainCount_ = 0;
  int fightVictory_ = 0;
  int fightLose_ = 0;
  int buyMoney_ = 0;
  int onlineAwardCount_ = 0;
  int pureSpirit_ = 0;
};

/// Another player: a friend, a search hit, a neighbour or a ranking entry.
class FriendState : public BasePlayerState {
 public:
  // Takes no resources, city position or experience, so those exist only for the player's own
  // record.
  bool initWithParams(int uuid, const std::string& nickname, int photo, int lv, int vipLv, int intRank, int prestige,
                      int heroCount, int heroCountMax, int soldierCount, int palaceLevel, bool isFriend,
                      float truceTime);

  bool getIsFriend() const { return isFriend_; }

  void setIsFriend(bool value) { isFriend_ = value; }

 protected:
  // Lets one class serve both friends and strangers. The hero limit starts at 0 here, not at the 5
  // of PlayerState.
  bool isFriend_ = false;
};

/// A bonus that the player holds.
class PlayerGlobalState : public engine::Object {
 public:
  bool initWithParams(int id, int useCount);

  // There is no setter for the id, so from outside a bonus changes its static record only through
  // initWithParams.
  int getId() const { return id_; }
  int getUseCount() const { return useCount_; }

  // Stored without a comparison with getLimit.
  void setUseCount(int value) { useCount_ = value; }

  /// The static record (null when unknown) and its values.
  const PlayerGlobalInfo* getInfo() const;
  // Refers to the record's text or to a static empty one, so the reference stays usable after the
  // call.
  const std::string& getName() const { return orEmpty(getInfo(), &PlayerGlobalInfo::getName); }
  const std::string& getIcon() const { return orEmpty(getInfo(), &PlayerGlobalInfo::getIcon); }
  const std::string& getDescribe() const { return orEmpty(getInfo(), &PlayerGlobalInfo::getDescribe); }
  // 0 when the record is unknown, which looks the same as a record whose limit is 0.
  int getLimit() const { return orEmpty(getInfo(), &PlayerGlobalInfo::getLimit); }
  int getFightStateId() const { return orEmpty(getInfo(), &PlayerGlobalInfo::getFightStateId); }

 protected:
  int id_ = 0;
  int useCount_ = 0;
};

/// An account.
class UserState : public engine::Object {
 public:
  // The only way to fill or change the account from outside, as there are no setters. A second
  // call replaces all four values.
  bool initWithParams(int uuid, const std::string& email, const std::string& password, int cash);

  int getUuid() const { return uuid_; }
  const std::string& getEmial() const { return email_; }
  const std::string& getPassword() const { return password_; }
  int getCash() const { return cash_; }

 protected:
  int uuid_ = 0;
  std::string email_;
  std::string password_;
  // A separate number from the cash_ of PlayerState; setting one does not update the other.
  int cash_ = 0;
};

/// The progress towards one achievement.
class AchievementState : public engine::Object {
 public:
  // Takes the progress only. The goal is not stored here, and unlike a bonus there is no getInfo,
  // so a caller has to find it by the id.
  bool initWithParams(int achievementId, int count);

  int getAchievementId() const { return achievementId_; }
  int getdCount() const { return count_; }

 protected:
  int achievementId_ = 0;
  int count_ = 0;
};

}  // namespace tolvar
