#pragma once

#include <string>

#include "engine/base/object.h"

namespace tolvar {

/// What a chat message and an announcement have in common.
class BaseMessageState : public engine::Object {
 public:
  static constexpr int kSystemMessage = 1;

  bool initWithParams(int msgID, int msgType, int sendDate, const std::string& senderName, const std::string& title,
                      const std::string& content);

  int getMsgID() const { return msgID_; }
  int getMsgType() const { return msgType_; }
  int getSendDate() const { return sendDate_; }
  virtual const std::string& getSenderName() const { return senderName_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getContent() const { return content_; }

 protected:
  int msgID_ = 0;
  int msgType_ = 0;
  int sendDate_ = 0;
  std::string senderName_;
  std::string title_;
  std::string content_;
};

/// One message of the world chat.
class ChatMessageState : public BaseMessageState {
 public:
  bool initWithParams(int msgID, int msgType, int sendDate, int playerID, const std::string& senderName,
                      const std::string& title, const std::string& content);

  int getPlayerID() const { return playerID_; }

 protected:
  int playerID_ = 0;
};

/// An operator's announcement, with its quota of shows in each hour-long phase.
class AnnouncementMessageState : public BaseMessageState {
 public:
  bool initWithParams(int msgID, int msgType, int sendDate, int weight, int periodFrom, int periodTo, int time,
                      int loop, const std::string& title, const std::string& content);

  int getWeight() const { return weight_; }
  int getPeriodFrom() const { return periodFrom_; }
  int getPeriodTo() const { return periodTo_; }
  int getTime() const { return time_; }
  int getLoop() const { return loop_; }

  /// The same word for every announcement.
  const std::string& getSenderName() const override;

  bool isRunOutOfShowTimes() const { return shownCount_ >= loop_; }
  void showOneTime() { ++shownCount_; }
  /// Whether the phase is over, so that resetState is due.
  bool checkIsNeedToResetState() const;
  void resetState();
  void resetCurPhaseStartTime();

 protected:
  int weight_ = 0;  // higher comes first, negative before all
  int periodFrom_ = 0;
  int periodTo_ = 0;
  int time_ = 0;  // seconds after the full hour at which a phase begins
  int loop_ = 0;  // shows allowed in a phase
  int shownCount_ = 0;
  long long phaseStart_ = 0;
};

}  // namespace tolvar
