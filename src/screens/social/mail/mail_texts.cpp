/*
 * Turns a mail's type and properties into its sender, its row in the list, its body and its date.
 * The text functions switch on the type, gather language texts and carried values as pieces, and
 * let compose join them. Language keys are built from the type, the attack type and the result, so
 * those numbers are tied to the language file. The order of the pieces is fixed here; a
 * translation can change the wording around a name but not move the name. Nothing is stored
 * between calls.
 */
#include "screens/social/mail/mail_texts.h"

#include <vector>

#include "data/email_state.h"
#include "data/game_info.h"
#include "data/language_mgr.h"
#include "engine/base/clock.h"
#include "screens/common/kit/format_text.h"

namespace tolvar {
namespace {

using namespace mail_property;
using namespace mail_type;

constexpr char kSection[] = "Email";

/// A language text of the mail section, or a name or number that the mail carries.
struct Piece {
  static Piece key(std::string key, const char* section = kSection) { return {languageText(section, key)}; }
  // Keeps just the argument's text, so a number and a string join the sentence in the same way.
  static Piece value(FormatArgument argument) { return {std::move(argument.text)}; }

  std::string text;
};

/// The sentence in its order. Names and numbers are pieces of their own, so that nothing that a player wrote is ever
/// read as a pattern.
std::string compose(const std::vector<Piece>& pieces) {
  // No separator is put between pieces, so any space around a name must come from the language
  // texts themselves.
  std::string sentence;
  for (const Piece& piece : pieces) sentence += piece.text;
  return sentence;
}

Piece key(const std::string& name) { return Piece::key(name); }
Piece value(FormatArgument argument) { return Piece::value(std::move(argument)); }

// A mail of type 9 with rest "1" gives "title_9_1". Renumbering a mail type therefore also changes
// the keys it looks up.
std::string typed(const EmailState& mail, const std::string& rest) {
  return "title_" + std::to_string(mail.getEmailType()) + "_" + rest;
}
std::string body(const EmailState& mail, const std::string& rest) {
  return "content_" + std::to_string(mail.getEmailType()) + "_" + rest;
}
// A win gives "1" and a defeat "0", the form in which the keys carry the result.
std::string winKey(const EmailState& mail) { return std::to_string(int{mail.get(kIsWin)}); }
// Attack type 2, a win and part 1 give "content_5_2_1_1".
std::string attackKey(const EmailState& mail, int part) {
  return "content_5_" + std::to_string(mail.get(kAttackType)) + "_" + winKey(mail) + "_" + std::to_string(part);
}
std::string stateName(const EmailState& mail) {
  return languageText(kSection, "state" + std::to_string(mail.get(kStateId)));
}

std::string heroName(int heroType) {
  // An id that the tables lack gives an empty name, so the sentence still forms with a gap in it.
  const HeroInfo* hero = GameInfo::sharedInfo()->getHeroInfo(heroType);
  return hero ? hero->getName() : std::string();
}

std::string buildingName(int buildingId) {
  const BuildingBaseInfo* building = GameInfo::sharedInfo()->getBuildingBaseInfo(buildingId);
  return building ? building->getName() : std::string();
}

std::string rankTitle(int grade) { return languageText("playerRank", "rank_" + std::to_string(grade)); }

std::string attackBody(const EmailState& mail) {
  std::vector<Piece> pieces{key(attackKey(mail, 1)), value(mail.get(kAttackerName)), key(attackKey(mail, 2))};
  const bool won = mail.get(kIsWin);
  // A building id of 0 means that no building lost a level, and the sentence about it is left out.
  if (!won && mail.get(kLevelDownBuildingId) != 0) {
    pieces.insert(pieces.end(), {key("content_5_2_0_3"), value(buildingName(mail.get(kLevelDownBuildingId))),
                                 key("content_5_2_0_4")});
  }
  if (won) {
    // This body is built for kCityAttacked alone, a type for which mailSenderText gives the hero's
    // name, so the hero is named here with the experience and food gained.
    pieces.insert(pieces.end(), {value(mailSenderText(mail)), key("content_5_2_1_3"), value(mail.get(kGeneralExpAdd)),
                                 key("content_5_2_1_4"), value(mail.get(kFoodAdd)), key("content_5_2_1_5")});
  }
  return compose(pieces);
}

std::string gainsBody(const EmailState& mail) {
  // These words live in another section than the mail texts, hence the explicit section name.
  const auto common = [](const char* name) { return Piece::key(name, "commonTips"); };
  const Piece newLine = value("\n");
  // Between a gain's name and its amount, and between two gains.
  const Piece times = value("*");
  const Piece next = value(";");
  // The five gains are listed even when an amount is 0. With 50 coins and 30 provisions the second
  // line begins with the coin text, "*50;", the provisions text and "*30;".
  std::vector<Piece> pieces{key("content_9_1"),
                            newLine,
                            common("coin"),
                            times,
                            value(mail.get(kCoinAdd)),
                            next,
                            common("provisions"),
                            times,
                            value(mail.get(kProvisionsAdd)),
                            next,
                            key("content_9_4"),
                            times,
                            value(mail.get(kPlayerHeroExp)),
                            next,
                            key("content_9_2"),
                            times,
                            value(mail.get(kPlayerExpAdd)),
                            next,
                            key("content_9_3"),
                            times,
                            value(mail.get(kPrestigeAdd)),
                            newLine};
  // Appends one line to pieces, so the order of the calls is the order of the lines. A rise from 3
  // to 4 reads as the caption, "3", the arrow text, "4" and a line break.
  const auto rise = [&](const char* caption, const std::string& from, const std::string& to) {
    pieces.insert(pieces.end(), {key(caption), value(from), common("arrow"), value(to), newLine});
  };
  // The comparison is strict: a level that stayed the same adds no line.
  if (mail.get(kMyHeroOldLv) < mail.get(kMyHeroNewLv))
    rise("content_9_7", std::to_string(mail.get(kMyHeroOldLv)), std::to_string(mail.get(kMyHeroNewLv)));
  if (mail.get(kPlayerOldLv) < mail.get(kPlayerNewLv))
    rise("content_9_5", std::to_string(mail.get(kPlayerOldLv)), std::to_string(mail.get(kPlayerNewLv)));
  if (mail.get(kPlayerOldRank) < mail.get(kPlayerNewRank)) {
    // Unlike the levels, a promotion puts its caption on a line of its own and shows the titles of
    // both grades instead of their numbers.
    pieces.insert(pieces.end(), {key("content_9_6"), newLine});
    pieces.insert(pieces.end(), {value(rankTitle(mail.get(kPlayerOldRank))), common("arrow"),
                                 value(rankTitle(mail.get(kPlayerNewRank))), newLine});
  }
  return compose(pieces);
}

}  // namespace

std::string mailSenderText(const EmailState& mail) {
  switch (mail.getEmailType()) {
    case kCityAttacked:
    case kArmyReport:
    case kFightReport:
    case kGainsReport:
    case kHoldingAttacked:
    case kStateHeld:
    case kStateLost:
      return heroName(mail.get(kMyHeroId));
    case kSystem:
    // Friend mails count as sent by the game, although they carry a player's name too; that name
    // appears in the body.
    case kFriendRequest:
    case kFriendAccepted:
    case kAttackReport:
    case kArenaRank:
    case kArenaAward:
      return languageText(kSection, "sender_1");
    case kLetter:
      return mail.getSenderName();
    default:
      // A type not listed has an empty sender.
      return {};
  }
}

std::string mailRowTitle(const EmailState& mail) {
  // Every row starts with the sender between two fixed texts. A type without a case below keeps
  // just this opening, with an empty name in it.
  std::vector<Piece> pieces{key("sender_2"), value(mailSenderText(mail)), key("sender_3")};
  switch (mail.getEmailType()) {
    case kSystem:
    case kLetter:
      pieces.push_back(value(mail.getTitle()));
      break;
    case kFriendRequest:
    case kFriendAccepted:
      pieces.insert(pieces.end(), {key(typed(mail, "1")), key(typed(mail, "2"))});
      break;
    case kCityAttacked:
      // The key holds the attack type and the result between the type and the part, which typed()
      // cannot express: attack type 1 and a win give "title_5_1_1_1".
      pieces.push_back(key("title_5_" + std::to_string(mail.get(kAttackType)) + "_" + winKey(mail) + "_1"));
      break;
    // An army's or a fight's report names its hero alone; the body tells how it went.
    case kArmyReport:
    case kFightReport:
      break;
    case kAttackReport:
    case kGainsReport:
    case kHoldingAttacked:
    case kArenaRank:
    case kArenaAward:
      pieces.push_back(key(typed(mail, "1")));
      break;
    case kStateHeld:
    case kStateLost:
      // The state's name comes before the fixed text here, so that text has to read on from it.
      pieces.insert(pieces.end(), {value(stateName(mail)), key(typed(mail, "1"))});
      break;
  }
  return compose(pieces);
}

std::string mailBodyText(const EmailState& mail) {
  // The name is prepared ahead of the switch because both state mails use it; for other types no
  // state is looked up.
  const bool namesState = mail.getEmailType() == kStateHeld || mail.getEmailType() == kStateLost;
  const std::string state = namesState ? stateName(mail) : "";
  switch (mail.getEmailType()) {
    case kSystem:
    case kLetter:
      return mail.getContent();
    case kFriendRequest:
    case kFriendAccepted:
      return compose({key(body(mail, "1")), value(mail.getSenderName()), key(body(mail, "2"))});
    case kCityAttacked:
      return attackBody(mail);
    case kArmyReport:
      return compose({key("content_6_" + winKey(mail) + "_1"),
                      value(languageText("refreshNPC", "army_" + std::to_string(mail.get(kNpcId)))),
                      key("content_6_" + winKey(mail) + "_2")});
    case kFightReport:
      return compose({key("content_7_" + winKey(mail) + "_1"), key("content_7_" + winKey(mail) + "_2")});
    case kAttackReport:
      // Reuses the texts that surround the sender in a row, but with the name the mail carries,
      // where the row of this type shows the game as sender.
      return compose({key("sender_2"), value(mail.getSenderName()), key("sender_3"), key("content_8_1")});
    case kGainsReport:
      return gainsBody(mail);
    case kHoldingAttacked:
      return compose({key("content_10_1"), value(mail.get(kOtherPlayerName)), key("content_10_2")});
    case kArenaRank:
      return compose({key("content_11_1"), value(mail.get(kRank)), key("content_11_2")});
    case kArenaAward:
      return compose({key("content_12_1"), value(mail.get(kMoney)), key("content_12_2"), value(mail.get(kSoul)),
                      key("content_12_3")});
    case kStateHeld:
      // The state is named twice, so the fixed texts must fit around both places.
      return compose({key("content_13_1"), value(state), key("content_13_2"), value(state), key("content_13_3"),
                      value(mail.get(kSoldierNum)), key("content_13_4")});
    case kStateLost:
      return compose({key("content_14_1"), value(mail.get(kEnemyPlayerName)), key("content_14_2"), value(state),
                      key("content_14_3"), value(state), key("content_14_4")});
    default:
      return {};
  }
}

std::string mailDateText(std::int64_t seconds) {
  const std::tm date = engine::localTime(seconds);
  // tm_year counts from 1900 and tm_mon from 0: 113, 3 and 7 give "2013-4-7". Month and day are
  // not padded with zeros.
  return formatText("%d-%d-%d", {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday});
}

}  // namespace tolvar
