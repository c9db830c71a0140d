// Mail and friendship requests.
#include "sandbox/actions/game_actions.h"
#include "sandbox/rules/mail.h"

namespace sandbox {
namespace {

constexpr std::size_t kMaxTitle = 30;
constexpr std::size_t kMaxLetter = 300;
constexpr int kSections = 3;
constexpr std::size_t kMostFriends = 50;

Json::Value setRead(const Call& call) {
  require(markRead(call.player, call.form.id("mail_id")), Code::NotFound);
  return jsonObject({{"new_mails", int{hasUnreadMail(call.player)}}});
}

Json::Value deleteMails(const Call& call) {
  for (const Uuid id : call.form.ids("mail_ids")) takeMail(call.player, id);
  return {};
}

// Accepting links both and thanks the one who asked; a request of someone who is a friend already just goes.
Json::Value acceptFriend(const Call& call) {
  Player& player = call.player;
  const Mail request = takeMail(player, call.form.id("mail_id"));
  require(request.type == kFriendRequest, Code::NotFound);
  Player& other = call.world.player(request.from);
  std::erase(player.friendRequests, other.id);
  if (contains(player.friends, other.id)) return {};
  require(std::max(player.friends.size(), other.friends.size()) < kMostFriends, Code::TooManyFriends);
  player.friends.push_back(other.id);
  other.friends.push_back(player.id);
  sendMail(call.world, other, kFriendAccepted, &player);
  return {};
}

// The sender is whoever holds the session; the "nickname" that the game sends along is not trusted.
Json::Value writeLetter(const Call& call) {
  require(call.form.isShowable("title", kMaxTitle) && call.form.isShowable("content", kMaxLetter), Code::BadRequest);
  Player& receiver = call.world.player(call.form.id("friend_id"));
  require(receiver.id != call.player.id, Code::BadRequest);
  sendMail(call.world, receiver, kLetter, &call.player, {}, call.form.text("title"), call.form.text("content"));
  return {};
}

}  // namespace

GameActions mailActions() {
  return {
      {"get_mail", [](const Call& call) { return mailsJson(call.player, call.form.integer("section", 1, kSections)); }},
      {"set_mail_read", setRead},
      {"delete_mails", deleteMails},
      {"accept_friend", acceptFriend},
      {"send_message_to_friend", writeLetter},
  };
}

}  // namespace sandbox
