/*
 * Reads chat messages and announcements from JSON objects, leaving the record unchanged for
 * anything else.
 */
#include "net/parsers/message_parsers.h"

namespace tolvar {

void MutableChatMessageState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  msgID_ = json.id("msg_id", 0);
  playerID_ = json.id("player_id", 0);
  senderName_ = json.text("nickname");
  sendDate_ = json.low32("send_date");
  msgType_ = json.int32("msg_type");
  // The chat text comes under "context", whereas an announcement's text is under "content".
  content_ = json.text("context");
}

void MutableAnnouncementMessageState::setStateFromJson(Json json) {
  if (!json.isObject()) return;
  initWithParams(json.id("id", 0), json.int32("type"), json.low32("send_date"), json.int32("weight"),
                 json.low32("period_from"), json.low32("period_to"), json.int32("time"), json.int32("loop"),
                 json.text("title"), json.text("content"));
}

}  // namespace tolvar
