#pragma once

#include "engine/base/object.h"

namespace tolvar {

/// The server's clock and the player's remaining truce, in seconds: replies set them and a timer carries them on.
class Schedule : public engine::Object {
 public:
  static Schedule* shareSchedule();
  static void purgeSharedState();

  void runSchedule();
  void scheduleUpdate(float elapsed);

  double getServerTime() const { return serverTime_; }
  void setServerTime(double seconds) { serverTime_ = seconds; }
  float getTruceTime() const { return truceTime_; }
  void setTruceTime(float seconds) { truceTime_ = seconds; }

 private:
  static Schedule* s_pSchedule;

  double serverTime_ = 0;
  float truceTime_ = 0;
};

}  // namespace tolvar
