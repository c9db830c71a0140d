// World chat and announcements.

#include "net/exchange.h"
#include "net/parsers/message_parsers.h"

namespace tolvar {

using engine::Array;

// An index goes in, and an index and a list of messages come out, the same shape as
// doGetGroupMsgs.
struct GetAnnouncementParams : RequestParams<GetAnnouncementParams, In<int>, Out<int, Array*>> {};

int GameState::doGetAnnouncement(int index, Target target, MessagesCallback callback) {
  return start(doGetAnnouncementImpl, index, target, callback);
}

// Announcements are asked for without a player, so the method takes no playerId.
void GameState::doGetAnnouncementImpl(GetAnnouncementParams* params) {
  Exchange exchange(params, gameAction("get_announcement").withoutPlayer());
  const auto& [index] = params->args;
  exchange.post({{"index", index}});
  const Json reply = exchange.accepted();
  // The index handed over is the one in the reply, not the one that was sent, so callers should
  // take their position from the callback.
  exchange.finish(reply.int32("index"), parsedList<MutableAnnouncementMessageState>(reply["announcements"]));
}

struct GetGroupMsgsParams : RequestParams<GetGroupMsgsParams, In<int, int>, Out<int, Array*>> {};

int GameState::doGetGroupMsgs(int playerId, int index, Target target, MessagesCallback callback) {
  return start(doGetGroupMsgsImpl, playerId, index, target, callback);
}

// Like doGetAnnouncementImpl, but sent for a player, with the messages read from msgs and parsed
// as chat messages.
void GameState::doGetGroupMsgsImpl(GetGroupMsgsParams* params) {
  const auto& [playerId, index] = params->args;
  Exchange exchange(params, gameAction("get_group_msgs").forPlayer(playerId));
  exchange.post({{"index", index}});
  const Json reply = exchange.accepted();
  exchange.finish(reply.int32("index"), parsedList<MutableChatMessageState>(reply["msgs"]));
}

// The empty Out means the callback learns only the result code.
struct SendGroupMsgParams : RequestParams<SendGroupMsgParams, In<int, std::string, bool>, Out<>> {};

int GameState::doSendGroupMsg(int playerId, Str message, bool needNotice, Target target, CodeCallback callback) {
  return start(doSendGroupMsgImpl, playerId, message, needNotice, target, callback);
}

// The text goes out under the name context. The message isn't added to any local list here.
void GameState::doSendGroupMsgImpl(SendGroupMsgParams* params) {
  const auto& [playerId, message, needNotice] = params->args;
  postAndReport(params, gameAction("send_group_msg").forPlayer(playerId),
                {{"context", message}, {"need_notice", needNotice}});
}

struct GetHornRemainParams : RequestParams<GetHornRemainParams, In<int>, Out<int>> {};

int GameState::doGetHornRemain(int playerId, Target target, GetHornRemainParams::Callback callback) {
  return start(doGetHornRemainImpl, playerId, target, callback);
}

// The count goes straight to the callback and isn't kept, so each call asks the server again.
void GameState::doGetHornRemainImpl(GetHornRemainParams* params) {
  const auto& [playerId] = params->args;
  Exchange exchange(params, gameAction("get_horn_remain").forPlayer(playerId));
  exchange.post();
  exchange.finish(exchange.accepted().int32("remain"));
}

}  // namespace tolvar
