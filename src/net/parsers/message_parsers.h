#pragma once

#include "data/message_state.h"
#include "net/json.h"

namespace tolvar {

/// Reads a message of the world chat.
class MutableChatMessageState : public ChatMessageState {
 public:
  void setStateFromJson(Json json);
};

/// Reads an announcement and opens its first phase.
class MutableAnnouncementMessageState : public AnnouncementMessageState {
 public:
  void setStateFromJson(Json json);
};

}  // namespace tolvar
