/*
 * Checks the hero screens' pure calculations: skill texts, soldier limits and bar percentages.
 */
#include <gtest/gtest.h>

#include "screens/common/kit/bar_percent.h"
#include "screens/heroes/hero_screen.h"
#include "screens/heroes/skill_text.h"
#include "screens/heroes/soldier_limits.h"

namespace tolvar {
namespace {

TEST(SkillText, WorksOutMarkers) {
  // Strength is 21 and intelligence 10, so strAtk*1.5 is 31.5, cut to 31 when whole. Text between
  // a marker and the next dot is dropped, a missing factor counts as 0, and whole numbers stop at
  // 2000000000.
  const struct {
    std::string description;
    const char* whole;
    const char* decimal;
  } cases[] = {
      {"Hits for strAtk*1.5·", "Hits for 31·", "Hits for 31.5·"},
      {"intAtk*2 dropped·kept int*0.5", "20·kept 5", "20·kept 5"},
      {"strAtk*1.00000000·strAtk*2", "21·42", "21·42"},
      {"int*", "0", "0"},
      {"int*1e30", "2000000000", "1e+31"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(GetTranslateString(each.description, 21, 10, NumberStyle::Whole), each.whole);
    EXPECT_EQ(GetTranslateString(each.description, 21, 10, NumberStyle::Decimal), each.decimal);
    EXPECT_EQ(GetTranslateString2(each.description, 21, 10, NumberStyle::Whole), each.whole);
  }
}

TEST(SkillText, IntelligenceComesBeforeStrengthAndLeadership) {
  // The kind of marker decides, not its place: strAtk stands first here, yet intelligence wins.
  EXPECT_EQ(skillAttributeKey("strAtk*2int*1"), "SkillAttributeInt");
  EXPECT_EQ(skillAttributeKey("lead*1strAtk*2"), "SkillAttributeStr");
  EXPECT_EQ(skillAttributeKey("lead*0.8"), "SkillAttributeLead");
  EXPECT_EQ(skillAttributeKey("0-50"), "SkillAttributeNone");
}

TEST(SoldierLimits, RespectStockCapacityAndTheCellLimit) {
  const SoldierLimits limits{.cellCode = 21, .cellCount = 40, .HasEditSoldierNum = 240, .capacity = 300};
  EXPECT_EQ(limits._getMaxValue(21, 0), 40);
  EXPECT_EQ(limits._getInitCurValue(21), 40);
  // Another soldier type replaces the cell's 40, so 240 - 40 = 200 are placed and 300 - 200 = 100
  // still fit.
  EXPECT_EQ(limits._getMaxValue(11, 500), 100);
  EXPECT_EQ(limits._getInitCurValue(11), 0);
  EXPECT_EQ(limits._getHasEditSoldierNum(21), 240);
  EXPECT_EQ(limits._getHasEditSoldierNum(11), 200);
  // The extra parentheses keep the macro from splitting its arguments at a comma inside the
  // braces.
  EXPECT_EQ((SoldierLimits{.capacity = 5000}._getMaxValue(11, 1200)), 999);
  // 400 placed against a capacity of 300 gives 0, not -100.
  EXPECT_EQ((SoldierLimits{.HasEditSoldierNum = 400, .capacity = 300}._getMaxValue(11, 50)), 0);
}

TEST(ProgressPercent, IsFullAtTheEndOfATableAndNeverOverflows) {
  EXPECT_EQ(progressPercent(50, 120), 41u);
  EXPECT_EQ(progressPercent(7, 0), 100u);
  // A billion times 100 does not fit in 32 bits.
  EXPECT_EQ(progressPercent(1'000'000'000, 2'000'000'000), 50u);
}

}  // namespace
}  // namespace tolvar
