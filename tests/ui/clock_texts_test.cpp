#include <functional>

#include "data/rules/item_rules.h"
#include "screens/campaign/arena/ranking_battle_layer.h"
#include "screens/campaign/arena/ranking_battle_model.h"
#include "screens/city/city_texts.h"
#include "screens/common/kit/format_text.h"
#include "screens/social/player_info_dialog.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

using ClockTexts = ScreenTest;

// Each clock keeps its own format: most write every number without leading zeros, the arena's wait time fills
// with zeros, the refinement's fills with blanks, and the online award pads its seconds alone.
TEST_F(ClockTexts, EachClockFollowsItsOwnFormat) {
  // The player card keeps its truce in a float; every other clock counts whole seconds.
  using Format = std::function<std::string(double)>;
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
      {"weekly award", weekly, 7384, "2h:3m:4s"},
      {"weekly award", weekly, 59, "0h:0m:59s"},
      {"weekly award", weekly, 3600, "1h:0m:0s"},
      {"arena wait", arenaWait, 3725, "01:02:05"},
      {"arena wait", arenaWait, 0, "00:00:00"},
  };
  for (const auto& example : examples) {
    EXPECT_EQ(example.format(example.seconds), example.text) << example.clock << ", " << example.seconds << " s";
  }
}

}  // namespace
}  // namespace tolvar::test
