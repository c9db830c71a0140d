/*
 * Fills the player, account, bonus and achievement records from plain values and derives display
 * names from numbers. The init methods assign without checks and return true. Titles come from the
 * language file, while total prestige and bonus records come from the shared GameInfo.
 */
#include "data/player_state.h"

#include "data/game_info.h"
#include "data/language_mgr.h"
#include "platform/ini_file.h"
#include "platform/number_text.h"

namespace tolvar {

// Pads one digit to two: 7 gives u_05_07_01.png and 12 gives u_05_12_01.png.
std::string avatarPicture(int photo) { return (photo <= 9 ? "u_05_0" : "u_05_") + std::to_string(photo) + "_01.png"; }

// Levels 0 and 1 give u_01_306.png, level 3 gives u_01_308.png. The sum is made in long long, so a
// huge level cannot overflow int.
std::string vipIcon(int vipLv) {
  // Level 0 has no picture of its own and shares that of level 1.
  return "u_01_" + std::to_string(305LL + (vipLv == 0 ? 1 : vipLv)) + ".png";
}

// Grade 3 reads the key rank_3. A grade without a text gives an empty title and a content warning.
std::string rankTitle(int grade) { return languageText("playerRank", "rank_" + std::to_string(grade)); }

int BasePlayerState::getTotalPrestige() const {
  // Walks the table rather than the grades, so that an absurd grade in a reply costs no time.
  const kvo::KVOIniFile* parameters = GameInfo::sharedInfo()->getParameterFile();
  // Starts with the progress inside the present grade. With grade 2, prestige 40 and table values
  // 100 and 200 for grades 0 and 1, the total is 340.
  int total = prestige_;
  for (const std::string& key : parameters->getKeyList("playerRankUpgradeExp")) {
    const int grade = kvo::from_string<int>(key);
    // The present grade itself is left out, as prestige_ covers it. Comparing the key with the
    // number written back drops spellings such as 01, so no grade is added twice.
    if (grade >= 0 && grade < intRank_ && key == std::to_string(grade))
      total = plus(total, parameters->getInt("playerRankUpgradeExp", key));
  }
  return total;
}

// Nearly all arguments are int, so a swapped pair compiles silently; gold, provisions and coin
// come in that order. The remaining package count is not among them and keeps its value.
bool PlayerState::initWithParams(int uuid, const std::string& nickname, int photo, int lv, int exp, int intRank,
                                 int prestige, int gold, int provisions, int coin, int spirit, int spiritFraction,
                                 int cityRow, int cityColumn, int heroCount, int soldierCount, int cash,
                                 int palaceLevel, int vipLv, int levyCount, int refreshHeroCount, int refreshBookCount,
                                 int packageCount, float truceTime, int heroCountMax, int fightVictory, int fightLose,
                                 int buyMoney, int onlineAwardCount, int pureSpirit) {
  uuid_ = uuid;
  nickname_ = nickname;
  photo_ = photo;
  lv_ = lv;
  exp_ = exp;
  intRank_ = intRank;
  prestige_ = prestige;
  gold_ = gold;
  provisions_ = provisions;
  coin_ = coin;
  spirit_ = spirit;
  spiritFraction_ = spiritFraction;
  cityRow_ = cityRow;
  cityColumn_ = cityColumn;
  heroCount_ = heroCount;
  soldierCount_ = soldierCount;
  cash_ = cash;
  palaceLevel_ = palaceLevel;
  vipLv_ = vipLv;
  levyCount_ = levyCount;
  refreshHeroCount_ = refreshHeroCount;
  refreshBookCount_ = refreshBookCount;
  packageCount_ = packageCount;
  truceTime_ = truceTime;
  heroCountMax_ = heroCountMax;
  fightVictory_ = fightVictory;
  fightLose_ = fightLose;
  buyMoney_ = buyMoney;
  onlineAwardCount_ = onlineAwardCount;
  pureSpirit_ = pureSpirit;
  return true;
}

// The order differs from PlayerState: vipLv follows lv, and heroCountMax follows heroCount.
bool FriendState::initWithParams(int uuid, const std::string& nickname, int photo, int lv, int vipLv, int intRank,
                                 int prestige, int heroCount, int heroCountMax, int soldierCount, int palaceLevel,
                                 bool isFriend, float truceTime) {
  uuid_ = uuid;
  nickname_ = nickname;
  photo_ = photo;
  lv_ = lv;
  vipLv_ = vipLv;
  intRank_ = intRank;
  prestige_ = prestige;
  heroCount_ = heroCount;
  heroCountMax_ = heroCountMax;
  soldierCount_ = soldierCount;
  palaceLevel_ = palaceLevel;
  isFriend_ = isFriend;
  truceTime_ = truceTime;
  return true;
}

bool PlayerGlobalState::initWithParams(int id, int useCount) {
  id_ = id;
  useCount_ = useCount;
  return true;
}

bool UserState::initWithParams(int uuid, const std::string& email, const std::string& password, int cash) {
  uuid_ = uuid;
  email_ = email;
  password_ = password;
  cash_ = cash;
  return true;
}

bool AchievementState::initWithParams(int achievementId, int count) {
  achievementId_ = achievementId;
  count_ = count;
  return true;
}

// Looked up at each call; the record is not kept here.
const PlayerGlobalInfo* PlayerGlobalState::getInfo() const { return GameInfo::sharedInfo()->getPlayerGlobalInfo(id_); }

}  // namespace tolvar
