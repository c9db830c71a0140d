#include "screens/common/kit/duration_text.h"

#include "data/language_mgr.h"
#include "platform/number_text.h"

namespace tolvar {
namespace {

constexpr int kMinute = kSecondsPerMinute;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string counted(std::string count, const char* unit) { return count + languageText("bigMap", unit); }
std::string counted(int count, const char* unit) { return counted(std::to_string(count), unit); }

}  // namespace

std::string secondsText(int seconds) { return counted(seconds, "sec"); }

// Minutes and seconds after a larger unit have two digits, as on a clock.
std::string durationText(int seconds) {
  if (seconds < kMinute) return secondsText(seconds);
  if (seconds <= kHour)
    return counted(seconds / kMinute, "min") + ":" + counted(kvo::two_digits(seconds % kMinute), "sec");
  if (seconds <= kDay)
    return counted(seconds / kHour, "hour") + ":" + counted(kvo::two_digits(seconds % kHour / kMinute), "min");
  return counted(seconds / kDay, "day") + ":" + counted(seconds % kDay / kHour, "hour");
}

}  // namespace tolvar
