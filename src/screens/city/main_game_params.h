/*
 * Gathers ten values for the city screen in one object. initWithParams sets them all at once, and
 * a getter and a setter for each then read or replace it singly. Nothing is copied or checked on
 * the way, so the three records behind the pointers must stay alive for as long as this object is
 * read.
 */
#pragma once

#include "engine/base/dictionary.h"
#include "net/request_types.h"

namespace tolvar {

class PlayerState;

/// What a login hands to the city. The records belong to the gateway, and are not retained.
class MainGameParams : public engine::Object {
 public:
  // Answers true whatever it is given, null pointers included. A second call overwrites all ten
  // values and releases nothing.
  bool initWithParams(engine::Dictionary* buildings, PlayerState* player, SoldierCounts* soldierCounts, bool isOccupied,
                      int npcState, bool isDailyReward, int loginDays, int salary, bool isNewMail, bool isInvitation) {
    buildings_ = buildings;
    player_ = player;
    soldierCounts_ = soldierCounts;
    isOccupied_ = isOccupied;
    npcState_ = npcState;
    isDailyReward_ = isDailyReward;
    loginDays_ = loginDays;
    salary_ = salary;
    isNewMail_ = isNewMail;
    isInvitation_ = isInvitation;
    return true;
  }

  engine::Dictionary* getMapPlayerBuildingList() const { return buildings_; }
  // Swaps the pointer only; the dictionary held before is neither changed nor released.
  void setMapPlayerBuildingList(engine::Dictionary* value) { buildings_ = value; }
  PlayerState* getPlayerState() const { return player_; }
  void setPlayerState(PlayerState* value) { player_ = value; }
  SoldierCounts* getMapSoldierCount() const { return soldierCounts_; }
  void setMapSoldierCount(SoldierCounts* value) { soldierCounts_ = value; }
  bool getIsOccupied() const { return isOccupied_; }
  void setIsOccupied(bool value) { isOccupied_ = value; }
  int getNpcState() const { return npcState_; }
  void setNpcState(int value) { npcState_ = value; }
  bool getIsDailyReward() const { return isDailyReward_; }
  void setIsDailyReward(bool value) { isDailyReward_ = value; }
  int getLoginDays() const { return loginDays_; }
  void setLoginDays(int value) { loginDays_ = value; }
  int getSalary() const { return salary_; }
  void setSalary(int value) { salary_ = value; }
  bool getIsNewMail() const { return isNewMail_; }
  void setIsNewMail(bool value) { isNewMail_ = value; }
  bool getIsInvitation() const { return isInvitation_; }
  void setIsInvitation(bool value) { isInvitation_ = value; }

 private:
  // The three pointers are null until initWithParams or a setter fills them.
  engine::Dictionary* buildings_ = nullptr;
  PlayerState* player_ = nullptr;
  SoldierCounts* soldierCounts_ = nullptr;
  bool isOccupied_ = false;
  int npcState_ = 0;
  bool isDailyReward_ = false;
  // Starts at 1 while the other numbers start at 0, so an object that was never filled counts one
  // login day.
  int loginDays_ = 1;
  int salary_ = 0;
  bool isNewMail_ = false;
  bool isInvitation_ = false;
};

}  // namespace tolvar
