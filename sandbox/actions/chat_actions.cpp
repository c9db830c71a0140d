// Announcements and the world chat.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/bag.h"
#include "sandbox/rules/messages.h"
#include "sandbox/rules/wealth.h"

namespace sandbox {
namespace {

// Hands out announcements and chat messages from a position that the client names, and lets a
// player speak for a horn or for cash.
constexpr int kHorn = 410001;
constexpr int kMessagePrice = 1;
constexpr std::size_t kMaxMessage = 200;

Json::Value poll(const Call& call, Channel channel, const char* list) {
  return messagesAfter(call.world, channel, call.form.integer("index"), list);
}

// Without a horn a message costs cash, but only once the player has been told so.
Json::Value speak(const Call& call) {
  // Checked before anything is taken, so an unfit text costs neither horn nor cash.
  require(call.form.isShowable("context", kMaxMessage), Code::BadRequest);
  if (const Stack* horns = findBy(call.player.stacks, &Stack::type, kHorn)) {
    takeOne(call.player, horns->id);
  } else {
    // A nonzero need_notice ends in a refusal with nothing charged; the client repeats the request
    // with 0 to accept the price of 1.
    require(call.form.integer("need_notice") == 0, Code::NoHorns);
    spendCash(call.player, kMessagePrice);
  }
  // Said only after the payment has gone through.
  say(call.world, call.player, call.form.text("context"));
  return {};
}

}  // namespace

GameActions chatActions() {
  return {
      {"get_announcement", [](const Call& call) { return poll(call, Channel::Announcements, "announcements"); }},
      {"get_group_msgs",
       [](const Call& call) {
         // Runs before the channel is read, so that whatever it says is already in this reply.
         chatter(call.world);
         return poll(call, Channel::Chat, "msgs");
       }},
      {"send_group_msg", speak},
      {"get_horn_remain",
       [](const Call& call) {
         return jsonObject({{"remain", countInBag(call.player, kHorn)}});
       }},
  };
}

}  // namespace sandbox
