/*
 * Fetches chat messages in a chain and sends messages of the player, telling the window the
 * outcome through notifications. One poll asks for announcements, then group messages, then the
 * horn count, and each stage starts only when the one before has succeeded. Callbacks merely store
 * what came; the `take` methods, run by `update`, turn it into notifications. Requests that cannot
 * start are reported at once, without waiting for an update.
 */
#include "net/chat_manager.h"

#include <algorithm>

#include "data/language_mgr.h"
#include "data/message_state.h"
#include "engine/base/boxed.h"
#include "engine/base/notification_center.h"
#include "engine/base/scheduler.h"
#include "net/gateway_hooks.h"

namespace tolvar {
namespace {

/// The city's update code that reloads the player's record.
constexpr int kCityReloadsPlayer = 19;

void post(const char* name, engine::Object* payload) { engine::NotificationCenter::shared().post(name, payload); }
void postNumber(const char* name, int number) { post(name, engine::Integer::create(number)); }
void postText(const char* name, const char* key) { post(name, engine::Text::create(languageText("chatLayer", key))); }

}  // namespace

bool ChatManager::init() {
  announcements_ = engine::Array::create();
  groupMessages_ = engine::Array::create();
  return true;
}

void ChatManager::enableAutoUpdateChatLayerMessage(bool on) {
  polling_ = on;
  // The first automatic poll comes a full interval after switching on, so a window that wants
  // messages sooner has to call `requestUpdateChatLayerMessage` itself.
  pollTimer_ = 0;
  if (on) {
    engine::Scheduler::shared().scheduleUpdate(this);
  } else {
    engine::Scheduler::shared().unscheduleUpdate(this);
  }
}

// A request that cannot start is told like a failed one, so that the window stops waiting for it.
void ChatManager::requestUpdateChatLayerMessage() {
  if (!GameState::shareState()->doGetAnnouncement(
          announcementFeed_.index(), this, announcementFeed_.callback(this, &ChatManager::_getAnnouncementCallback)))
    postNumber(s_updateChatLayerMessageErrorEvent, result::kFailed);
}

void ChatManager::sendChatMessage(const std::string& text) {
  if (text.empty()) return postText(s_sendChatMessageErrorEvent, "blank_message");
  GameState* state = GameState::shareState();
  if (!state->doSendGroupMsg(state->getPlayerId(), text, needNotice_, this, &ChatManager::_sendGroupMessageCallback))
    postNumber(s_sendChatMessageErrorEvent, result::kFailed);
}

void ChatManager::clearBuffer() {
  forgetPlayer();
  needNotice_ = false;
}

void ChatManager::forgetPlayer() {
  announcements_->clear();
  groupMessages_->clear();
  announcementFeed_.clear();
  groupFeed_.clear();
  // This drops a horn reply that has come but was not yet reported. One still under way is stopped
  // by the generation check in `takeGroupMessages`.
  hornReply_.reset();
}

void ChatManager::_getAnnouncementCallback(int code, int index, engine::Array* records) {
  announcementFeed_.deliver(code, index, records);
}

void ChatManager::_getGroupMsgsCallback(int code, int index, engine::Array* records) {
  groupFeed_.deliver(code, index, records);
}

void ChatManager::_getHornRemainCallback(int code, int remain) { hornReply_ = HornReply{code, remain}; }

void ChatManager::_sendGroupMessageCallback(int code) {
  const auto& postToCity = GatewayHooks::shared().postToCity;
  // Tested before the flag changes below: the reply that first reports `kNoHorns` does not make
  // the city reload the player, but replies after it do. The hook may be unset.
  if (!needNotice_ && postToCity) postToCity(kCityReloadsPlayer);
  // Changed here and not when the result is taken, so a listener that answers the `kNoHorns`
  // notification by sending again already sends without the notice.
  if (code == result::kNoHorns) needNotice_ = false;
  sendResult_ = code;
}

void ChatManager::update(float dt) {
  // Waiting replies are handled before the timer, so a poll started in this call comes after they
  // have been stored and reported.
  takeAnnouncements();
  takeGroupMessages();
  takeHornCount();
  takeSendResult();
  if (!polling_) return;
  pollTimer_ += dt;
  if (pollTimer_ < s_autoUpdateChatLayerMessageTime) return;
  pollTimer_ = 0;
  requestUpdateChatLayerMessage();
}

void ChatManager::takeAnnouncements() {
  const auto arrival = announcementFeed_.take();
  if (!arrival) return;
  // An error ends this poll: neither group messages nor horns are asked for, and the next poll
  // starts again with announcements.
  if (arrival->code != result::kGameOk) return postNumber(s_updateChatLayerMessageErrorEvent, arrival->code);
  announcements_->addAll(*arrival->messages);
  GameState* state = GameState::shareState();
  if (!state->doGetGroupMsgs(state->getPlayerId(), groupFeed_.index(), this,
                             groupFeed_.callback(this, &ChatManager::_getGroupMsgsCallback)))
    postNumber(s_updateChatLayerMessageErrorEvent, result::kFailed);
}

void ChatManager::takeGroupMessages() {
  const auto arrival = groupFeed_.take();
  if (!arrival) return;
  if (arrival->code != result::kGameOk) return postNumber(s_updateChatLayerMessageErrorEvent, arrival->code);
  groupMessages_->addAll(*arrival->messages);
  // Posted before the horn request, so the messages appear even if the horn count fails, which has
  // an event of its own.
  post(s_updateChatLayerMessageSuccessEvent, allMessagesNewestFirst());
  GameState* state = GameState::shareState();
  const bool started = state->doGetHornRemain(state->getPlayerId(), this,
                                              [this, askedIn = groupFeed_.generation()](int code, int remain) {
                                                // The horn reply passes through no feed, so it is
                                                // checked here against the generation in which it
                                                // was asked for. Without this, a count for the
                                                // previous player could be reported to the next.
                                                if (askedIn == groupFeed_.generation())
                                                  _getHornRemainCallback(code, remain);
                                              });
  if (!started) postText(s_updateHornRemainErrorEvent, "update_horn_remain_error");
}

void ChatManager::takeHornCount() {
  // Taking the value empties the slot, so one reply is reported once and not on each update.
  const auto reply = std::exchange(hornReply_, std::nullopt);
  if (!reply) return;
  if (reply->code != result::kGameOk) return postText(s_updateHornRemainErrorEvent, "update_horn_remain_error");
  postNumber(s_updateHornRemainSuccessEvent, reply->horns);
}

void ChatManager::takeSendResult() {
  const auto code = std::exchange(sendResult_, std::nullopt);
  if (!code) return;
  if (*code != result::kGameOk) return postNumber(s_sendChatMessageErrorEvent, *code);
  post(s_sendChatMessageSuccessEvent, engine::Text::create(""));
}

engine::Array* ChatManager::allMessagesNewestFirst() const {
  // The pointers are gathered in a separate list, so sorting leaves the order of the stored arrays
  // alone.
  auto messages = announcements_->all<BaseMessageState>();
  for (auto* message : groupMessages_->all<BaseMessageState>()) messages.push_back(message);
  // A stable sort keeps announcements ahead of group messages with the same date: announcements
  // dated 10 and 30 with group messages dated 30 and 20 give 30 (announcement), 30 (group), 20,
  // 10.
  std::ranges::stable_sort(messages, std::greater(), &BaseMessageState::getSendDate);
  engine::Array* sorted = engine::Array::create();
  for (auto* message : messages) sorted->add(message);
  return sorted;
}

}  // namespace tolvar
