/*
 * Fetches announcements and group messages and posts them one at a time for display. The network
 * callbacks only hand replies to the feeds, and `update` takes them from there, so the lists are
 * filled on the scheduler's tick. A good announcement reply starts the request for group messages,
 * and `requestInFlight_` covers both stages. `update` posts only the first message of a rotation;
 * whoever shows it asks for the next with `showNextAnnouncementLayerMessage`.
 */
#include "net/announcement_manager.h"

#include "data/message_state.h"
#include "engine/base/clock.h"
#include "engine/base/notification_center.h"
#include "engine/base/scheduler.h"

namespace tolvar {
namespace {

bool isExpired(const AnnouncementMessageState& announcement) {
  return announcement.getPeriodTo() < engine::nowSeconds();
}

bool isDisplayable(const AnnouncementMessageState& announcement) {
  return !announcement.isRunOutOfShowTimes() && announcement.getPeriodFrom() <= engine::nowSeconds() &&
         !isExpired(announcement);
}

/// The index `steps` places after `current`, wrapping; one step from an object that is not listed is the first.
int indexAfter(const engine::Array& list, const engine::Object* current, int steps) {
  // An unlisted object counts as index -1, so one step gives (-1 + 1) % 3 = 0 in a list of three,
  // and one step from index 2 wraps to 0 as well. The list must not be empty, because the count is
  // the divisor.
  static_assert(engine::Array::kNotFound == -1);
  return (list.indexOf(current) + steps) % list.count();
}

}  // namespace

bool AnnouncementManager::init() {
  announcements_ = engine::Array::create();
  groupMessages_ = engine::Array::create();
  // Updates run from the start, not just while refreshing is on, since they also take replies and
  // begin the rotation.
  engine::Scheduler::shared().scheduleUpdate(this);
  return true;
}

void AnnouncementManager::requestUpdateAnnouncementLayerMessage() {
  if (requestInFlight_) return;
  // Stays false when the request could not start, so that the next call may try again.
  requestInFlight_ = GameState::shareState()->doGetAnnouncement(
      announcementFeed_.index(), this,
      announcementFeed_.callback(this, &AnnouncementManager::_getAnnouncementCallback));
}

void AnnouncementManager::enableAutoUpdateAnnouncementLayerMessage(bool on) {
  refreshing_ = on;
  refreshTimer_ = 0;
}

void AnnouncementManager::resetAutoUpdateAnnouncementLayerMessageState() {
  refreshTimer_ = 0;
  showingStarted_ = false;
}

void AnnouncementManager::showNextAnnouncementLayerMessage(const engine::Object* current) {
  // Quotas that are due are renewed before the choice, so a renewed announcement can be picked at
  // once.
  for (auto* announcement : announcements_->all<AnnouncementMessageState>()) {
    if (announcement->checkIsNeedToResetState()) announcement->resetState();
  }
  engine::NotificationCenter::shared().post(s_showOneMessageEvent, chooseNext(current));
}

void AnnouncementManager::clearBuffer() {
  announcements_->clear();
  groupMessages_->clear();
  announcementFeed_.clear();
  groupFeed_.clear();
  showingStarted_ = false;
  // A reply dropped by the cleared feed would never reset this flag, and the guard would then
  // block later requests.
  requestInFlight_ = false;
}

void AnnouncementManager::_getAnnouncementCallback(int code, int index, engine::Array* records) {
  announcementFeed_.deliver(code, index, records);
}

void AnnouncementManager::_getGroupMsgsCallback(int code, int index, engine::Array* records) {
  groupFeed_.deliver(code, index, records);
}

void AnnouncementManager::update(float dt) {
  takeAnnouncements();
  takeGroupMessages();
  if (refreshing_) {
    refreshTimer_ += dt;
    if (refreshTimer_ >= s_autoUpdateChatLayerMessageTime) {
      refreshTimer_ = 0;
      requestUpdateAnnouncementLayerMessage();
    }
  }
  // An empty manager keeps waiting here, so the rotation begins on the first tick that finds a
  // message of either kind.
  if (showingStarted_ || (announcements_->empty() && groupMessages_->empty())) return;
  showingStarted_ = true;
  for (auto* announcement : announcements_->all<AnnouncementMessageState>()) announcement->resetState();
  showNextAnnouncementLayerMessage(nullptr);
}

void AnnouncementManager::takeAnnouncements() {
  const auto arrival = announcementFeed_.take();
  if (!arrival) return;
  // Cleared before the code is checked, so that a failed fetch does not block the next one. On
  // success the request for group messages sets it again below.
  requestInFlight_ = false;
  if (arrival->code != result::kGameOk) return;
  for (auto* announcement : arrival->messages->all<AnnouncementMessageState>()) {
    if (isExpired(*announcement)) break;  // and so are those after it
    insertByWeight(announcement);
  }
  GameState* state = GameState::shareState();
  requestInFlight_ = state->doGetGroupMsgs(state->getPlayerId(), groupFeed_.index(), this,
                                           groupFeed_.callback(this, &AnnouncementManager::_getGroupMsgsCallback));
}

void AnnouncementManager::takeGroupMessages() {
  const auto arrival = groupFeed_.take();
  if (!arrival) return;
  requestInFlight_ = false;
  int index = 0;
  // New messages go to the front in the order they came: a, b arriving before a stored x gives a,
  // b, x.
  for (auto* message : arrival->messages->all()) groupMessages_->insert(message, index++);
}

// Negative weights come first, then the highest; among equals the newest.
void AnnouncementManager::insertByWeight(AnnouncementMessageState* announcement) {
  // With weights -1, 5, 2 in the list, a new 5 goes to index 1, ahead of its equal, a new 3 to
  // index 2, and a new -4 to index 0.
  const int weight = announcement->getWeight();
  int index = 0;
  for (auto* other : announcements_->all<AnnouncementMessageState>()) {
    if (weight < 0 || (other->getWeight() >= 0 && other->getWeight() <= weight)) break;
    ++index;
  }
  announcements_->insert(announcement, index);
}

engine::Object* AnnouncementManager::chooseNext(const engine::Object* current) {
  // The last step comes back to `current` itself, so a lone announcement repeats while it may be
  // shown. A group message is not in this list, so after one the search starts at the first
  // announcement.
  for (int steps = 1; steps <= announcements_->count(); ++steps) {
    auto* candidate = announcements_->at<AnnouncementMessageState>(indexAfter(*announcements_, current, steps));
    if (!isDisplayable(*candidate)) continue;
    // The showing is charged to the quota here, before the message is posted.
    candidate->showOneTime();
    return candidate;
  }
  return groupMessages_->empty() ? nullptr : groupMessages_->at(indexAfter(*groupMessages_, current, 1));
}

}  // namespace tolvar
