#pragma once

#include <optional>
#include <string>

#include "engine/base/array.h"
#include "net/message_feed.h"

namespace tolvar {

/// Keeps the world chat, polls it while the chat window is open and reports through notifications.
class ChatManager : public engine::Object {
 public:
  static constexpr float s_autoUpdateChatLayerMessageTime = 30.0f;

  /// With an Array of all messages, newest first.
  static constexpr const char* s_updateChatLayerMessageSuccessEvent = "update_chat_layer_message_success_event";
  /// With the result code as an Integer.
  static constexpr const char* s_updateChatLayerMessageErrorEvent = "update_chat_layer_message_error_event";
  /// With the horn count as an Integer.
  static constexpr const char* s_updateHornRemainSuccessEvent = "update_horn_remain_success_event";
  /// With a Text to show.
  static constexpr const char* s_updateHornRemainErrorEvent = "update_horn_remain_error_event";
  /// With an empty Text.
  static constexpr const char* s_sendChatMessageSuccessEvent = "send_chat_message_success_event";
  /// With the result code as an Integer or, for a blank message, a Text to show.
  static constexpr const char* s_sendChatMessageErrorEvent = "send_chat_message_error_event";

  static ChatManager* create() { return engine::makeWithInit<ChatManager>(); }
  bool init();

  /// Replies that arrive while this is off wait until it is on again.
  void enableAutoUpdateChatLayerMessage(bool on);
  void resetAutoUpdateChatLayerMessageState() { pollTimer_ = 0; }
  /// One poll: announcements, then chat messages, then the horn count.
  void requestUpdateChatLayerMessage();
  void sendChatMessage(const std::string& text);
  /// Forgets the account's messages, also those that are still on their way.
  void clearBuffer();
  /// What a log-in forgets: the last player's messages and horns, as `clearBuffer` does. Paying for messages once the
  /// horns ran out holds for the whole process, so the need-notice flag stays.
  void forgetPlayer();

  void update(float dt) override;

 private:
  struct HornReply {
    int code;
    int horns;
  };

  void _getAnnouncementCallback(int code, int index, engine::Array* records);
  void _getGroupMsgsCallback(int code, int index, engine::Array* records);
  void _getHornRemainCallback(int code, int remain);
  void _sendGroupMessageCallback(int code);

  void takeAnnouncements();
  void takeGroupMessages();
  void takeHornCount();
  void takeSendResult();
  engine::Array* allMessagesNewestFirst() const;

  engine::Retained<engine::Array> announcements_;
  engine::Retained<engine::Array> groupMessages_;
  MessageFeed announcementFeed_;
  MessageFeed groupFeed_;
  std::optional<HornReply> hornReply_;
  std::optional<int> sendResult_;
  /// True until the server says that no horns are left; messages sent after that are paid for.
  bool needNotice_ = true;
  bool polling_ = false;
  float pollTimer_ = 0;
};

}  // namespace tolvar
