#pragma once

#include <string>
#include <string_view>

#include "data/email_state.h"
#include "sandbox/state/json.h"
#include "sandbox/state/world.h"

/// Mailboxes: letters between players, friendship requests and the reports that fights leave.
namespace sandbox {

using namespace tolvar::mail_type;

/// Puts a mail into `to`'s box; `from` is null for the game's own.
void sendMail(World& world, Player& to, MailType type, const Player* from, Json::Value addition = {},
              const std::string& title = {}, const std::string& content = {});

/// The mails of one of the three sections, newest first, under "mail".
Json::Value mailsJson(const Player& player, int section);
/// False for an id that is not in the box.
bool markRead(Player& player, Uuid mailId);
Mail takeMail(Player& player, Uuid mailId);
bool hasUnreadMail(const Player& player);

/// The one invitation code of the world, which the welcome letter hands out.
constexpr std::string_view kInvitationCode = "TOLVAR";

/// A new character's first mail: the welcome letter, with the invitation code. Everything after it tells of what
/// really happens to the player.
void sendWelcome(World& world, Player& player);
/// The welcome and one mail of every other type, for the demo account, whose box shows each kind of report.
void seedMails(World& world, Player& player);

/// The reports of a fight between two players' cities: one for each side, and one for whoever holds the loser.
/// `stake` is what the attacker would have won, which goes to a city that holds.
void reportCityFight(World& world, Player& attacker, Player& city, bool attackerWon, const Gains& stake);

/// Tells a player who has been pushed down the arena where they now stand.
void reportArenaPlace(World& world, Player& loser);
/// Tells the new ruler of a state, and the one who lost it.
void reportStateTaken(World& world, Player& victor, Player* ruler, int state, int soldiers);

}  // namespace sandbox
