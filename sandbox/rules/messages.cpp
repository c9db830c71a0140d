/*
 * Keeps both logs in one database table, where a channel name tells them apart and each message is
 * stored as JSON text. Writers go through append and readers ask by position, so no reader's place
 * is kept here. The newest chat message also serves as the clock that decides when a computer
 * player speaks.
 */
#include "sandbox/rules/messages.h"

#include <array>
#include <limits>

namespace sandbox {
namespace {

constexpr std::int64_t kMostMessagesPerReply = 20;
constexpr int kSystemMessage = 1;
constexpr int kPlayerMessage = 2;

constexpr Seconds kQuietWhile = 300;
// Short enough for one line of the chat window.
constexpr std::array kSmallTalk{
    "Anyone seen the army at the gate?", "Looking for friends. Write to me!",    "The tower's fifth floor is no joke.",
    "Who holds Reedmark now?",           "A good wall beats a second barracks.", "Recruiting at the tavern tonight.",
    "Truce is over. Guard your grain!",  "My academy has the book at last.",
};

// These names are stored in the rows, and the query in chatter spells out 'chat', so a name
// changed here must change there too.
std::string nameOf(Channel channel) { return channel == Channel::Chat ? "chat" : "announcements"; }

void append(World& world, Channel channel, const Json::Value& message) {
  world.database.run("INSERT INTO messages (channel, message) VALUES (?, ?)", {nameOf(channel), toText(message)});
}

}  // namespace

void announce(World& world, const std::string& title, const std::string& text) {
  append(world, Channel::Announcements,
         jsonObject({{"id", world.newId()},
                     {"type", kSystemMessage},
                     {"send_date", world.now},
                     {"weight", 1},
                     {"period_from", 0},
                     {"period_to", std::numeric_limits<int>::max()},
                     {"time", 0},
                     {"loop", 1},
                     {"title", title},
                     {"content", text}}));
}

void say(World& world, const Player& speaker, const std::string& text) {
  append(world, Channel::Chat,
         jsonObject({{"msg_id", world.newId()},
                     {"player_id", speaker.id},
                     {"nickname", speaker.nickname},
                     {"send_date", world.now},
                     {"msg_type", kPlayerMessage},
                     {"context", text}}));
}

void chatter(World& world) {
  const auto rows =
      world.database.run("SELECT message FROM messages WHERE channel = 'chat' ORDER BY position DESC LIMIT 1", {});
  // An empty chat gets a message at once. After one sent at 1000, a call at 1299 stays silent and
  // a call at 1300 speaks.
  if (!rows.empty() && world.now - parseJson(rows.front()[0])["send_date"].asInt64() < kQuietWhile) return;
  const auto computers = world.computerIds();
  if (computers.empty()) return;
  say(world, world.player(world.pick(computers)), world.pick(kSmallTalk));
}

Json::Value messagesAfter(World& world, Channel channel, int index, const char* list) {
  // Descending order makes the limit keep the newest rows: with 11 to 60 waiting, a reader gets 41
  // to 60 and passes over the rest.
  const auto rows = world.database.run(
      "SELECT position, message FROM messages WHERE channel = ? AND position > ? ORDER BY position DESC LIMIT ?",
      {nameOf(channel), index, kMostMessagesPerReply});
  Json::Value messages = jsonArray();
  // The rows come newest first, so walking them backwards lists the oldest first.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) messages.append(parseJson((*row)[1]));
  // The front row has the highest position. With no news the reader's own index goes back, so that
  // they keep their place.
  return jsonObject({{"index", rows.empty() ? index : std::stoi(rows.front()[0])}, {list, messages}});
}

}  // namespace sandbox
