#pragma once

#include <string>

#include "data/extra_properties.h"
#include "engine/base/object.h"

namespace tolvar {

/// The extra properties of mails. Which of them a mail has depends on its type.
namespace mail_property {
inline constexpr Property<bool> kIsWin{"isWin"};
inline constexpr Property<bool> kIsFriend{"isFriend"};
inline constexpr Property<std::string> kAttackerName{"attackerName"};
inline constexpr Property<std::string> kOtherPlayerName{"otherPlayerName"};
inline constexpr Property<std::string> kEnemyPlayerName{"enemyPlayerName"};
inline constexpr Property<int> kAttackerId{"attackerId"};
inline constexpr Property<int> kAttackType{"attackType"};
inline constexpr Property<int> kMyHeroId{"myHeroId"};
inline constexpr Property<int> kLevelDownBuildingId{"levelDownBuildingId"};
inline constexpr Property<int> kGeneralExpAdd{"generalExpAdd"};
inline constexpr Property<int> kFoodAdd{"foodAdd"};
inline constexpr Property<int> kNpcId{"npcId"};
inline constexpr Property<int> kMyHeroOldLv{"myHeroOldLv"};
inline constexpr Property<int> kMyHeroNewLv{"myHeroNewLv"};
inline constexpr Property<int> kPlayerOldLv{"playerOldLv"};
inline constexpr Property<int> kPlayerNewLv{"playerNewLv"};
inline constexpr Property<int> kPlayerOldRank{"playerOldRank"};
inline constexpr Property<int> kPlayerNewRank{"playerNewRank"};
inline constexpr Property<int> kPlayerHeroExp{"playerHeroExp"};
inline constexpr Property<int> kPlayerExpAdd{"playerExpAdd"};
inline constexpr Property<int> kPrestigeAdd{"prestigeAdd"};
inline constexpr Property<int> kProvisionsAdd{"provisionsAdd"};
inline constexpr Property<int> kCoinAdd{"coinAdd"};
inline constexpr Property<int> kOtherPlayerId{"otherPlayerId"};
inline constexpr Property<int> kRank{"rank"};
inline constexpr Property<int> kMoney{"money"};
inline constexpr Property<int> kSoul{"soul"};
inline constexpr Property<int> kStateId{"stateId"};
inline constexpr Property<int> kSoldierNum{"soldierNum"};
}  // namespace mail_property

/// The kinds of mail, which decide their texts, their section and the button that each offers.
namespace mail_type {
enum MailType : int {
  kSystem = 1,
  kFriendRequest = 2,
  kFriendAccepted = 3,
  kLetter = 4,
  kCityAttacked = 5,  // the player's city defended itself against another player
  kArmyReport = 6,    // a fight with the army at the gate
  kFightReport = 7,
  kAttackReport = 8,  // the player attacked another's city
  kGainsReport = 9,
  kHoldingAttacked = 10,  // a city that the player holds was attacked
  kArenaRank = 11,
  kArenaAward = 12,
  kStateHeld = 13,
  kStateLost = 14,
};
}  // namespace mail_type

/// One mail.
class EmailState : public engine::Object, public ExtraProperties {
 public:
  bool initWithParams(int uuid, int senderUuid, const std::string& senderName, int emailType, const std::string& title,
                      const std::string& content, int time, bool isNew);

  int getUuid() const { return uuid_; }
  int getSenderUuid() const { return senderUuid_; }
  const std::string& getSenderName() const { return senderName_; }
  int getEmailType() const { return emailType_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getContent() const { return content_; }
  int getTime() const { return time_; }
  bool getIsNew() const { return isNew_; }

  void setIsNew(bool value) { isNew_ = value; }

 protected:
  int uuid_ = 0;
  int senderUuid_ = 0;
  std::string senderName_;
  int emailType_ = 0;
  std::string title_;
  std::string content_;
  int time_ = 0;
  bool isNew_ = true;
};

}  // namespace tolvar
