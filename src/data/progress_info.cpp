/*
 * Fills table records in two stages. Each initWithSection reads its columns into a Params value,
 * and initWithParams stores that value for the getters. Records with display text then hand
 * pointers to those stored strings to keepFirstVariant. No value is checked on the way, and both
 * stages return true.
 */
#include "data/progress_info.h"

#include <utility>

#include "data/table_section.h"

namespace tolvar {

bool LevelGrowUpInfo::initWithParams(Params params) {
  params_ = params;
  return true;
}

bool LevelGrowUpInfo::initWithSection(const TableSection& section) {
  // Designated initializers must keep the order in which Params declares its fields.
  return initWithParams({
      .level = section.id(),
      .needExp = section.number("NeedExp"),
  });
}

bool PrestigeGrowUpInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // Has to follow the move, which would otherwise overwrite whatever was changed through these
  // pointers.
  keepFirstVariant({&params_.name});
  return true;
}

bool PrestigeGrowUpInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .level = section.id(),
      .name = section.text("Name"),
      .needPrestige = section.number("NeedPrestige"),
  });
}

bool PlayerGlobalInfo::initWithParams(Params params) {
  params_ = std::move(params);
  // The icon is not in this list, so its string stays as it was read.
  keepFirstVariant({&params_.name, &params_.describe, &params_.describe2});
  return true;
}

bool PlayerGlobalInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .id = section.id(),
      .name = section.text("name"),
      .icon = section.text("icon"),
      .describe = section.text("describe"),
      .describe2 = section.text("describe2"),
      .limit = section.number("limit"),
      .fightStateId = section.number("fightStateId"),
  });
}

bool AchievementInfo::initWithParams(Params params) {
  params_ = std::move(params);
  keepFirstVariant({&params_.name, &params_.description});
  return true;
}

bool AchievementInfo::initWithSection(const TableSection& section) {
  // Both lists arrive flat: a goal of 2, 10 is counter 2 with target 10. Malformed goals are
  // stored too and caught later by goalProgress.
  return initWithParams({
      .id = section.id(),
      .name = section.text("name"),
      .type = section.number("type"),
      .description = section.text("description"),
      .goal = section.numbers("goal"),
      .award = section.numbers("award"),
  });
}

bool AchievementAwardInfo::initWithParams(Params params) {
  params_ = std::move(params);
  keepFirstVariant({&params_.name});
  return true;
}

bool AchievementAwardInfo::initWithSection(const TableSection& section) {
  return initWithParams({
      .id = section.id(),
      .name = section.text("Name"),
  });
}

}  // namespace tolvar
