/*
 * Runs a table of clock formatters, pairing each with a number of seconds and the exact text
 * expected for it. The formatters take integers, floats or 64-bit timestamps, so small adapters
 * give them one signature, double to string, and a single loop can compare them all. The adapters
 * must be declared before the table, whose rows refer to them. Dates depend on the engine's local
 * time source, which is shared state: it is swapped first, and a guard puts it back when the test
 * ends.
 */
#include <ctime>
#include <functional>
#include <memory>

#include "data/rules/item_rules.h"
#include "engine/base/clock.h"
#include "platform/ui_utilities.h"
#include "screens/campaign/arena/ranking_battle_layer.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/campaign/conquest/ask_tripod_pre_fighting_layer.h"
#include "screens/city/city_texts.h"
#include "screens/common/kit/format_text.h"
#include "screens/social/mail/mail_texts.h"
#include "screens/social/player_info_dialog.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using ClockTexts = ScreenTest;

// Each clock keeps its own format: most write every number without leading zeros, the arena's wait time fills
// with zeros, the refinement's fills with blanks, and the online award pads its seconds alone.
TEST_F(ClockTexts, EachClockFollowsItsOwnFormat) {
  // Dates and times of day are read in universal time here, whatever the machine's zone.
  engine::setLocalTimeSource([](std::time_t seconds) { return *std::gmtime(&seconds); });
  // Serves only as a scope guard: its deleter resets the time source however the test is left. The
  // pointer must be non-null, since unique_ptr skips the deleter for null; the deleter neither
  // reads nor frees the fixture it is given.
  const std::unique_ptr<void, void (*)(void*)> systemZoneAfterwards{this,
                                                                    [](void*) { engine::setLocalTimeSource({}); }};
  // The player card keeps its truce in a float; every other clock counts whole seconds.
  using Format = std::function<std::string(double)>;
  // Takes a plain function pointer, to which the lambdas without captures below convert. The
  // pointer is copied into the returned adapter, which therefore outlives this call. The cast
  // drops a fraction, so 0.5 would arrive as 0.
  const auto whole = [](std::string (*format)(int)) {
    return [=](double seconds) { return format(static_cast<int>(seconds)); };
  };
  const Format cityTruce = whole([](int seconds) { return truceText(seconds); });
  const Format cardTruce = [](double seconds) { return truceText(static_cast<float>(seconds)); };
  const Format countdown = whole(countdownText);
  const Format award = whole(awardCountdownText);
  const Format refinement = whole(rules::refinementTimeText);
  const Format weekly = whole([](int seconds) { return arenaModel().GetTimeFormat(seconds); });
  const Format arenaWait = whole(RankingBattleLayer::getTimeFormat);
  const Format mailDate = [](double seconds) { return mailDateText(static_cast<std::int64_t>(seconds)); };
  const Format localTime = [](double seconds) {
    return kvo::UIUtilities::localTimeStringFromTimeStamp(static_cast<std::int64_t>(seconds));
  };
  const Format dayClock = [](double seconds) {
    return kvo::UIUtilities::localTimeStringFromTimeStampWith24HourSystem(static_cast<std::int64_t>(seconds));
  };
  const Format stateOpening = whole(AskTripodPreFightingLayer::notOpenText);
  // The table needs doubles: near this value neighbouring floats lie 128 apart, so a float could
  // not hold this timestamp exactly.
  constexpr double kSeventhOfApril2013 = 1365336000;  // at noon
  // The truce rows probe the changes of unit, which come only after the full unit has passed: 3600
  // still reads 60m:0s and 3601 reads 1h:0m. Smaller units are then dropped, so 90001, which is a
  // day, an hour and a second, gives 1d:1h.
  const struct {
    const char* clock;
    const Format& format;
    double seconds;
    const char* text;
  } examples[] = {
      {"city truce", cityTruce, 59, "59s"},
      {"city truce", cityTruce, 61, "1m:1s"},
      {"city truce", cityTruce, 3600, "60m:0s"},
      {"city truce", cityTruce, 3601, "1h:0m"},
      {"city truce", cityTruce, 86400, "24h:0m"},
      {"city truce", cityTruce, 90001, "1d:1h"},
      {"card truce", cardTruce, -3, ""},
      {"card truce", cardTruce, 0.5, ""},
      {"card truce", cardTruce, 1, "1s"},
      {"card truce", cardTruce, 60, "60s"},
      {"card truce", cardTruce, 61, "1m:1s"},
      {"card truce", cardTruce, 3600, "60m:0s"},
      {"card truce", cardTruce, 3601, "1h:0m"},
      {"card truce", cardTruce, 86400, "24h:0m"},
      {"card truce", cardTruce, 86401, "1d:0h"},
      {"building, tavern, academy, hospital, flag", countdown, 3725, "1:2:5"},
      {"building, tavern, academy, hospital, flag", countdown, 3500, "0:58:20"},
      {"building, tavern, academy, hospital, flag", countdown, 0, "0:0:0"},
      {"building, tavern, academy, hospital, flag", countdown, -4, "0:0:0"},
      {"online award", award, 59, "59"},
      {"online award", award, 65, "1:05"},
      {"online award", award, 180, "3:00"},
      {"refinement", refinement, 3725, "1h: 2m: 5s"},
      {"refinement", refinement, 0, "0h: 0m: 0s"},
      {"refinement", refinement, 36 * 3600 + 59 * 60 + 10, "36h:59m:10s"},
      {"refinement", refinement, 2 * 3600 + 30 * 60, "2h:30m: 0s"},
      {"weekly award", weekly, 7384, "2h:3m:4s"},
      {"weekly award", weekly, 59, "0h:0m:59s"},
      {"weekly award", weekly, 3600, "1h:0m:0s"},
      {"arena wait", arenaWait, 3725, "01:02:05"},
      {"arena wait", arenaWait, 0, "00:00:00"},
      {"state opening", stateOpening, 120, "The state opens for battle in 2 min."},
      {"state opening", stateOpening, 125, "The state opens for battle in 2 min 5 s."},
      {"state opening", stateOpening, 45, "The state opens for battle in 45 s."},
      {"state opening", stateOpening, 0, "The state is not open for battle yet."},
      {"mail date", mailDate, kSeventhOfApril2013, "2013-4-7"},
      {"mail date", mailDate, 0, "1970-1-1"},
      {"time of day", localTime, 300, "1970-1-1 AM 0:5:0"},
      {"time of day", localTime, kSeventhOfApril2013 + 300, "2013-4-7 AM 12:5:0"},
      {"time of day", localTime, kSeventhOfApril2013 + 3900, "2013-4-7 PM 1:5:0"},
      {"time of day", dayClock, kSeventhOfApril2013 + 3900, "2013-4-7 13:5:0"},
  };
  for (const auto& example : examples) {
    EXPECT_EQ(example.format(example.seconds), example.text) << example.clock << ", " << example.seconds << " s";
  }
}

}  // namespace
}  // namespace tolvar::test
