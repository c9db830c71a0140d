/*
 * Lets code at any depth turn a request down by throwing a `Refusal`. It carries a code from each
 * of the two sets, so the one who catches it can answer in either form, and it may carry JSON
 * details for the reply. `require` is the short way to throw one when a condition fails.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <json/value.h>

namespace sandbox {

/// The game server's result codes. Each has its text in the error-tip table.
enum class Code : int {
  // The numbers have gaps and are not in order: 93 and 94 stand before 67. Look through the whole
  // list before adding one, as the compiler accepts two names with the same number.
  StaleToken = 1,
  Success = 2,
  BadRequest = 10,
  UnknownAction = 11,
  NotFound = 12,
  ServerFault = 13,
  NotEnoughCoin = 14,
  NotEnoughFood = 15,
  NotEnoughGold = 16,
  NotEnoughCash = 17,
  NotEnoughSpirit = 18,
  NotEnoughPureSpirit = 19,
  NotEnoughSoldiers = 20,
  BagFull = 21,
  BadNickname = 22,
  NicknameTaken = 23,
  LevelTooLow = 24,
  PalaceTooLow = 25,
  BuildingTooLow = 26,
  AtMaximum = 27,
  TooManyBuildings = 28,
  GroundTaken = 29,
  FixedBuilding = 30,
  NotOnOffer = 32,
  TooManyHeroes = 33,
  HeroBusy = 34,
  OverCapacity = 35,
  WrongSkillSlot = 36,
  SkillKnown = 37,
  FlagNotReady = 38,
  FlagFull = 39,
  AlreadyTaken = 40,
  NotEarned = 41,
  SoldOut = 42,
  NoOpenFight = 43,
  CityLevelTooLow = 44,
  RoadClosed = 45,
  InTruce = 46,
  CannotOccupy = 47,
  NoArmy = 48,
  NoAttemptsLeft = 49,
  AlreadyFriends = 50,
  TooManyFriends = 51,
  NotOccupied = 52,
  UnknownInvitation = 53,
  GradeTooLow = 54,
  NoInvitationCode = 55,
  StateNotOpen = 93,
  NotStateHolder = 94,
  NoHorns = 67,
  StrengthenFailed = 80,
  CannotUse = 81,
  CannotDiscard = 82,
  RefinementBusy = 83,
  NoShiftStone = 84,
  CannotTakeApart = 85,
  NotRefinable = 86,
  NotEnoughSteel = 87,
  NotRefined = 91,
  BadSession = 252,
};

/// The result codes of the services that answer with "err".
enum class AccountCode : int {
  // The same names have other numbers here than in `Code`: success is 0 instead of 2, a server
  // fault 10 instead of 13.
  Success = 0,
  BadRequest = 1,
  NameTaken = 2,
  WrongLogin = 3,
  BadName = 4,
  BadPassword = 5,
  NoEmail = 6,
  StaleToken = 7,
  AlreadyBound = 8,
  LastWayIn = 9,
  ServerFault = 10,
  TooManyTries = 11,
};

/// Ends a request with a result code and undoes whatever it had changed.
class Refusal : public std::runtime_error {
 public:
  // The other set gets its general code: `Code::NotFound` carries 12 and 1, while
  // `AccountCode::NameTaken` below carries 10 and 2.
  explicit Refusal(Code code) : Refusal(code, AccountCode::BadRequest) {}
  explicit Refusal(AccountCode code) : Refusal(Code::BadRequest, code) {}
  // The detail goes only into `what()`, not into `details()`. With the detail "X has no row 7" the
  // text is "X has no row 7 (refused with game code 12, account code 1)".
  Refusal(Code code, AccountCode accountCode, const std::string& detail = {})
      : std::runtime_error((detail.empty() ? "" : detail + " (") + "refused with game code " +
                           std::to_string(static_cast<int>(code)) + ", account code " +
                           std::to_string(static_cast<int>(accountCode)) + (detail.empty() ? "" : ")")),
        code_(code),
        accountCode_(accountCode) {}

  /// A refusal whose reply says more than its code.
  Refusal(Code code, Json::Value details) : Refusal(code) { details_ = std::move(details); }

  Code code() const { return code_; }
  AccountCode accountCode() const { return accountCode_; }
  const Json::Value& details() const { return details_; }

 private:
  Code code_;
  AccountCode accountCode_;
  // Null unless the constructor with details was used.
  Json::Value details_;
};

// The type of `otherwise` selects the constructor. Arguments are evaluated before the call, so an
// expression that relies on the condition belongs in a later statement.
template <typename AnyCode>
void require(bool condition, AnyCode otherwise) {
  if (!condition) throw Refusal(otherwise);
}

}  // namespace sandbox
