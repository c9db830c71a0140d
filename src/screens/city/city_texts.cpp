/*
 * Builds the city's texts from the language section, the game tables and the records of the player
 * and the buildings. An upgrade refusal gives the first reason that applies, or nothing.
 */
#include "screens/city/city_texts.h"

#include "data/building_state.h"
#include "data/game_info.h"
#include "data/ids.h"
#include "data/language_mgr.h"
#include "data/player_state.h"
#include "data/rules/city_rules.h"
#include "screens/common/kit/duration_text.h"

namespace tolvar {
namespace {

using std::to_string;

/// 0 for a grade that the table lacks.
int palaceLimitOfGrade(int grade) { return GameInfo::sharedInfo()->getParameter("palaceUpgradeLimit", grade); }

// The player's grade is tested before the player's level, and a refusal names the next grade or
// level that would do. If grade 2 allows level 5 and grade 3 level 8, a grade 2 player with a
// level 5 palace is told of grade 3.
std::optional<std::string> palaceRefusal(const PlayerState& player, int level) {
  int grade = player.getIntRank();
  if (level >= palaceLimitOfGrade(grade)) {
    while (palaceLimitOfGrade(grade) > 0 && palaceLimitOfGrade(grade) <= level) ++grade;
    // The loop ends at a grade that allows more, or at one that the table lacks, whose 0 means
    // that no further grade helps.
    return palaceLimitOfGrade(grade) > 0 ? cityText("tip") + rankTitle(grade) : cityText("maxBuildingLv");
  }
  int neededLevel = player.getLv();
  while (rules::palaceLimitByPlayerLevel(neededLevel) <= level) ++neededLevel;
  if (neededLevel > player.getLv()) return cityText("tip3") + to_string(neededLevel);
  return std::nullopt;
}

}  // namespace

std::string cityText(const std::string& key) { return languageText("bigMap", key); }

std::string buildingTitle(int level, const std::string& name) {
  return to_string(level) + cityText("upgradeContent3") + name;
}

std::string upgradeQuestion(const BuildingState& building) {
  const int id = building.getId();
  const int nextLevel = building.getLv() + 1;
  std::string text = cityText("upgradeContent1") + to_string(building.getUpgradeGoldRequired()) +
                     cityText("upgradeContent2") + to_string(nextLevel) + cityText("upgradeContent3");
  const BuildingInfo* next = GameInfo::sharedInfo()->getBuildingInfo(id, nextLevel);
  // Without a next level in the table there is no gain to show.
  if (next && (id == building_id::kMarket || id == building_id::kFarm)) {
    text += "\n" + cityText("upgradeContent4") + to_string(building.getExtraNumberByInfo("profit")) +
            languageText("commonTips", "arrow") + to_string(next->getExtraNumber("profit"));
  }
  return text;
}

std::optional<std::string> upgradeRefusal(const PlayerState& player, const BuildingState& building) {
  if (building.getLv() >= rules::kMaxBuildingLevel) return cityText("maxBuildingLv");
  if (player.getCoin() < building.getUpgradeGoldRequired()) return cityText("notEnoughCoin");
  if (building.getId() == building_id::kPalace) return palaceRefusal(player, building.getLv());
  // Other buildings may reach the palace's level but not pass it: at palace level 4, a level 4
  // building is refused.
  if (building.getLv() >= player.getPalaceLevel()) return cityText("upgradePalaceLevel");
  return std::nullopt;
}

std::string truceText(int seconds) { return durationText(seconds); }

// Minutes are not split into hours: 130 gives "2:10" and 3600 gives "60:00".
std::string awardCountdownText(int seconds) {
  if (seconds < kSecondsPerMinute) return to_string(seconds);
  return to_string(seconds / kSecondsPerMinute) + (seconds % kSecondsPerMinute < 10 ? ":0" : ":") +
         to_string(seconds % kSecondsPerMinute);
}

}  // namespace tolvar
