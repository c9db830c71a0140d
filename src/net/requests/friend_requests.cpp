// Friends and mail.

#include "net/exchange.h"
#include "net/parsers/mail_parser.h"
#include "net/parsers/player_parsers.h"

namespace tolvar {

using engine::Array;
using engine::Dictionary;

// Keeps the cached friends, search results and mails in step with the server. Lists are parsed
// into their cache entries and handed to the callback from there, while deletions are repeated in
// the cache only once the server's answer permits it. Friend requests arrive as mails, so
// accepting one works on the mail table and not on the friend table. The mail requests share that
// one table, which holds the section fetched last.
struct GetFriendsParams : RequestParams<GetFriendsParams, In<>, Out<Dictionary*>> {};

int GameState::doGetFriends(Target target, GetFriendsParams::Callback callback) {
  return start(doGetFriendsImpl, target, callback);
}

void GameState::doGetFriendsImpl(GetFriendsParams* params) {
  Exchange exchange(params, gameAction("get_friends"));
  exchange.post();
  // Friends are keyed by other_id, the key by which doDeleteFriendImpl later removes them.
  parseFriendStateDictionary(exchange.cache().friends, exchange.accepted()["friends"], "other_id", true);
  exchange.finish(exchange.handed(exchange.cache().friends));
}

// The name is kept as a std::string, which owns its text and does not depend on the caller's
// argument.
struct SearchByNameParams : RequestParams<SearchByNameParams, In<std::string, int>, Out<Array*>> {};

int GameState::doSearchByName(Str name, int index, Target target, SearchByNameParams::Callback callback) {
  return start(doSearchByNameImpl, name, index, target, callback);
}

void GameState::doSearchByNameImpl(SearchByNameParams* params) {
  Exchange exchange(params, gameAction("search_by_name"));
  const auto& [name, index] = params->args;
  exchange.post({{"search_name", name}, {"index", index}});
  // Results go into an array of their own, so a search does not disturb the cached friends.
  parseFriendStateArray(exchange.cache().searchResults, exchange.accepted()["players"]);
  exchange.finish(exchange.handed(exchange.cache().searchResults));
}

struct SendFriendRequestParams : RequestParams<SendFriendRequestParams, In<int>, Out<>> {};

int GameState::doSendFriendRequest(int otherId, Target target, CodeCallback callback) {
  return start(doSendFriendRequestImpl, otherId, target, callback);
}

void GameState::doSendFriendRequestImpl(SendFriendRequestParams* params) {
  const auto& [otherId] = params->args;
  postAndReport(params, gameAction("send_friend_request"), {{"other_id", uuid(otherId)}});
}

struct AcceptFriendParams : RequestParams<AcceptFriendParams, In<int>, Out<>> {};

int GameState::doAcceptFriend(int mailId, Target target, CodeCallback callback) {
  return start(doAcceptFriendImpl, mailId, target, callback);
}

void GameState::doAcceptFriendImpl(AcceptFriendParams* params) {
  Exchange exchange(params, gameAction("accept_friend"));
  const auto& [mailId] = params->args;
  // The mail goes on success and also on kFriendRefused; after other errors it stays and can be
  // answered again. The post must come first, as code() tells its outcome.
  if (exchange.post({{"mail_id", uuid(mailId)}}) || exchange.code() == result::kFriendRefused) {
    exchange.cache().mails->remove(mailId);
  }
  exchange.finish();
}

struct DeleteFriendParams : RequestParams<DeleteFriendParams, In<int>, Out<>> {};

int GameState::doDeleteFriend(int friendId, Target target, CodeCallback callback) {
  return start(doDeleteFriendImpl, friendId, target, callback);
}

void GameState::doDeleteFriendImpl(DeleteFriendParams* params) {
  Exchange exchange(params, gameAction("delete_friend"));
  const auto& [friendId] = params->args;
  // Removal waits for success, so a friend whose deletion failed stays in the list.
  if (exchange.post({{"friend_id", uuid(friendId)}})) exchange.cache().friends->remove(friendId);
  exchange.finish();
}

struct GetEmailParams : RequestParams<GetEmailParams, In<int>, Out<Dictionary*>> {};

int GameState::doGetEmail(int section, Target target, GetEmailParams::Callback callback) {
  return start(doGetEmailImpl, section, target, callback);
}

void GameState::doGetEmailImpl(GetEmailParams* params) {
  Exchange exchange(params, gameAction("get_mail"));
  const auto& [section] = params->args;
  Dictionary* mails = exchange.cache().mails;
  if (exchange.post({{"section", section}})) {
    // Clearing only after a successful post keeps the old mails when the request fails. It also
    // means that sections do not mix: fetching section 1 and then section 2 leaves just the mails
    // of section 2.
    mails->clear();
    refill<MutableEmailState>(mails, exchange.reply()["mail"], "id", KeyKind::Uuid);
  }
  exchange.finish(exchange.handed(exchange.cache().mails));
}

struct SetMailReadParams : RequestParams<SetMailReadParams, In<int>, Out<bool>> {};

int GameState::doSetMailRead(int mailId, Target target, SetMailReadParams::Callback callback) {
  return start(doSetMailReadImpl, mailId, target, callback);
}

void GameState::doSetMailReadImpl(SetMailReadParams* params) {
  Exchange exchange(params, gameAction("set_mail_read"));
  const auto& [mailId] = params->args;
  if (exchange.post({{"mail_id", uuid(mailId)}})) {
    // The mail may be missing, for instance after another section was fetched. The server has been
    // told by then, so there is nothing more to mark.
    if (auto* mail = exchange.cache().mails->get<EmailState>(mailId)) mail->setIsNew(false);
  }
  // The flag comes from the server and is not counted from the cache, which holds a single section
  // and so cannot speak for the others.
  exchange.finish(exchange.accepted().flag("new_mails"));
}

struct DeleteMailsParams : RequestParams<DeleteMailsParams, In<std::vector<int>>, Out<>> {};

int GameState::doDeleteMails(Ints mailIds, Target target, CodeCallback callback) {
  return start(doDeleteMailsImpl, mailIds, target, callback);
}

void GameState::doDeleteMailsImpl(DeleteMailsParams* params) {
  Exchange exchange(params, gameAction("delete_mails"));
  const auto& [mailIds] = params->args;
  // All ids travel in one field and share one result. On success each of them leaves the cache,
  // and on failure none does.
  if (exchange.post({{"mail_ids", joinUuids(mailIds)}})) removeAll(*exchange.cache().mails, mailIds);
  exchange.finish();
}

struct SendMessageToFriendParams
    : RequestParams<SendMessageToFriendParams, In<std::string, int, std::string, std::string>, Out<>> {};

int GameState::doSendMessageToFriend(Str nickname, int friendId, Str title, Str content, Target target,
                                     CodeCallback callback) {
  // Nickname, title and content have the same type, so only their position keeps them apart here,
  // in the In list and in the unpacking.
  return start(doSendMessageToFriendImpl, nickname, friendId, title, content, target, callback);
}

void GameState::doSendMessageToFriendImpl(SendMessageToFriendParams* params) {
  const auto& [nickname, friendId, title, content] = params->args;
  postAndReport(
      params, gameAction("send_message_to_friend"),
      {{"nickname", nickname}, {"friend_id", uuid(friendId)}, {"title", title}, {"content", content}, {"reply_to", 0}});
}

}  // namespace tolvar
