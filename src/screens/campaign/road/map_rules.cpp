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
  return "png/worldMap" + (number ? std::to_string(number) : "") + ".png";
}

engine::Point introductionPosition(engine::Point city) {
  struct Quarter {
    float area;
    engine::Point offset;
  };
  const float right = engine::kDesignSize.width - city.x;
  const float above = engine::kDesignSize.height - city.y;
  const Quarter quarters[] = {{std::max(city.x * above, 0.0f), {-410, 0}},
                              {right * above, {20, 0}},
                              {city.x * city.y, {-410, -265}},
                              {right * city.y, {20, -265}}};
  return city + std::ranges::max_element(quarters, {}, &Quarter::area)->offset + kIntroductionShift;
}

std::string cutFirstLine(const std::string& line) {
  const std::string kept(kvo::utf8_cut_to_characters(line, kFirstLineLimit));
  return kept.size() < line.size() ? kept + "......" : kept;
}

}  // namespace tolvar
