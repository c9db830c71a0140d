/*
 * Moves the server's clock on and the truce down about once a second, once runSchedule() has been
 * called on the shared instance.
 */
#include "net/schedule.h"

#include <algorithm>

#include "engine/base/scheduler.h"

namespace tolvar {

Schedule* Schedule::s_pSchedule = nullptr;

Schedule* Schedule::shareSchedule() {
  if (!s_pSchedule) s_pSchedule = new Schedule;
  return s_pSchedule;
}

void Schedule::purgeSharedState() {
  if (s_pSchedule) std::exchange(s_pSchedule, nullptr)->release();
}

void Schedule::runSchedule() { engine::Scheduler::shared().schedule(this, &Schedule::scheduleUpdate, 1.0f); }

void Schedule::scheduleUpdate(float elapsed) {
  serverTime_ += elapsed;
  // Stops at zero: 0.4 seconds left and 1.0 elapsed give 0, not -0.6.
  truceTime_ = std::max(truceTime_ - elapsed, 0.0f);
}

}  // namespace tolvar
