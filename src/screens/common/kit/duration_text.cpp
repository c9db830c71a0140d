/*
 * Splits a time by whole-number division and joins each number to a unit name from the language
 * texts.
 */
#include "screens/common/kit/duration_text.h"

#include "data/language_mgr.h"

namespace tolvar {
namespace {

constexpr int kMinute = kSecondsPerMinute;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string counted(int count, const char* unit) { return std::to_string(count) + languageText("bigMap", unit); }

}  // namespace

std::string secondsText(int seconds) { return counted(seconds, "sec"); }

// Every number is written without leading zeros: 86400 s read "24h:0m".
std::string durationText(int seconds) {
  if (seconds < kMinute) return secondsText(seconds);
  // The limit is inclusive: 3600 s give 60 minutes and 0 seconds, 3601 s give 1 hour and 0
  // minutes.
  if (seconds <= kHour) return counted(seconds / kMinute, "min") + ":" + secondsText(seconds % kMinute);
  if (seconds <= kDay) return counted(seconds / kHour, "hour") + ":" + counted(seconds % kHour / kMinute, "min");
  // What is left below an hour is dropped.
  return counted(seconds / kDay, "day") + ":" + counted(seconds % kDay / kHour, "hour");
}

}  // namespace tolvar
