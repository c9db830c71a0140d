#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/ids.h"
#include "data/rules/army_rules.h"
#include "data/rules/hero_rules.h"

/// Everything that the sandbox remembers about one player. A new member also needs its line in `player_codec.cpp`.
namespace sandbox {

namespace rules = tolvar::rules;
using namespace tolvar::building_id;

using Uuid = std::int64_t;
using Seconds = std::int64_t;

inline constexpr int kTutorialEnd = 207;

struct Cell {
  int code = 0;  // Soldier type * 10 + rank; 0 exactly when the count is.
  int count = 0;

  bool operator==(const Cell&) const = default;
};
using Formation = std::array<Cell, rules::kFormationCells>;

/// One piece of equipment.
struct Piece {
  Uuid id = 0;
  int type = 0;
  int level = 0;

  bool operator==(const Piece&) const = default;
};

/// Items or treasures of one type in one bag slot.
struct Stack {
  Uuid id = 0;
  int type = 0;
  int count = 0;

  bool operator==(const Stack&) const = default;
};

/// What spirit can train, in the order of the wire's numbers 1 to 5.
enum Attribute : std::size_t { kStr, kInt, kVit, kLead, kSkillPoints, kAttributeCount };

/// A piece in the furnace of a state, and what it becomes.
struct Refinement {
  Piece piece;
  int result = 0;
  Seconds start = 0;
  Seconds end = 0;

  bool operator==(const Refinement&) const = default;
};

struct Hero {
  Uuid id = 0;
  int type = 0;
  int level = 1;
  int exp = 0;
  int quality = 1;
  int promotion = 0;  // Pure spirit fed towards the next quality.
  int wounds = 0;     // Hit points missing.
  int duty = rules::kHeroFree;
  int phalanxLimit = 5;
  std::array<int, kAttributeCount> trained{};
  std::array<int, rules::kSkillSlots> skills{};
  std::vector<Piece> worn;
  Formation formation{};
  Formation plan{};  // The formation as last saved, which a fast recovery restores.

  bool operator==(const Hero&) const = default;
};

struct FlagMember {
  Uuid player = 0;
  std::string nickname;
  Uuid hero = 0;
  int heroType = 0;

  bool operator==(const FlagMember&) const = default;
};

enum FlagState : int { kFlagGathering = 1, kFlagResting = 2, kFlagAway = 3 };

struct Building {
  Uuid id = 0;
  int type = 0;
  int level = 1;
  int position = 0;
  Seconds cycleStart = 0;
  std::vector<int> offers;  // Hero types at the tavern, skill books at the academy.
  int flagState = kFlagResting;
  std::vector<FlagMember> members;

  bool operator==(const Building&) const = default;
};

struct WoundedGroup {
  int code = 0;
  int count = 0;
  Seconds since = 0;

  bool operator==(const WoundedGroup&) const = default;
};

/// The game's own numbers for the kinds of fight.
enum FightKind : int {
  kNoFight = 0,
  kOccupyFight = 1,
  kPlunderFight = 2,
  kArmyFight = 3,
  kCampaignFight = 4,
  kArenaFight = 5,
  kStateFight = 6,
  kTowerFight = 8,
};

struct Gains {
  int coin = 0;
  int food = 0;
  int prestige = 0;
  int playerExp = 0;
  int heroExp = 0;

  bool operator==(const Gains&) const = default;
};

/// The player's latest fight, from its start until the next one.
struct Fight {
  int kind = kNoFight;
  Uuid id = 0;
  Uuid hero = 0;
  std::int64_t target = 0;  // The other player, army, city, state or tower level.
  Formation own{};
  Formation enemy{};
  int foodCost = 0;
  std::string settlement;  // The reply that settled it, repeated when the request is.

  // The lottery after a victory.
  bool prizeDue = false;
  Gains gains;
  std::vector<int> cards;
  int drawnCard = 0;
  int redraws = 0;
  std::string confirmation;  // The reply that paid the prize.

  bool operator==(const Fight&) const = default;
};

/// One mail. What its type reports lies in `addition`, the JSON object that is sent with it.
struct Mail {
  Uuid id = 0;
  Uuid from = 0;
  std::string name;  // The sender's nickname.
  int type = 0;
  std::string title;
  std::string content;
  Seconds time = 0;
  int unread = 1;
  std::string addition;

  bool operator==(const Mail&) const = default;
};

/// What starts afresh every day.
struct Daily {
  std::int64_t day = 0;
  bool salaryTaken = false;
  int tavernRefreshes = 0;  // Free ones left, like the next three.
  int academyRefreshes = 0;
  int coinLevies = 0;
  int foodLevies = 0;
  int paidLevies = 0;
  int onlineAwards = 0;
  // The online award's wait: what was left of it at the log-in or claim when it was last taken up, -1 for the whole
  // wait; and the last clock check that the count went on until. A new day keeps them, as the game keeps its count.
  Seconds awardWait = -1;
  Seconds awardWaitFrom = 0;
  Seconds awardCheckedAt = 0;
  int towerAttempts = 0;
  int arenaFights = 0;  // Used today.
  int arenaFightsBought = 0;
  std::map<int, int> limitedBought;  // By item type.

  bool operator==(const Daily&) const = default;
};

/// A player's record in the arena, beside the place on its ladder.
struct ArenaRecord {
  Uuid hero = 0;  // 0 until one is chosen: the strongest then fights.
  int bestPlace = 0;
  int worstPlace = 0;
  int winRun = 0;
  int longestRun = 0;
  Seconds restEnd = 0;
  std::int64_t week = 0;  // The week of `lastWeekPlace`.
  int lastWeekPlace = 0;
  bool awardTaken = false;

  bool operator==(const ArenaRecord&) const = default;
};

/// A state of the conquest that the player holds.
struct Holding {
  int state = 0;
  Uuid protector = 0;                               // One of the holder's heroes, on duty there.
  std::array<int, 3> soldiers{};                    // Heavy infantry, marksmen and palace guards.
  std::array<int, rules::kFormationCells> codes{};  // The soldier code of each cell; 0 for an empty one.
  Seconds restsUntil = 0;                           // No fights for it before then.

  bool operator==(const Holding&) const = default;
};

struct Player {
  Uuid id = 0;
  Uuid account = 0;  // 0 for a computer player.
  int session = 0;   // 0 until the first login.

  std::string nickname;  // Empty until the character is made.
  int photo = 0;
  int tutorial = 0;
  std::string functionTips;
  int loginDays = 0;
  Daily daily;

  int level = 1;
  int exp = 0;
  int grade = 0;
  int prestige = 0;
  int coin = 0;
  int food = 0;
  int gold = 0;
  int cash = 0;
  int cashBought = 0;  // Decides the VIP level.
  int spirit = 0;
  int kills = 0;  // Towards the next spirit.
  int pureSpirit = 0;
  std::map<int, int> statuses;  // Status id to the uses left.

  std::vector<Building> buildings;
  int defenceDamage = 0;
  Seconds truceEnd = 0;
  int army = 0;  // The type of the army at the gate, or 0.
  Seconds nextArmy = 0;
  Uuid occupiedBy = 0;
  std::vector<Uuid> holdings;
  std::vector<Uuid> scouted;  // Cities whose defender this player has seen.

  std::vector<Hero> heroes;
  std::map<int, int> soldiers;  // The reserve, by code.
  std::vector<WoundedGroup> wounded;

  int bagSize = 60;
  std::vector<Stack> stacks;
  std::vector<Piece> pieces;
  std::map<int, Refinement> refinements;  // By state.

  Fight fight;
  std::map<int, int> cityGrades;
  std::vector<int> battlesFought;
  int towerLevel = 1;  // The next one to fight.
  int towerRecord = 0;
  int arenaPlace = 0;  // 0 until the first visit.
  ArenaRecord arena;
  std::vector<Holding> garrisons;

  std::map<std::string, int> tallies;  // Achievement counters that record events, by their wire name.
  std::vector<int> claimedAchievements;
  std::vector<Uuid> friends;
  std::vector<Uuid> friendRequests;  // Players who have asked this one.
  int unreadMails = 0;
  std::vector<Mail> mails;
  int invitationRedeemed = 0;

  bool isComputer() const { return account == 0; }

  bool operator==(const Player&) const = default;
};

}  // namespace sandbox
