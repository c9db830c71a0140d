/*
 * Reads a mail and, if it carries an "addition", the extra properties of its type. Plain numbers
 * are copied by a table that maps a mail type and member name to a property. Flags, texts, ids and
 * values that depend on others are handled by a switch after the table. Both steps go by
 * emailType_, so the mail's basic fields must be set first.
 */
#include "net/parsers/mail_parser.h"

#include "data/ids.h"

namespace tolvar {

using namespace mail_property;

namespace {

/// The mail types that carry an "addition".
enum MailType {
  // These values are compared with the type number from the reply, so they can't be renumbered
  // freely.
  kCityAttacked = 5,
  kNpcReport = 6,
  kFightReport = 7,
  kPlayerLetter = 8,
  kGainsReport = 9,
  kOtherPlayerReport = 10,
  kArenaRank = 11,
  kArenaAward = 12,
  kStateHeld = 13,
  kStateLost = 14,
};

// One row copies one member for one mail type. A member may fill several properties by having
// several rows, as "general_exp_add" does.
struct NumberProperty {
  MailType type;
  const char* member;
  Property<int> property;
};

// "general_exp_add" and "player_exp_add" of kGainsReport do fill these three.
constexpr NumberProperty kNumberProperties[] = {
    {kCityAttacked, "general_type", kMyHeroId},
    {kCityAttacked, "attack_type", kAttackType},
    {kNpcReport, "npc_type", kNpcId},
    {kNpcReport, "general_type", kMyHeroId},
    {kFightReport, "general_type", kMyHeroId},
    {kGainsReport, "general_type", kMyHeroId},
    {kGainsReport, "general_level_old", kMyHeroOldLv},
    {kGainsReport, "general_level_new", kMyHeroNewLv},
    {kGainsReport, "player_level_old", kPlayerOldLv},
    {kGainsReport, "player_level_new", kPlayerNewLv},
    {kGainsReport, "grade_old", kPlayerOldRank},
    {kGainsReport, "grade_new", kPlayerNewRank},
    {kGainsReport, "general_exp_add", kPlayerHeroExp},
    {kGainsReport, "general_exp_add", kPlayerExpAdd},
    {kGainsReport, "player_exp_add", kPrestigeAdd},
    {kGainsReport, "food_add", kProvisionsAdd},
    {kGainsReport, "coin_add", kCoinAdd},
    {kOtherPlayerReport, "general_type", kMyHeroId},
    {kArenaRank, "rank", kRank},
    {kArenaAward, "money", kMoney},
    {kArenaAward, "soul", kSoul},
    {kStateHeld, "state_id", kStateId},
    {kStateHeld, "soldier_num", kSoldierNum},
    {kStateHeld, "general_type", kMyHeroId},
    {kStateLost, "state_id", kStateId},
    {kStateLost, "general_type", kMyHeroId},
};

}  // namespace

void MutableEmailState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  initWithParams(json.id("id"), json.id("from"), json.text("name"), json.int32("type"), json.text("title"),
                 json.text("content"), json.int32("time"), json.flag("new"));
  // A mail without this object keeps just its basic fields.
  if (json["addition"].isObject()) readAddition(json["addition"]);
}

void MutableEmailState::readAddition(Json addition) {
  for (const NumberProperty& row : kNumberProperties) {
    // All rows are tried, since a type may have several: a mail of type 13 takes "state_id",
    // "soldier_num" and "general_type".
    if (row.type == emailType_) set(row.property, addition.int32(row.member));
  }
  switch (emailType_) {
    case kCityAttacked:
      return readAttackReport(addition);
    case kNpcReport:
    case kFightReport:
      return set(kIsWin, addition.flag("result"));
    case kOtherPlayerReport:
      set(kOtherPlayerId, addition.id("other_id"));
      set(kOtherPlayerName, addition.text("other_name"));
      // A report on another player also carries "is_friend", which the next case reads.
      [[fallthrough]];
    case kPlayerLetter:
      return set(kIsFriend, addition.flag("is_friend"));
    case kStateLost:
      return set(kEnemyPlayerName, addition.text("other_nickname"));
    // Gains, arena and held-state mails end here, as the table has already read all they need.
    default:
      return;
  }
}

void MutableEmailState::readAttackReport(Json addition) {
  set(kIsWin, addition.flag("result"));
  set(kAttackerId, addition.id("attacker_id"));
  set(kAttackerName, addition.text("attacker_name"));
  set(kIsFriend, addition.flag("is_friend"));
  // A kind of 0 is kept as building id 0 and doesn't go through buildingIdOfKind.
  const int loweredKind = addition.low32("level_down_building");
  set(kLevelDownBuildingId, loweredKind != 0 ? buildingIdOfKind(loweredKind) : 0);
  // Experience and food are set only after a win. After a loss the two properties are not written
  // at all, not even as zero.
  if (!get(kIsWin)) return;
  set(kGeneralExpAdd, addition.int32("general_exp_add"));
  set(kFoodAdd, addition.int32("food_add"));
}

}  // namespace tolvar
