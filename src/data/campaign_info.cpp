/*
 * Turns table sections into the campaign's records. Each initWithSection reads its keys from one
 * section into a Params aggregate and passes it to the class's own initWithParams or init, which
 * stores it in params_ and returns true. Texts with variants go through keepFirstVariant, on the
 * stored members for battles and cities, but before storing for dialogue lines. No step here
 * checks for a missing key: whatever TableSection gives for it is stored.
 */
#include "data/campaign_info.h"

#include <utility>

#include "data/table_section.h"

namespace tolvar {

namespace {

std::vector<std::string> readLines(const TableSection& section) {
  std::vector<std::string> lines = section.numberedTexts();
  // The loop variable must be a reference: keepFirstVariant gets a pointer and edits the string in
  // place, so a copy would leave the list unchanged.
  for (std::string& line : lines) keepFirstVariant({&line});
  return lines;
}

}  // namespace

bool FiveBattleInfo::initWithParams(Params params) {
  params_ = params;
  return true;
}

bool FiveBattleInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .id = section.id(),
      .battleNum = section.number("BattleNum"),
  });
}

bool BattleInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Runs after the move, on the stored string, so records built from Params and from a section are
  // treated alike.
  keepFirstVariant({&params_.name});
  return true;
}

bool BattleInfo::initWithSection(const TableSection& section) {
  // Designated initializers must follow the declaration order in Params, so moving a field in the
  // header means moving it here too.
  return initWithParams({
      .id = section.id(),
      .name = section.text("BattleName"),
      .openLockLevel = section.number("OpenLockLevel"),
      .preBattle = section.number("PreBattle"),
      .cityNum = section.number("CityNum"),
  });
}

bool BattleCityInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // A new text that needs the same treatment must be added to this list; battleTmx is not in it
  // and is stored as given.
  keepFirstVariant({&params_.cityName, &params_.npcNickName, &params_.protectHeroName, &params_.cityIntroduce,
                    &params_.enterCityText, &params_.gameVictorText, &params_.gameFailedText});
  return true;
}

bool BattleCityInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .cityId = section.id(),
      .battleId = section.number("BattleID"),
      .cityName = section.text("CityName"),
      .npcId = section.number("NPCID"),
      .npcNickName = section.text("NPCNickName"),
      .openCityLevel = section.number("OpenCityLevel"),
      .preCityId = section.number("PreCityID"),
      .protectHeroName = section.text("ProtectHeroName"),
      .cityIntroduce = section.text("CityIntroduce"),
      .enterCityText = section.text("EnterCityText"),
      .gameVictorText = section.text("GameVictorText"),
      .gameFailedText = section.text("GameFailedText"),
      .battleTmx = section.text("BattleTmx"),
  });
}

bool BattleWordInfo::initWithParams(Params params) {
  params_ = std::move(params);
  return true;
}

// The lines are reduced by readLines here, not in initWithParams, which keeps the words it is
// given unchanged.
bool BattleWordInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .cityId = section.id(),
      .size = section.number("Size"),
      .pictures = section.quotedTexts("Picture"),
      .words = readLines(section),
  });
}

bool BattleViewInfo::initWithParams(Params params) {
  params_ = std::move(params);
  return true;
}

bool BattleViewInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .id = section.id(),
      .background = section.number("Background"),
      .road = section.points("road"),
      .rotate = section.floats("rotate"),
      .picNameIndex = section.numbers("picNameIndex"),
      .city = section.numbers("city"),
      .cityId = section.numbers("cityId"),
  });
}

bool SkyLevelInfo::init(Params params) {
  params_ = std::move(params);
  return true;
}

// Does not read the section's id, so the record doesn't know its own level; GameInfo keeps that as
// the key of its table.
bool SkyLevelInfo::initWithSection(const TableSection& section) {
  return init({
      .heroId = section.number("general_type"),
      .heroLevel = section.number("general_level"),
      .soldierCount = section.number("soldier_num"),
      .rewardMoney = section.number("award_coin"),
      .rewardFood = section.number("award_food"),
      .rewardPlayerExp = section.number("award_exp"),
      .rewardHeroExp = section.number("award_general_exp"),
      .rewardPrestige = section.number("award_prestige"),
      .exReward = section.numbers("award_additional"),
      .exRewardCount = section.numbers("award_additional_count"),
  });
}

}  // namespace tolvar
