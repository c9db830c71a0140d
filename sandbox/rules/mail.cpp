/*
 * Writes, stores and lists the players' mails, and words the reports about city fights, the arena
 * and states. Every new mail goes through sendMail, which keeps the mailbox within its limit.
 * Mails are stored oldest first, and the details of a report are kept as JSON text that is parsed
 * again when the mail is listed. The player also carries a count of unread mails, which has to be
 * refreshed after every change to the list.
 */
#include "sandbox/rules/mail.h"

#include <algorithm>

#include "sandbox/rules/wealth.h"
#include "sandbox/state/lists.h"

namespace sandbox {
namespace {

constexpr std::size_t kMostMails = 60;
// Few enough that a section of the longest letters stays well inside one reply.
constexpr std::size_t kMostListed = 24;
constexpr Uuid kGameSender = 0;

/// Which section lists a type: 1 letters, 2 reports, 3 friendship.
int sectionOf(int type) {
  // A type without a case of its own is listed among the reports.
  switch (type) {
    case kSystem:
    case kLetter:
    case kArenaAward:
      return 1;
    case kFriendRequest:
    case kFriendAccepted:
      return 3;
    default:
      return 2;
  }
}

// Reports need a hero to show, so a player without heroes is given the first of the recruits.
int heroTypeOf(const World& world, const Player& player) {
  if (!player.heroes.empty()) return player.heroes.front().type;
  return world.tables.recruits().front();
}

Json::Value mailJson(const Mail& mail) {
  Json::Value json = jsonObject({{"id", mail.id},
                                 {"from", mail.from},
                                 {"name", mail.name},
                                 {"type", mail.type},
                                 {"title", mail.title},
                                 {"content", mail.content},
                                 {"time", mail.time},
                                 {"new", mail.unread}});
  // Mails without details leave the key out altogether.
  if (!mail.addition.empty()) json["addition"] = parseJson(mail.addition);
  return json;
}

// Counts afresh instead of adjusting the old number, so adding, dropping, reading and taking a
// mail can all share it.
void countUnread(Player& player) {
  player.unreadMails = static_cast<int>(std::ranges::count(player.mails, 1, &Mail::unread));
}

}  // namespace

void sendMail(World& world, Player& to, MailType type, const Player* from, Json::Value addition,
              const std::string& title, const std::string& content) {
  // Computer players get no mail, so callers can report to either side of a fight without checking
  // first.
  if (to.isComputer()) return;
  // Only a JSON object is stored as details; the null value that plain letters pass becomes an
  // empty text.
  to.mails.push_back({.id = world.newId(),
                      .from = from ? from->id : kGameSender,
                      .name = from ? from->nickname : std::string(),
                      .type = type,
                      .title = title,
                      .content = content,
                      .time = world.now,
                      .addition = addition.isObject() ? toText(addition) : std::string()});
  // The oldest read mail makes room, else the oldest of all.
  if (to.mails.size() > kMostMails) {
    const auto read = std::ranges::find(to.mails, 0, &Mail::unread);
    to.mails.erase(read != to.mails.end() ? read : to.mails.begin());
  }
  // Comes after the removal, since the mail that made way may have been an unread one.
  countUnread(to);
}

// Walks from the newest mail backwards. The limit counts the mails listed, not those passed over,
// so a section is filled even when its mails lie far back.
Json::Value mailsJson(const Player& player, int section) {
  Json::Value list = jsonArray();
  for (auto mail = player.mails.rbegin(); mail != player.mails.rend() && list.size() < kMostListed; ++mail) {
    if (sectionOf(mail->type) == section) list.append(mailJson(*mail));
  }
  return jsonObject({{"mail", list}});
}

// Reading a mail twice does no harm; false means only that the player has no such mail.
bool markRead(Player& player, Uuid mailId) {
  Mail* mail = findBy(player.mails, &Mail::id, mailId);
  if (!mail) return false;
  mail->unread = 0;
  countUnread(player);
  return true;
}

Mail takeMail(Player& player, Uuid mailId) {
  // Copied before the erase, which would leave a reference dangling.
  Mail mail = owned(player.mails, mailId);
  std::erase_if(player.mails, [&](const Mail& each) { return each.id == mailId; });
  countUnread(player);
  return mail;
}

// Reads the stored count instead of the list, and so relies on countUnread having run after the
// last change.
bool hasUnreadMail(const Player& player) { return player.unreadMails > 0; }

void sendWelcome(World& world, Player& player) {
  sendMail(world, player, kSystem, nullptr, {}, "Welcome, my lord",
           "The realm is yours to shape. Build, recruit and write to your neighbours. A gift waits for you: press "
           "Invite and type " +
               std::string(kInvitationCode) + ".");
}

// Gives a new mailbox one example of each kind of mail that is sent here. The figures are made up
// and nothing is booked: the gains report names 300 food, but the player's stores stay as they
// are. Without a computer player to act as the rival, only the welcome is sent.
void seedMails(World& world, Player& player) {
  sendWelcome(world, player);
  const auto computers = world.computerIds();
  if (computers.empty()) return;
  const Player& rival = world.player(computers.front());
  const int hero = heroTypeOf(world, player);
  const Json::Value rivalId = rival.id;
  const Json::Value rivalName = rival.nickname;
  sendMail(world, player, kFriendRequest, &rival);
  sendMail(world, player, kFriendAccepted, &rival);
  sendMail(world, player, kLetter, &rival, {}, "Greetings", "My banners are at your service, neighbour.");
  sendMail(world, player, kCityAttacked, &rival,
           jsonObject({{"general_type", hero},
                       {"attack_type", 2},
                       {"result", 0},
                       {"attacker_id", rivalId},
                       {"attacker_name", rivalName},
                       {"is_friend", 0},
                       {"level_down_building", tolvar::buildingKindOfId(kFarm)}}));
  sendMail(world, player, kArmyReport, nullptr,
           jsonObject({{"general_type", hero}, {"npc_type", 800001}, {"result", 1}}));
  sendMail(world, player, kFightReport, nullptr, jsonObject({{"general_type", hero}, {"result", 1}}));
  sendMail(world, player, kAttackReport, &rival, jsonObject({{"is_friend", 0}}));
  sendMail(world, player, kGainsReport, nullptr,
           jsonObject({{"general_type", hero},
                       {"general_level_old", 1},
                       {"general_level_new", 2},
                       {"player_level_old", 1},
                       {"player_level_new", 2},
                       {"grade_old", 0},
                       {"grade_new", 1},
                       {"general_exp_add", 120},
                       {"player_exp_add", 40},
                       {"food_add", 300},
                       {"coin_add", 500}}));
  sendMail(world, player, kHoldingAttacked, &rival,
           jsonObject({{"general_type", hero}, {"other_id", rivalId}, {"other_name", rivalName}, {"is_friend", 0}}));
  sendMail(world, player, kArenaRank, nullptr, jsonObject({{"rank", 120}}));
  sendMail(world, player, kArenaAward, nullptr, jsonObject({{"money", 20}, {"soul", 50}}));
  sendMail(world, player, kStateHeld, nullptr,
           jsonObject({{"general_type", hero}, {"state_id", 1}, {"soldier_num", 400}}));
  sendMail(world, player, kStateLost, &rival,
           jsonObject({{"general_type", hero}, {"state_id", 2}, {"other_nickname", rivalName}}));
}

// Tells both sides, and a third party that holds the city, about the fight. The kind of attack is
// read from the attacker's fight, so this has to run while that fight is still in place.
void reportCityFight(World& world, Player& attacker, Player& city, bool attackerWon, const Gains& stake) {
  const Fight& fight = attacker.fight;
  const int hero = heroTypeOf(world, city);
  sendMail(world, attacker, kAttackReport, &city,
           jsonObject({{"is_friend", int{contains(attacker.friends, city.id)}}}));
  Hero* guard = findBy(city.heroes, &Hero::duty, rules::kHeroDefending);
  // The result is seen from the city: 1 when the attacker lost. Friendship is likewise looked up
  // in the list of whoever receives the mail, so the two sides can be told different things.
  Json::Value report = jsonObject({{"general_type", guard ? guard->type : hero},
                                   {"attack_type", fight.kind},
                                   {"result", int{!attackerWon}},
                                   {"attacker_id", attacker.id},
                                   {"attacker_name", attacker.nickname},
                                   {"is_friend", int{contains(city.friends, attacker.id)}},
                                   {"level_down_building", 0}});
  // The defenders win what the attacker came for, and the report says what they won.
  if (!attackerWon && guard && !city.isComputer()) {
    gainExp(world.tables, guard->level, guard->exp, stake.heroExp);
    earn(city.food, stake.food);
    report["general_exp_add"] = stake.heroExp;
    report["food_add"] = stake.food;
  }
  sendMail(world, city, kCityAttacked, &attacker, report);
  // The holder hears of it only when someone else attacked; 0 means that nobody holds the city.
  if (city.occupiedBy == 0 || city.occupiedBy == attacker.id) return;
  Player& holder = world.player(city.occupiedBy);
  sendMail(world, holder, kHoldingAttacked, &attacker,
           jsonObject({{"general_type", heroTypeOf(world, holder)},
                       {"other_id", attacker.id},
                       {"other_name", attacker.nickname},
                       {"is_friend", int{contains(holder.friends, attacker.id)}}}));
}

void reportArenaPlace(World& world, Player& loser) {
  // Reports the place as it stands now, so the loser has to be moved to the new place before the
  // call.
  sendMail(world, loser, kArenaRank, nullptr, jsonObject({{"rank", loser.arenaPlace}}));
}

void reportStateTaken(World& world, Player& victor, Player* ruler, int state, int soldiers) {
  sendMail(world, victor, kStateHeld, nullptr,
           jsonObject({{"general_type", heroTypeOf(world, victor)}, {"state_id", state}, {"soldier_num", soldiers}}));
  // Without a previous ruler nobody has lost the state, and the victor's report is the only one.
  if (!ruler) return;
  sendMail(
      world, *ruler, kStateLost, &victor,
      jsonObject(
          {{"general_type", heroTypeOf(world, *ruler)}, {"state_id", state}, {"other_nickname", victor.nickname}}));
}

}  // namespace sandbox
