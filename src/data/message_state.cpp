/*
 * Stores received messages and times the phases in which an announcement may be shown. A phase
 * lasts an hour from its start; once checkIsNeedToResetState says it is over, resetState clears
 * the count and starts the next.
 */
#include "data/message_state.h"

#include <ctime>

#include "data/language_mgr.h"
#include "engine/base/clock.h"

namespace tolvar {

bool BaseMessageState::initWithParams(int msgID, int msgType, int sendDate, const std::string& senderName,
                                      const std::string& title, const std::string& content) {
  msgID_ = msgID;
  msgType_ = msgType;
  sendDate_ = sendDate;
  senderName_ = senderName;
  title_ = title;
  content_ = content;
  return true;
}

bool ChatMessageState::initWithParams(int msgID, int msgType, int sendDate, int playerID, const std::string& senderName,
                                      const std::string& title, const std::string& content) {
  playerID_ = playerID;
  return BaseMessageState::initWithParams(msgID, msgType, sendDate, senderName, title, content);
}

bool AnnouncementMessageState::initWithParams(int msgID, int msgType, int sendDate, int weight, int periodFrom,
                                              int periodTo, int time, int loop, const std::string& title,
                                              const std::string& content) {
  weight_ = weight;
  periodFrom_ = periodFrom;
  periodTo_ = periodTo;
  time_ = time;
  loop_ = loop;
  // Has to follow the assignment of time_, from which the start is computed.
  resetCurPhaseStartTime();
  // Passes the object's own unchanged name, since getSenderName is overridden.
  return BaseMessageState::initWithParams(msgID, msgType, sendDate, senderName_, title, content);
}

const std::string& AnnouncementMessageState::getSenderName() const {
  // Looked up once, at the first call, so the language file must be set by then.
  static const std::string kSender = languageText("chatLayer", "system");
  return kSender;
}

bool AnnouncementMessageState::checkIsNeedToResetState() const {
  constexpr int kPhaseSeconds = 3600;
  // A start still ahead gives a negative difference and so false.
  return engine::nowSeconds() - phaseStart_ >= kPhaseSeconds;
}

void AnnouncementMessageState::resetState() {
  shownCount_ = 0;
  resetCurPhaseStartTime();
}

void AnnouncementMessageState::resetCurPhaseStartTime() {
  const auto now = engine::nowSeconds();
  const std::tm local = engine::localTime(now);
  // At 14:25:10 the full hour is 14:00:00; with time_ 600 the phase starts at 14:10:00.
  const long long fullHour = now - static_cast<long long>(local.tm_min) * 60 - local.tm_sec;
  phaseStart_ = fullHour + time_;
}

}  // namespace tolvar
