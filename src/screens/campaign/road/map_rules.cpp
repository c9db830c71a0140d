/*
 * Picks the picture behind a battle's map, places the introduction beside a city and shortens a
 * long first line. Each function works from its arguments, the design size and the game tables,
 * and keeps no state.
 */
#include "screens/campaign/road/map_rules.h"

#include <algorithm>

#include "data/game_info.h"
#include "data/or_empty.h"
#include "platform/utf8.h"

namespace tolvar {
namespace {

constexpr int kLastBackground = 4;
constexpr int kFirstLineLimit = 111;
constexpr engine::Point kIntroductionShift{-40, 0};

}  // namespace

int battleBackground(int battleId) {
  const int number = orEmpty(GameInfo::sharedInfo()->getBattleViewInfo(battleId), &BattleViewInfo::getBackground);
  return number >= 0 && number <= kLastBackground ? number : 0;
}

std::string battleBackdropFile(int battleId) {
  const int number = battleBackground(battleId);
  // Landscape 0 has no number in its name: 0 gives worldMap.png and 3 gives worldMap3.png.
  return "png/worldMap" + (number ? std::to_string(number) : "") + ".png";
}

int _GetMaxRectIndex(engine::Point point) {
  const float right = engine::kDesignSize.width - point.x;
  const float above = engine::kDesignSize.height - point.y;
  // The order of the areas is the index into kOffsets, so the two must change together.
  // max_element returns the first of equal values, which settles ties.
  const float areas[] = {std::max(point.x * above, 0.0f), right * above, point.x * point.y, right * point.y};
  return static_cast<int>(std::ranges::max_element(areas) - std::begin(areas));
}

engine::Point _GetProperPostion(engine::Point point) {
  // For a city at (500, 300) with the most room at the upper right, the offset gives (520, 300),
  // and introductionPosition() shifts that to (480, 300).
  static constexpr engine::Point kOffsets[] = {{-410, 0}, {20, 0}, {-410, -265}, {20, -265}};
  return point + kOffsets[_GetMaxRectIndex(point)];
}

engine::Point introductionPosition(engine::Point city) { return _GetProperPostion(city) + kIntroductionShift; }

std::string cutFirstLine(const std::string& line) {
  const std::string kept(kvo::utf8_cut_to_characters(line, kFirstLineLimit));
  // The limit counts characters but the sizes are bytes; they differ only if something was cut, so
  // a line of exactly 111 characters gets no dots.
  return kept.size() < line.size() ? kept + "......" : kept;
}

}  // namespace tolvar
