#pragma once

#include "engine/base/array.h"
#include "net/message_feed.h"

namespace tolvar {

class AnnouncementMessageState;

/// Feeds the city's marquee: announcements by weight while they have shows left this hour, else the chat's messages.
class AnnouncementManager : public engine::Object {
 public:
  static constexpr float s_autoUpdateChatLayerMessageTime = 30.0f;
  /// With the BaseMessageState to show, or with nothing, after which the rotation rests until it is reset.
  static constexpr const char* s_showOneMessageEvent = "show_one_announcement_layer_message_event";

  static AnnouncementManager* create() { return engine::makeWithInit<AnnouncementManager>(); }
  bool init();

  /// Fetches announcements and then chat messages, unless that is under way.
  void requestUpdateAnnouncementLayerMessage();
  void enableAutoUpdateAnnouncementLayerMessage(bool on);
  /// Restarts the refresh timer, and the rotation with fresh quotas.
  void resetAutoUpdateAnnouncementLayerMessageState();
  /// Posts the message that follows `current`, the one last shown or null.
  void showNextAnnouncementLayerMessage(const engine::Object* current);
  /// Forgets the account's messages, also those that are still on their way.
  void clearBuffer();

  void update(float dt) override;

 private:
  void _getAnnouncementCallback(int code, int index, engine::Array* records);
  void _getGroupMsgsCallback(int code, int index, engine::Array* records);

  void takeAnnouncements();
  void takeGroupMessages();
  void insertByWeight(AnnouncementMessageState* announcement);
  engine::Object* chooseNext(const engine::Object* current);

  engine::Retained<engine::Array> announcements_;
  engine::Retained<engine::Array> groupMessages_;
  MessageFeed announcementFeed_;
  MessageFeed groupFeed_;
  bool showingStarted_ = false;
  bool refreshing_ = false;
  bool requestInFlight_ = false;
  float refreshTimer_ = 0;
};

}  // namespace tolvar
